/*
 * Keeps the diary page, its entries and the explanation view in step with what the player has
 * found. DiaryUI gathers the DiaryChild components below it, and an entry's position in that list
 * is its DiaryType number. EnterGame opens the entries already saved, while KnowObject opens a new
 * one, records it on the player and raises the notice. Tapping an open entry hands its text and
 * picture to ExplainUI, which takes the diary panel's place until it is quit.
 */
#include "ui/DiaryUI.h"

#include <algorithm>

#include "data/GamePlayer.h"
#include "data/Preferences.h"
#include "framework/CFramework.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "ui/HintView.h"
#include "ui/UIShaker.h"

ENGINE_REGISTER(DiaryChild, GameFramework,
                .Field("MyImg", &DiaryChild::MyImg)
                    .Field("MyBackImg", &DiaryChild::MyBackImg)
                    .Field("MyTxt", &DiaryChild::MyTxt)
                    .Field("MyTxts", &DiaryChild::MyTxts)
                    .Field("MyNames", &DiaryChild::MyNames)
                    .Method("Click", &DiaryChild::Click))
ENGINE_REGISTER(DiaryUI, GameFramework,
                .Field("NoticeImg", &DiaryUI::NoticeImg)
                    .Method("ChangeActive", &DiaryUI::ChangeActive)
                    .Method("CloseActive", &DiaryUI::CloseActive))
ENGINE_REGISTER(ExplainUI, GameFramework,
                .Field("DiaryPanel", &ExplainUI::DiaryPanel)
                    .Field("MyImg", &ExplainUI::MyImg)
                    .Field("MyTxt", &ExplainUI::MyTxt)
                    .Method("QuitExplain", &ExplainUI::QuitExplain))
ENGINE_REGISTER(GameRecorder, GameFramework, .Field("knowThings", &GameRecorder::knowThings))

// DiaryChild ------------------------------------------------------------------

void DiaryChild::Click() {
    if (!isOpen) {
        // Not found yet: the entry shakes its head, so a tap is never met with nothing.
        if (auto* shaker = GetComponent<UIShaker>()) shaker->StartShake();
        return;
    }
    if (!ExplainUI::Instance) return;
    // An entry without an image still opens, with an empty sprite.
    ExplainUI::Instance->OpenExplain(*this, MyImg ? MyImg->sprite : engine::Sprite());
}

// Builds the text afresh in the current language. A name "Key" and a text "Old$rusty" give three
// lines: Key, Old, rusty. Without a name the text starts on the first line, with no blank line
// above it.
std::string DiaryChild::DisplayText() const {
    static const std::string none;
    const std::string& name = TextMgr::InLanguage(MyNames, none);
    const std::string& text = TextMgr::InLanguage(MyTxts, MyTxt);
    std::string out = name.empty() ? text : name + "\n" + text;
    std::replace(out.begin(), out.end(), '$', '\n');  // a line break, as in every text of the game
    return out;
}

void DiaryChild::OpenItem() {
    if (MyImg) MyImg->color = engine::Color::White();
}

// DiaryUI ----------------------------------------------------------------------

void DiaryUI::Awake() {
    engine().KeepSingleAcrossLoads(gameObject());
    // Published before the object is switched off, so other code can reach the diary while it is
    // closed.
    Instance = this;
    Initialize();
    gameObject()->SetActive(false);
}

// Rebuilds the list from the hierarchy, so the order of the child objects decides which entry a
// DiaryType opens. Reordering them would attach saved flags to the wrong entries.
void DiaryUI::Initialize() {
    MyImgs.clear();
    for (auto* child : gameObject()->GetComponentsInChildren<DiaryChild>()) MyImgs.emplace_back(child);
    if (!MyImgs.empty() && MyImgs[0]->MyBackImg) {
        // The first entry's veil supplies the clear colour for all of them: same red, green and
        // blue, alpha 0. With no entries or no veil there, setColor keeps its default.
        setColor = MyImgs[0]->MyBackImg->color;
        setColor.a = 0;
    }
}

namespace {
// A known entry's veil goes clear, and the question mark on it with it.
void LiftVeil(DiaryChild& entry, engine::Color clear) {
    if (!entry.MyBackImg) return;
    entry.MyBackImg->color = clear;
    for (auto& child : entry.MyBackImg->gameObject()->children()) child->SetActive(false);
}
}  // namespace

// Gives null for a number outside the list as well as for an entry that has since been destroyed,
// so callers need a single check.
DiaryChild* DiaryUI::Entry(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= MyImgs.size()) return nullptr;
    return MyImgs[static_cast<size_t>(index)].Get();
}

void DiaryUI::EnterGame() {
    if (GamePlayer* player = g_kFramework().GetMainPlayer()) {
        // The loop runs over the player's flags, not the entries; a known flag without an entry
        // only logs a warning in LoadObject.
        for (size_t i = 0; i < player->MyDiarys.size(); ++i)
            if (player->KnowsDiary(static_cast<DiaryType>(i))) LoadObject(static_cast<int>(i));
    }
    // From here on KnowObject raises the notice. A discovery made earlier is still opened and
    // recorded, but silently.
    LoadEnd = true;
    // An entry found but not yet looked at keeps its mark through a restart.
    if (NoticeImg) NoticeImg->gameObject()->SetActive(Preferences::Current().notebookNew);
}

// Opens an entry for display only: unlike KnowObject it neither writes to the player nor touches
// the notice, as the flag is already saved.
void DiaryUI::LoadObject(int _e) {
    DiaryChild* entry = Entry(_e);
    if (!entry) {
        engine::Log::Warning("diary has no entry " + std::to_string(_e));
        return;
    }
    entry->isOpen = true;
    LiftVeil(*entry, setColor);
    if (entry->MyImg) entry->MyImg->color = engine::Color::White();
}

// Does nothing when the diary is already showing, where a bare ChangeActive would close it.
void DiaryUI::Open() {
    if (!gameObject()->activeSelf()) ChangeActive();
}

void DiaryUI::KnowObject(DiaryType _type) {
    int index = static_cast<int>(_type);
    DiaryChild* entry = Entry(index);
    if (!entry) {
        engine::Log::Warning("diary has no entry " + std::to_string(index));
        return;
    }
    // A repeated discovery stops here, so it cannot bring back a notice the player has already
    // cleared.
    if (entry->isOpen) return;
    entry->isOpen = true;
    LiftVeil(*entry, setColor);
    entry->OpenItem();
    if (GamePlayer* player = g_kFramework().GetMainPlayer()) player->KnowDiary(_type);
    if (LoadEnd && NoticeImg) {
        NoticeImg->gameObject()->SetActive(true);
        // Stored along with the visible mark, because EnterGame restores the mark from this
        // preference.
        Preferences::Current().notebookNew = true;
    }
}

void DiaryUI::ChangeActive() {
    // What stands over the page (the room's hint) goes with the notebook.
    if (gameObject()->activeSelf())
        if (HintView* hints = HintView::Current()) hints->Close();
    gameObject()->SetActive(!gameObject()->activeSelf());
    // Reached with the new state: only opening clears the mark and its preference, closing leaves
    // both alone.
    if (gameObject()->activeSelf() && NoticeImg) {
        NoticeImg->gameObject()->SetActive(false);
        Preferences::Current().notebookNew = false;
    }
}

// Closes whatever the current state, and leaves the notice as it is.
void DiaryUI::CloseActive() {
    if (HintView* hints = HintView::Current()) hints->Close();
    gameObject()->SetActive(false);
}

// ExplainUI ----------------------------------------------------------------------

void ExplainUI::Awake() {
    Instance = this;
    gameObject()->SetActive(false);
}

void ExplainUI::OnEnable() {
    // Registered only while the view is enabled. A view opened later needs no catching up, since
    // OpenExplain fetches the text in the current language.
    TextMgr::AddChangeLan(this, [this](LanguageType) {
        if (shown_ && MyTxt) MyTxt->text = shown_->DisplayText();
    });
}

void ExplainUI::OnDisable() {
    TextMgr::RemoveChangeLan(this);
}

void ExplainUI::OnDestroy() {
    TextMgr::RemoveAllChangeLan(this);
}

void ExplainUI::OpenExplain(DiaryChild& _entry, const engine::Sprite& _sprite) {
    OpenExplain(_entry.DisplayText(), _sprite);
    // Must follow the call above, which clears shown_. Set earlier, it would be lost and the text
    // would stop following the language.
    shown_ = &_entry;
}

void ExplainUI::OpenExplain(const std::string& _txt, const engine::Sprite& _sprite) {
    // Plain text has no entry behind it, so a language change leaves it as it stands.
    shown_ = nullptr;
    if (MyImg) MyImg->sprite = _sprite;
    if (MyTxt) MyTxt->text = _txt;
    gameObject()->SetActive(true);
    if (DiaryPanel) DiaryPanel->SetActive(false);
}

void ExplainUI::QuitExplain() {
    if (DiaryPanel) DiaryPanel->SetActive(true);
    gameObject()->SetActive(false);
}
