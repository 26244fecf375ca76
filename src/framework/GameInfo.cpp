/*
 * Returns the fixed title and the DR_VERSION text as fresh std::string values.
 */
#include "framework/GameInfo.h"

namespace GameInfo {
std::string Name() {
    return "Dark Rooms";
}
std::string Version() {
    return DR_VERSION;
}
}  // namespace GameInfo
