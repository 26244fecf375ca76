#pragma once
// One process-wide instance of a manager, created on first use. Main thread
// only: the check and the store are not atomic.
#include <memory>

template <class T>
class Singleton {
public:
    static T& GetInstance() {
        if (!ms_Instance) ms_Instance = std::make_unique<T>();
        return *ms_Instance;
    }
    // Drops the instance without calling its Release; the next GetInstance
    // builds a fresh one. Static so that dropping never runs inside the object.
    static void ReleaseInstance() { ms_Instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> ms_Instance;
};
