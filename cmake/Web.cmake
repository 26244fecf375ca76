# The browser build, with emscripten (scripts/web.sh runs it): the libraries
# come from DR_WEB_PREFIX (scripts/web_libs.sh builds them), the C++ library's
# gaps are filled from src/platform/web/compat, and the game becomes a page in
# build/web/: darkrooms.html, .js, .wasm and .data (the assets, and the two
# fonts cut down to the letters the game's texts use).
set(DR_WEB_PREFIX "" CACHE PATH "Where scripts/web_libs.sh put the libraries built for the web")
if(NOT DR_WEB_PREFIX)
  message(FATAL_ERROR "DR_WEB_PREFIX is not set: build the browser game with scripts/web.sh")
endif()
set(DR_WEB_SHELL ${CMAKE_SOURCE_DIR}/packaging/web/shell.html)
set(DR_WEB_PYTHON python3 CACHE STRING "A python3 with fontTools")

# The layers are linked whole (cmake/Layers.cmake); say how for this linker.
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The save files' JSON reports its faults as exceptions, which the game catches.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
# The compiler accepts the library's std::experimental coroutines, with a word.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(dr_web_page target)
  set(fonts ${CMAKE_BINARY_DIR}/fonts)
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/texts/*
       ${CMAKE_SOURCE_DIR}/assets/scenes/* ${CMAKE_SOURCE_DIR}/assets/settings/*)
  set(font_files ${fonts}/unifont.otf ${fonts}/unifont_jp.otf)
  add_custom_command(
    OUTPUT ${font_files}
    COMMAND ${DR_WEB_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web_fonts.py --assets ${CMAKE_SOURCE_DIR}/assets --out ${fonts}
            /usr/share/fonts/opentype/unifont/unifont.otf /usr/share/fonts/opentype/unifont/unifont_jp.otf
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web_fonts.py ${text_sources}
    COMMENT "Cutting the fonts down to the letters of the game's texts"
    VERBATIM)
  add_custom_target(web_fonts DEPENDS ${font_files})
  add_dependencies(${target} web_fonts)

  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  # What the page packs: the assets as the game reads them (not the pictures'
  # text sources, which the build drew already, and not the sounds, which the
  # page synthesises from their recipes at its start: a tenth of the size),
  # and the fonts where fonts.json names them.
  set(assets ${CMAKE_SOURCE_DIR}/assets)
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${assets}@/assets"
    "SHELL:--exclude-file ${assets}/art"
    "SHELL:--exclude-file ${assets}/generated/sounds"
    "SHELL:--preload-file ${fonts}/unifont.otf@/usr/share/fonts/opentype/unifont/unifont.otf"
    "SHELL:--preload-file ${fonts}/unifont_jp.otf@/usr/share/fonts/opentype/unifont/unifont_jp.otf"
    "SHELL:--shell-file ${DR_WEB_SHELL}"
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/src/platform/web/page.js"
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -lGL
    -sMIN_WEBGL_VERSION=1
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=FS
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js")
  # The packed files are read at the link: a changed asset links the page again.
  file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${assets}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packed_assets} ${DR_WEB_SHELL}
    ${CMAKE_SOURCE_DIR}/src/platform/web/page.js
    ${CMAKE_SOURCE_DIR}/src/platform/web/library.js ${font_files})
endfunction()
