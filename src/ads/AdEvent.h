#pragma once
// An ads event: handlers subscribe and get a Subscription back; dropping the
// Subscription unsubscribes. Raising walks the handlers as they were when the
// raise began, and skips any that unsubscribed meanwhile, so a handler may
// load, subscribe or destroy its owner without upsetting the walk.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ads {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> drop) : drop_(std::move(drop)) {}
    Subscription(Subscription&& o) noexcept : drop_(std::exchange(o.drop_, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            drop_ = std::exchange(o.drop_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto d = std::exchange(drop_, {})) d();
    }
    bool Active() const { return static_cast<bool>(drop_); }

private:
    std::function<void()> drop_;
};

template <class Sender, class Args>
class AdEvent {
public:
    using Handler = std::function<void(Sender& sender, const Args& args)>;

    [[nodiscard]] Subscription Subscribe(Handler h) {
        auto entry = std::make_shared<Entry>(Entry{std::move(h), true});
        handlers_->push_back(entry);
        std::weak_ptr<List> list = handlers_;
        std::weak_ptr<Entry> weak = entry;
        return Subscription([list, weak] {
            auto e = weak.lock();
            if (!e) return;
            e->live = false;
            if (auto l = list.lock()) std::erase(*l, e);
        });
    }

    void Raise(Sender& sender, const Args& args) const {
        const List snapshot = *handlers_;
        for (const auto& e : snapshot)
            if (e->live) e->fn(sender, args);
    }

    size_t HandlerCount() const { return handlers_->size(); }

private:
    struct Entry {
        Handler fn;
        bool live;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<List> handlers_ = std::make_shared<List>();
};

}  // namespace ads
