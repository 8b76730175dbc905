# The browser build's stand-ins for the desktop's packages. GLM and nlohmann/json are header-only:
# their Debian folders are linked into a folder of their own, so no other host header can leak
# into the module. GL comes from emscripten's WebGL2 library, chosen at link time.
if(NOT MOSSGATE_HOST_FONT_BAKER)
  message(FATAL_ERROR "the web build needs -DMOSSGATE_HOST_FONT_BAKER=<a host-built mossgate_font_baker>")
endif()

set(MOSSGATE_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${MOSSGATE_HOST_HEADERS})
foreach(folder glm nlohmann)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${MOSSGATE_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${MOSSGATE_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${MOSSGATE_HOST_HEADERS})
add_library(PkgConfig::GLES INTERFACE IMPORTED)

# As small as the compiler makes it; no exceptions anywhere (a throw would end the page).
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(-fno-exceptions)
