#pragma once
// A component that writes each callback it receives into a shared list, so
// tests can compare the order the engine calls things in.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Physics2D.h"

namespace testing_support {

struct CallLog {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    void Clear() { lines.clear(); }
};

// Recorders created while a log is current write into it from their first callback on.
inline CallLog*& CurrentLog() {
    static CallLog* log = nullptr;
    return log;
}

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string name = {}) : log(CurrentLog()), id(std::move(name)) {}
    CallLog* log = nullptr;
    std::string id;
    bool logFrames = true;

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override {
        if (logFrames) Add("FixedUpdate");
    }
    void Update() override {
        if (logFrames) Add("Update");
    }
    void LateUpdate() override {
        if (logFrames) Add("LateUpdate");
    }
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        Add("TriggerEnter:" + (other ? other->gameObject()->name : std::string("?")));
    }
    void OnTriggerExit2D(engine::Collider2D* other) override {
        Add("TriggerExit:" + (other ? other->gameObject()->name : std::string("?")));
    }
    void OnApplicationPause(bool p) override { Add(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Add("Quit"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const std::string& what) {
        if (log) log->Add(id.empty() ? what : id + "." + what);
    }
};

}  // namespace testing_support
