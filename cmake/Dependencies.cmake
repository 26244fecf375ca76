find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)

add_library(dr_deps INTERFACE)
target_link_libraries(dr_deps INTERFACE PkgConfig::SDL2 nlohmann_json::nlohmann_json OpenSSL::Crypto)
