# One static library per game layer, in the order src/layers.txt gives, each
# linked on the one below it; `game` is the whole stack. A layer is the folder
# of its name under src/. Component types register themselves from static
# initialisers, so every layer is linked whole: a scene may name a type that
# no code calls.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/layers.txt DR_LAYER_LINES REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/layers.txt)

set(DR_GAME_LAYERS)
set(below engine)
foreach(line ${DR_LAYER_LINES})
  string(STRIP "${line}" layer)
  if(NOT layer MATCHES "^[a-z_]+$")
    message(FATAL_ERROR "src/layers.txt: '${line}' is not a layer's folder name")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${layer}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "src/layers.txt: the layer '${layer}' holds no source file in src/${layer}/")
  endif()
  add_library(game_${layer} STATIC ${sources})
  target_link_libraries(game_${layer} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${below}>")
  # Nearly every file reaches nlohmann/json through the registry; one
  # precompiled header for all layers keeps builds (and CI) short.
  if(DR_GAME_LAYERS)
    list(GET DR_GAME_LAYERS 0 first)
    target_precompile_headers(game_${layer} REUSE_FROM game_${first})
  else()
    target_precompile_headers(game_${layer} PRIVATE ${DR_PCH_HEADERS})
  endif()
  list(APPEND DR_GAME_LAYERS ${layer})
  set(below game_${layer})
endforeach()

add_library(game INTERFACE)
target_link_libraries(game INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${below}>")
