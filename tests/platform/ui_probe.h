#pragma once
// A registered component whose operations UI calls in scene data can name.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace ui_test {

class UiProbe : public engine::Component {
public:
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void SetCount(int n) { calls.push_back("SetCount " + std::to_string(n)); }
    void SetLevel(float f) { calls.push_back("SetLevel " + std::to_string(f)); }
    void SetFlag(bool b) { calls.push_back(std::string("SetFlag ") + (b ? "true" : "false")); }
    void SetName(std::string s) { calls.push_back("SetName " + s); }
};

}  // namespace ui_test
