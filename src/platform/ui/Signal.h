#pragma once
// Listeners added from code (scene data binds operations through UICall lists).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
public:
    using Id = std::uint64_t;

    Id Add(std::function<void(Args...)> fn) {
        listeners_.push_back({next_, std::move(fn)});
        return next_++;
    }
    void Remove(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }

    // A listener may add or remove listeners; the ones present at the call run.
    void Emit(Args... args) const {
        auto copy = listeners_;
        for (auto& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> fn;
    };
    std::vector<Entry> listeners_;
    Id next_ = 1;
};

}  // namespace engine
