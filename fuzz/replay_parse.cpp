// Replay files come from outside the game: any bytes must parse or be refused
// with a message naming the line, and whatever parses must format and parse back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/app/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto r = engine::app::ParseReplay(text, "fuzz.txt");
    if (!r.replay) {
        if (r.error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    std::string again;
    for (auto& e : r.replay->events) again += engine::app::FormatReplayEvent(e) + "\n";
    auto back = engine::app::ParseReplay(again, "again.txt");
    if (!back.replay || back.replay->events.size() != r.replay->events.size()) std::abort();
    return 0;
}
