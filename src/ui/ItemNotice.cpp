/*
 * Pops up a box with an item's icon and name, plays a sound and hides the box after ShowSeconds.
 * Show fills in the content before revealing the box, and Update counts the time down.
 */
#include "ui/ItemNotice.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "text/TextMgr.h"
#include "text/TextSet.h"

ENGINE_REGISTER(ItemNotice, GameFramework,
                .Field("Box", &ItemNotice::Box)
                    .Field("Icon", &ItemNotice::Icon)
                    .Field("Name", &ItemNotice::Name)
                    .Field("Sound", &ItemNotice::Sound)
                    .Field("ShowSeconds", &ItemNotice::ShowSeconds))

void ItemNotice::Awake() {
    if (Box) Box->SetActive(false);
}

void ItemNotice::Update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0 && Box) Box->SetActive(false);
}

void ItemNotice::Show(const engine::Sprite& icon, const std::vector<std::string>& names) {
    if (Icon) Icon->sprite = icon;
    if (Name) {
        Name->Texts = names;
        // Needed after replacing Texts, which alone does not alter the label. Without a TextMgr
        // the Korean entry is used.
        Name->ChangeLanguage(TextMgr::Instance ? TextMgr::Instance->MyType : LanguageType::KOREAN);
    }
    if (Box) Box->SetActive(true);
    // A second item shown meanwhile takes over the box and restarts the full time.
    left_ = ShowSeconds;
    if (Sound) Sound->Play();
}

bool ItemNotice::Showing() const {
    return Box && Box->activeSelf();
}
