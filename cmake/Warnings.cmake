add_library(dr_warnings INTERFACE)
target_compile_options(dr_warnings INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 reports std::string copies in optimised builds as overlapping (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(dr_warnings INTERFACE -Wno-restrict)
endif()
if(DR_WERROR)
  target_compile_options(dr_warnings INTERFACE -Werror)
endif()
if(DR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# GCC 12 at -O3 reports -Wrestrict inside std::string's own code for
# "literal" + std::string (GCC bug 105329); it is not about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(dr_warnings INTERFACE -Wno-restrict)
endif()
