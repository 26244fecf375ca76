/*
 * Carries the two volumes between the saved options, the sliders and the listeners. Initialize
 * reads them from the options, sets up the sliders and then broadcasts; SaveSoundOption writes
 * them back. The listeners live in one shared constant list, which is swapped for a new one on
 * each change.
 */
#include "ui/ChangeSound.h"

#include <algorithm>
#include <string>

#include "data/COptionMgr.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "ui/SoundEdit.h"

ENGINE_REGISTER(ChangeSound, GameFramework,
                .Field("MyEditors", &ChangeSound::MyEditors)
                    .Method("Initialize", &ChangeSound::Initialize)
                    .Method("ChangeUpper", &ChangeSound::ChangeUpper)
                    .Method("SaveSoundOption", &ChangeSound::SaveSoundOption))

namespace {
// The lower layers reach this script through its interface.
[[maybe_unused]] const bool kFoundVolumeOption =
    VolumeOption::Find([]() -> VolumeOption* { return ChangeSound::Instace.Get(); });
}  // namespace

namespace {
// Created on first use, so a listener may register before other statics are set up.
std::shared_ptr<const ChangeSound::ListenerList>& Listeners() {
    static auto list = std::make_shared<const ChangeSound::ListenerList>();
    return list;
}

// A copy without the entries whose listener no longer exists.
ChangeSound::ListenerList LiveCopy() {
    ChangeSound::ListenerList out;
    // Entries of destroyed listeners are dropped here, on the next add or remove; a broadcast
    // merely skips them.
    for (auto& l : *Listeners())
        if (l.owner) out.push_back(l);
    return out;
}

// When the slot is missing, `out` keeps its value, so callers pass in the current volume as the
// fallback.
bool ReadSlot(MenuType slot, float& out) {
    const auto& options = GameFramework::g_kOptionMgr().MyOptions;
    const auto i = static_cast<size_t>(slot);
    if (i >= options.size()) {
        engine::Log::Warning("volume: the options hold no slot " + std::to_string(i) + "; keeping " +
                             std::to_string(out));
        return false;
    }
    out = options[i].Value;
    return true;
}
}  // namespace

void ChangeSound::Awake() {
    Instace = this;
}

void ChangeSound::OnDestroy() {
    if (Instace == this) Instace = nullptr;
}

void ChangeSound::Initialize() {
    ReadSlot(MenuType::BGM, BGMValue);
    ReadSlot(MenuType::EFFECT, EffectSoundValue);
    for (size_t i = 0; i < 2; ++i)
        if (i < MyEditors.size() && MyEditors[i]) MyEditors[i]->Initialize();
    // Comes last, so listeners that read the volumes find both already loaded.
    ChangeUpper();
}

void ChangeSound::ChangeUpper() {
    NotifyChangeVolum();
}

void ChangeSound::SaveSoundOption() {
    auto& options = g_kOptionMgr();
    options.SetData(MenuType::BGM, BGMValue);
    options.SetData(MenuType::EFFECT, EffectSoundValue);
}

void ChangeSound::AddChangeVolum(engine::Component* owner, std::function<void()> call) {
    auto next = LiveCopy();
    next.push_back({owner, std::move(call)});
    Listeners() = std::make_shared<const ListenerList>(std::move(next));
}

void ChangeSound::RemoveChangeVolum(const engine::Component* owner) {
    auto next = LiveCopy();
    // Like unsubscribing a delegate: the most recent registration goes.
    auto it =
        std::find_if(next.rbegin(), next.rend(), [&](const Listener& l) { return l.owner.Get() == owner; });
    // base() of a reverse iterator points one past its element. For a match at index 2, it.base()
    // is index 3 and std::next(it).base() is index 2, the one to erase.
    if (it != next.rend()) next.erase(std::next(it).base());
    Listeners() = std::make_shared<const ListenerList>(std::move(next));
}

std::shared_ptr<const ChangeSound::ListenerList> ChangeSound::ChangeVolum() {
    return Listeners();
}

void ChangeSound::NotifyChangeVolum() {
    // Holding the pointer keeps this list alive while callbacks add or remove listeners. One
    // removed during the broadcast is still called this time if its owner exists.
    const auto snapshot = Listeners();
    for (const auto& l : *snapshot)
        if (l.owner) l.call();
}
