# Builds sounds from their text recipes into assets/generated/sounds/.
file(GLOB DR_SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.txt)
set(DR_SOUND_DIR ${CMAKE_SOURCE_DIR}/assets/generated/sounds)
set(DR_SOUND_FILES)
foreach(recipe ${DR_SOUND_RECIPES})
  get_filename_component(sound_name ${recipe} NAME_WE)
  set(sound_file ${DR_SOUND_DIR}/${sound_name}.wav)
  add_custom_command(
    OUTPUT ${sound_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DR_SOUND_DIR}
    COMMAND tool_synth ${recipe} ${sound_file}
    DEPENDS tool_synth ${recipe}
    COMMENT "Synthesising sound ${sound_name}"
    VERBATIM)
  list(APPEND DR_SOUND_FILES ${sound_file})
endforeach()
add_custom_target(sounds ALL DEPENDS ${DR_SOUND_FILES})
add_dependencies(darkrooms sounds)
