# Compiles every file under assets/ into the binary as a text resource. A file
# assets/Levels/lv3.json is found at the path "Levels/lv3" (extension dropped).
file(GLOB_RECURSE MOSSGATE_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(MOSSGATE_ASSETS_CPP ${CMAKE_BINARY_DIR}/generated/embedded_assets.cpp)
add_custom_command(
  OUTPUT ${MOSSGATE_ASSETS_CPP}
  COMMAND ${CMAKE_COMMAND} -DASSET_DIR=${CMAKE_SOURCE_DIR}/assets -DOUTPUT=${MOSSGATE_ASSETS_CPP}
          -P ${CMAKE_SOURCE_DIR}/cmake/write_embedded_assets.cmake
  DEPENDS ${MOSSGATE_ASSET_FILES} ${CMAKE_SOURCE_DIR}/cmake/write_embedded_assets.cmake
  COMMENT "Embedding assets")
add_library(mossgate_assets STATIC ${MOSSGATE_ASSETS_CPP})
target_include_directories(mossgate_assets PUBLIC ${CMAKE_SOURCE_DIR}/src)
