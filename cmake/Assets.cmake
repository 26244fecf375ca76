# Builds pictures from their text sources (assets/art/<group>/*.px, shared
# palettes in assets/art/palettes/*.pal) into assets/generated/sprites/<group>/,
# where the game's sprite loader looks for them.
set(DR_ART_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(DR_SPRITE_DIR ${CMAKE_SOURCE_DIR}/assets/generated/sprites)

file(GLOB DR_PALETTES CONFIGURE_DEPENDS ${DR_ART_DIR}/palettes/*.pal)
file(GLOB DR_ART_GROUPS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${DR_ART_DIR}/*)

set(DR_SPRITE_STAMPS)
foreach(group_dir ${DR_ART_GROUPS})
  get_filename_component(group ${group_dir} NAME)
  if(NOT IS_DIRECTORY ${group_dir} OR group STREQUAL "palettes")
    continue()
  endif()
  file(GLOB group_sources CONFIGURE_DEPENDS ${group_dir}/*.px)
  if(NOT group_sources)
    continue()
  endif()
  set(stamp ${CMAKE_BINARY_DIR}/sprites/${group}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/sprites
    COMMAND tool_pixelart --palettes ${DR_ART_DIR}/palettes --out ${DR_SPRITE_DIR}
            --group ${group} --stamp ${stamp} --prune ${group_sources}
    DEPENDS tool_pixelart ${group_sources} ${DR_PALETTES}
    COMMENT "Drawing sprites: ${group}"
    VERBATIM)
  list(APPEND DR_SPRITE_STAMPS ${stamp})
endforeach()

add_custom_target(sprites ALL DEPENDS ${DR_SPRITE_STAMPS})
add_dependencies(darkrooms sprites)

# The tool's tests compile its parser in and run the built tool.
if(TARGET tests_tools)
  file(GLOB pixelart_lib_sources ${CMAKE_SOURCE_DIR}/tools/pixelart/*.cpp)
  list(FILTER pixelart_lib_sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(tests_tools PRIVATE ${pixelart_lib_sources})
  target_include_directories(tests_tools PRIVATE ${CMAKE_SOURCE_DIR}/tools/pixelart)
  target_compile_definitions(tests_tools PRIVATE
    DR_PIXELART_TOOL="$<TARGET_FILE:tool_pixelart>"
    DR_ART_DIR="${DR_ART_DIR}")
  add_dependencies(tests_tools tool_pixelart sprites)
endif()
