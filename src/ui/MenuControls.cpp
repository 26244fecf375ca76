#include "ui/MenuControls.h"

#include <cmath>
#include <utility>

#include "data/GamePlayer.h"
#include "data/Preferences.h"
#include "framework/CFramework.h"
#include "framework/PublicMainScript.h"
#include "framework/TextOverlay.h"
#include "movement/JoyStick.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"
#include "ui/ChangeSound.h"
#include "ui/DiaryUI.h"
#include "ui/HintView.h"
#include "ui/ItemUI.h"
#include "ui/NumberPad.h"
#include "ui/RoomEvents.h"
#include "ui/SoundEdit.h"

ENGINE_REGISTER(ChildPanel, GameFramework)
ENGINE_REGISTER(MenuUI, GameFramework,
                .Field("MyEditors", &MenuUI::MyEditors)
                    .Field("LanguageButtons", &MenuUI::LanguageButtons)
                    .Field("ExitButton", &MenuUI::ExitButton)
                    .Field("SpeedButtons", &MenuUI::SpeedButtons)
                    .Field("FullScreenButtons", &MenuUI::FullScreenButtons)
                    .Field("ConfirmPanel", &MenuUI::ConfirmPanel)
                    .Field("ResetQuestion", &MenuUI::ResetQuestion)
                    .Field("QuitQuestion", &MenuUI::QuitQuestion)
                    .Method("AskReset", &MenuUI::AskReset)
                    .Method("AskQuit", &MenuUI::AskQuit)
                    .Method("ConfirmYes", &MenuUI::ConfirmYes)
                    .Method("ConfirmNo", &MenuUI::ConfirmNo)
                    .Method("ChangeLan", &MenuUI::ChangeLan)
                    .Method("ChangeTextSpeed", &MenuUI::ChangeTextSpeed)
                    .Method("ChangeFullScreen", &MenuUI::ChangeFullScreen)
                    .Method("ExitGame", &MenuUI::ExitGame)
                    .Method("ResetData", &MenuUI::ResetData))
ENGINE_REGISTER(OpenMenu, GameFramework,
                .Field("ChildPanel", &OpenMenu::ChildPanel)
                    .Method("changeActive", &OpenMenu::changeActive)
                    .Method("Back", &OpenMenu::Back))
ENGINE_REGISTER(OpenCanvas, GameFramework, .Field("ChildPanel", &OpenCanvas::ChildPanel))
ENGINE_REGISTER(InGameUI, GameFramework)
ENGINE_REGISTER(UpUtillUI, GameFramework, .Method("ChangeActive", &UpUtillUI::ChangeActive))
ENGINE_REGISTER(OnOffButton, GameFramework, .Method("ChangActive", &OnOffButton::ChangActive))
ENGINE_REGISTER(EditSpeed, GameFramework,
                .Field("_player", &EditSpeed::_player)
                    .Field("text", &EditSpeed::text)
                    .Method("ChangeValue", &EditSpeed::ChangeValue))
ENGINE_REGISTER(ChooseSystem, GameFramework)
ENGINE_REGISTER(BackBlink, GameFramework)
ENGINE_REGISTER(LineImage, GameFramework,
                .Field("lineWidth", &LineImage::lineWidth)
                    .Field("pointA", &LineImage::pointA)
                    .Field("pointB", &LineImage::pointB)
                    .Method("DrawLine", &LineImage::DrawLine))

namespace {
// The lower layers reach this script through its interface.
[[maybe_unused]] const bool kFoundOptionMenu =
    OptionMenu::Find([]() -> OptionMenu* { return MenuUI::Instance.Get(); });
}  // namespace

namespace {
// Collects the active sub-panels below `root` and hides them and the panel.
void HideChildPanels(engine::GameObject& root, std::vector<engine::Ref<ChildPanel>>& children,
                     const engine::Ref<engine::GameObject>& panel) {
    // The list is filled before anything is hidden, while the sub-panels can still be found as
    // active ones. OpenMenu keeps it to close them later.
    children.clear();
    for (auto* c : root.GetComponentsInChildren<ChildPanel>()) children.emplace_back(c);
    for (auto& c : children) c->gameObject()->SetActive(false);
    if (panel) panel->SetActive(false);
}

// Null when there is no player as well as when the player has no main script; ExitGame treats both
// the same way.
PublicMainScript* SceneMainScript() {
    GamePlayer* player = GameFramework::g_kFramework().GetMainPlayer();
    return player ? player->NowMainScript.Get() : nullptr;
}
}  // namespace

// MenuUI -----------------------------------------------------------------------------

void MenuUI::EnterGame() {
    ChangeSound* holder = ChangeSound::Instace.Get();
    if (!holder) {
        engine::Log::Warning("menu: no volume holder in the scene; volumes stay as they are");
    } else {
        // The sliders must join the holder's list before its Initialize, which sets up entries 0
        // and 1: music first, then effects.
        for (size_t i = 0; i < 2 && i < MyEditors.size(); ++i) holder->MyEditors.push_back(MyEditors[i]);
        holder->Initialize();
    }
    // The language loads even when the scene has no volume holder.
    if (TextMgr::Instance) TextMgr::Instance->LoadLanOption();
}

void MenuUI::OnEnable() {
    if (ExitButton && !engine().canQuit()) ExitButton->gameObject()->SetActive(false);
    MarkChoices();
}

void MenuUI::ChangeLan(int _key) {
    if (TextMgr::Instance) {
        TextMgr::Instance->ChangeLanguage(_key);
        // Into the options at once: the next room reads its language there.
        TextMgr::Instance->SaveLanOption();
    }
    MarkChoices();
}

void MenuUI::Ask(Pending what) {
    if (!ConfirmPanel) {
        // A menu without the box acts at once, as a plain menu would.
        what == Pending::RESET ? ResetData() : ExitGame();
        return;
    }
    // Remembered until the player answers. Asking again replaces it: a quit asked after a reset
    // leaves only the quit pending.
    pending_ = what;
    if (ResetQuestion) ResetQuestion->SetActive(what == Pending::RESET);
    if (QuitQuestion) QuitQuestion->SetActive(what == Pending::QUIT);
    ConfirmPanel->SetActive(true);
}

void MenuUI::AskReset() {
    Ask(Pending::RESET);
}

void MenuUI::AskQuit() {
    Ask(Pending::QUIT);
}

void MenuUI::ConfirmYes() {
    // Taken and cleared in one step before acting, so a second press of Yes finds NONE and only
    // closes the box.
    Pending what = std::exchange(pending_, Pending::NONE);
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
    if (what == Pending::RESET) ResetData();
    if (what == Pending::QUIT) ExitGame();
}

void MenuUI::ConfirmNo() {
    // Forgotten here, so a later Yes cannot carry out the refused action.
    pending_ = Pending::NONE;
    if (ConfirmPanel) ConfirmPanel->SetActive(false);
}

bool MenuUI::Asking() const {
    return ConfirmPanel && ConfirmPanel->activeInHierarchy();
}

void MenuUI::ChangeTextSpeed(int _speed) {
    // Values outside 0 to INSTANT are dropped before the cast, and nothing is saved.
    if (_speed < 0 || _speed > static_cast<int>(TextSpeed::INSTANT)) return;
    Preferences::Current().textSpeed = static_cast<TextSpeed>(_speed);
    Preferences::Save();
    MarkChoices();
}

void MenuUI::ChangeFullScreen(int _on) {
    Preferences::Current().fullScreen = _on != 0;
    Preferences::Save();
    engine().display().SetFullscreen(_on != 0);
    MarkChoices();
}

// A button's position in its list is the value it stands for, so text speed 2 lights
// SpeedButtons[2] and dims the rest. Reading the stored settings here keeps the marks right
// whichever choice has changed.
void MenuUI::MarkChoices() {
    auto mark = [](engine::Graphic* g, bool chosen) {
        if (g)
            g->color = chosen ? engine::Color{1.f, 0.85f, 0.45f, 1.f} : engine::Color{0.6f, 0.6f, 0.65f, 1.f};
    };
    // Without a TextMgr the first language button is marked.
    int language = TextMgr::Instance ? ToInt(TextMgr::Instance->MyType) : 0;
    for (size_t i = 0; i < LanguageButtons.size(); ++i)
        if (LanguageButtons[i])
            mark(LanguageButtons[i]->GetComponent<engine::Image>(), static_cast<int>(i) == language);
    int speed = static_cast<int>(Preferences::Current().textSpeed);
    for (size_t i = 0; i < SpeedButtons.size(); ++i)
        mark(SpeedButtons[i].Get(), static_cast<int>(i) == speed);
    // Entry 0 is the windowed button and entry 1 the full-screen one.
    size_t full = Preferences::Current().fullScreen ? 1 : 0;
    for (size_t i = 0; i < FullScreenButtons.size(); ++i) mark(FullScreenButtons[i].Get(), i == full);
}

void MenuUI::ExitGame() {
    // A page that ended would be a dead page: the game goes on instead.
    if (!engine().canQuit()) return;
    if (PublicMainScript* main = SceneMainScript()) {
        main->QuitGame();
        return;
    }
    // Outside an episode (the title) there is no main script; quitting still has to work.
    engine().Quit(0);
}

// Starting over never closes the game (a phone's app would just vanish, and
// a browser page cannot close): the saves go and the logo and the title come
// back in the same run, as after the ending.
void MenuUI::ResetData() {
    GameFramework::ResetData();
    ReturnToStart();
}

// OpenMenu ----------------------------------------------------------------------------

void OpenMenu::Awake() {
    engine().KeepSingleAcrossLoads(gameObject());
}

void OpenMenu::Start() {
    HideChildPanels(*gameObject(), children, ChildPanel);
}

void OpenMenu::Update() {
    // The keys walk no one behind the menu.
    if (const bool open = MenuOpen(); open != keysHeld_ || (open && !stick_)) {
        keysHeld_ = open;
        if (!stick_) stick_ = engine().FindObjectOfType<JoyStick>();
        if (JoyStick* stick = stick_.Get()) stick->HoldKeys(open);
    }
    const auto& in = engine().input();
    // One press is one step back, however long the key is held.
    if (in.GetKeyDown(engine::Key::Escape)) {
        Back();
        return;
    }
    if (!engine().display().IsMobilePlatform() && in.GetKeyDown(engine::Key::H)) {
        AskHint();
        return;
    }
    if (!engine().display().IsMobilePlatform() && in.GetKeyDown(engine::Key::P)) {
        // The menu toggles, but never opens under the pad or a full-screen text.
        if (MenuOpen() || !Covered()) changeActive();
    }
}

bool OpenMenu::MenuOpen() const {
    return ChildPanel && ChildPanel->activeSelf();
}

bool OpenMenu::Covered() {
    if (NumberPad* pad = NumberPad::Current(); pad && pad->PadShows()) return true;
    TextOverlay* overlay = TextOverlay::Current();
    return overlay && overlay->Showing();
}

void OpenMenu::AskHint() {
    HintView* hints = HintView::Current();
    if (!hints) return;
    if (hints->Showing()) {
        hints->Ask();
        return;
    }
    // The hint is read in the notebook: not over the menu, the pad, a
    // full-screen text or an object's picture.
    if (MenuOpen() || Covered()) return;
    if (RoomEvents* events = RoomEvents::Current(); !events || events->PanelOpen()) return;
    DiaryUI* diary = DiaryUI::Instance.Get();
    if (!diary) return;
    if (ExplainUI* page = ExplainUI::Instance.Get(); page && page->gameObject()->activeInHierarchy())
        page->QuitExplain();
    diary->Open();
    hints->Ask();
}

void OpenMenu::Back() {
    // The topmost thing closes first: the pad, the menu (its questions
    // first), the diary's page and the windows of the upper bar, the
    // picture's question or text, the object's picture; with nothing open
    // the menu opens.
    if (NumberPad* pad = NumberPad::Current(); pad && pad->PadShows()) {
        pad->Cancel();
        return;
    }
    if (MenuOpen()) {
        if (MenuUI* menu = MenuUI::Instance.Get(); menu && menu->Asking())
            menu->ConfirmNo();  // the question goes first, the menu stays
        else
            changeActive();
        return;
    }
    if (HintView* hints = HintView::Current(); hints && hints->Showing()) {
        hints->Back();
        return;
    }
    if (ExplainUI* page = ExplainUI::Instance.Get(); page && page->gameObject()->activeInHierarchy()) {
        page->QuitExplain();
        return;
    }
    if (DiaryUI* diary = DiaryUI::Instance.Get(); diary && diary->gameObject()->activeInHierarchy()) {
        diary->CloseActive();
        return;
    }
    if (ItemUI* items = engine().FindObjectOfType<ItemUI>();
        items && items->gameObject()->activeInHierarchy()) {
        items->CloseThis();
        return;
    }
    if (RoomEvents* events = RoomEvents::Current(); events && events->PanelOpen()) {
        if (!events->StepBackInPanel()) events->ExitEvent();
        return;
    }
    // A full-screen text is read on with a tap; the menu would open unseen under it.
    if (Covered()) return;
    changeActive();
}

// Sub-panels close before the menu does. With two of them open, the first press closes both and
// leaves the menu up, and the next press hides the menu itself.
void OpenMenu::changeActive() {
    bool closedOne = false;
    for (auto& c : children) {
        // The reference is tested because a sub-panel found at Start may have been destroyed
        // since.
        if (c && c->gameObject()->activeSelf()) {
            c->gameObject()->SetActive(false);
            closedOne = true;
        }
    }
    if (closedOne) return;
    if (ChildPanel) ChildPanel->SetActive(!ChildPanel->activeSelf());
}

// OpenCanvas ---------------------------------------------------------------------------

void OpenCanvas::Awake() {
    engine().KeepSingleAcrossLoads(gameObject());
}

void OpenCanvas::Start() {
    HideChildPanels(*gameObject(), children, ChildPanel);
}

// InGameUI ----------------------------------------------------------------------------

void InGameUI::Awake() {
    Instance = this;
    engine().KeepSingleAcrossLoads(gameObject());
}

// EditSpeed ---------------------------------------------------------------------------

void EditSpeed::Start() {
    // Keeps the wording the label has at the start.
    if (text) saveData = text->text;
}

// LineImage ---------------------------------------------------------------------------

void LineImage::Start() {
    imageRectTransform = GetComponent<engine::RectTransform>();
}

void LineImage::Update() {
    if (engine().input().GetKeyDown(engine::Key::Alpha5)) DrawLine();
}

void LineImage::DrawLine() {
    // Empty until Start has run, and afterwards if the object has no RectTransform.
    if (!imageRectTransform) return;
    // From (10, 20) to (40, 60) the difference is (30, 40), so the image becomes 50 long and turns
    // by about 53.13 degrees. The z of the points plays no part, and two equal points give length
    // 0 and angle 0.
    engine::Vector3 d = pointB - pointA;
    imageRectTransform->sizeDelta = {std::sqrt(d.x * d.x + d.y * d.y), lineWidth};
    // The pivot is the middle of the left edge. Placed on pointA, it makes the image turn about
    // that point and reach towards pointB.
    imageRectTransform->pivot = {0, 0.5f};
    imageRectTransform->anchoredPosition = {pointA.x, pointA.y};
    // atan2 takes both signs into account, so a pointB to the left of pointA also gets the right
    // direction. The factor is 180 divided by pi, turning radians into degrees.
    transform().localEulerAngles.z = std::atan2(d.y, d.x) * 57.29578f;
}
