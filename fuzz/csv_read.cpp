// Feeds arbitrary text to the CSV table reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/GameFramework.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameFramework::ParseCsv(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
