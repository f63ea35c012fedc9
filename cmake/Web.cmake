# The WebAssembly build (emscripten, the `web` preset; `make web` fetches the libraries first).
# Included by the top CMakeLists before the libraries are found: it picks the web backends of
# src/platform/web/, the compiler's workarounds and the page the game is linked into.

set(LNL_SYSTEM web)

# emscripten's C++ library of this compiler has coroutines only as <experimental/coroutine>: a
# header of the web folder gives them their standard names.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/include)
# Exceptions caught and rethrown (the engine catches what escapes a hook); tail calls for the
# routines' symmetric transfer.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# emscripten's own OpenAL (Web Audio) is a linker flag, not a library file.
if(NOT TARGET OpenAL::OpenAL)
    add_library(OpenAL::OpenAL INTERFACE IMPORTED)
    set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")
endif()
# The libraries are static only: their config files name the static targets.
foreach(lib SDL2_image SDL2_ttf)
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
endforeach()
# SDL2_image decodes PNG and JPEG with its own stb code here, yet its config file still asks for
# libpng and libjpeg: empty targets answer for them.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(JPEG::JPEG INTERFACE IMPORTED)

# The page: index.html (our shell, the loading screen), index.js, index.wasm and index.data (the
# art, the scene values, the voices and the font, preloaded so nothing is fetched after load).
function(lnl_web_page target)
    set(web ${CMAKE_SOURCE_DIR}/src/platform/web)
    set(font /usr/share/fonts/opentype/comic-neue)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html")
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMINIFY_HTML=0
        -sEXPORTED_FUNCTIONS=_main,_lnl_web_flush,_lnl_web_probe,_lnl_web_prefs
        -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
        -lidbfs.js
        "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/page.js"
        "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
        "SHELL:--preload-file ${font}/ComicNeue-Regular.otf@${font}/ComicNeue-Regular.otf"
        "SHELL:--preload-file ${font}/ComicNeue-Bold.otf@${font}/ComicNeue-Bold.otf")
    # The page is linked again when its shell or script changes, and when the art does (the
    # data package is made at link time).
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html ${web}/page.js
        ${LNL_OWN_ASSETS} ${LNL_EMOJI_LIST} ${LNL_VOZES_FEITAS})
endfunction()

# Linking runs emscripten's JavaScript tools, which need acorn from Debian's node modules (the
# machine's node may not be Debian's and then does not look there).
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
