add_library(dr_warnings INTERFACE)
target_compile_options(dr_warnings INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 at -O2/-O3 reports inlined std::string building as overlapping copies
# (GCC bug 105329) and as writes out of bounds (bugs 105651, 106199): false
# alarms in the standard library's own code that would stop the release build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(dr_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()
if(DR_WERROR)
  target_compile_options(dr_warnings INTERFACE -Werror)
endif()
if(DR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # With clang the same build also carries the fuzz targets, so the game code
  # gets coverage counters for libFuzzer to steer by.
  if(DR_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
# clang 14 cannot emit the function-type check's data for coroutines that are
# free functions once coverage counters are on ("Cannot represent a difference
# across sections"): every build with the fuzz targets leaves that one check
# out, the sanitizer build and the fuzz preset (which turns the sanitizers on
# through its own flags) alike.
if(DR_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fno-sanitize=function)
endif()
