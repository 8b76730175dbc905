# The browser build (through emcmake, see scripts/build-web): the platform layer for the page
# and the module, mossgate.js + mossgate.wasm, in dist/. The page itself comes from web/.
mossgate_layer(mossgate_platform_web src/platform/web)
target_link_libraries(mossgate_platform_web PUBLIC mossgate_platform_shared mossgate_input mossgate_render)

add_executable(mossgate_web ${CMAKE_SOURCE_DIR}/src/app/web/web_main.cpp ${CMAKE_SOURCE_DIR}/src/app/game_composition.cpp)
mossgate_warnings(mossgate_web)
target_link_libraries(mossgate_web PRIVATE mossgate_game mossgate_platform_web mossgate_assets)
set_target_properties(mossgate_web PROPERTIES OUTPUT_NAME mossgate SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/dist)
target_link_options(mossgate_web PRIVATE
  -Oz
  -sENVIRONMENT=web
  -sMODULARIZE=1 -sEXPORT_NAME=createMossgate
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sTEXTDECODER=2
  -sHTML5_SUPPORT_DEFERRING_USER_SENSITIVE_REQUESTS=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
