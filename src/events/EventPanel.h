#pragma once
// The panel that opens when the player examines an object: its big picture,
// its name, the backdrop, the typewriter box with its touch spots, the
// browse buttons, the yes/no question and the light overlay. It fills itself
// from the object, lets the object switch pictures and spots while open, and
// resets everything when it closes.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class DiaryUI;
class ForEventText;
class ItemUI;
class NearEvent;
class UpUtillUI;

class EventPanel : public engine::Component {
public:
    // The answer reaches the object this long after the press, so the box has
    // time to close before the object reacts.
    static constexpr double kAnswerSeconds = 1.0;

    bool nowChanging = false;
    engine::Ref<engine::GameObject> QuestionPanel;
    bool ButtonOn = false;
    engine::Ref<engine::GameObject> LeftButton;
    engine::Ref<engine::GameObject> RightButton;
    engine::Ref<engine::Image> MyBackImage;
    engine::Ref<engine::Image> BackGround;
    engine::Ref<engine::Text> eventName;
    engine::Ref<ForEventText> _Eventtexts;
    // The object whose panel is shown, or was shown last: never cleared, so a
    // reset after walking away still reaches it.
    engine::Ref<NearEvent> NowChargeEvent;
    engine::Ref<ItemUI> Item_ui;
    engine::Ref<DiaryUI> Diary_ui;
    engine::Ref<UpUtillUI> Up_ui;
    engine::Color _blackColor = engine::Color::Black();
    engine::Ref<engine::Text> YesImg;
    engine::Ref<engine::Text> NoImg;
    engine::Ref<engine::GameObject> LightEvent;

    void SetData(NearEvent* _event);
    // The title again from the object on show, once its name changed.
    void ShowName();
    void EndData();
    void EndEvent();
    void ResetColor();
    void GoNext();
    // Y and N answer the question a sentence asks before its buttons are up:
    // the key brings the question on, as a press would, and answers it.
    void Update() override;
    void ChangeImg(bool isLeft);
    void ChangeImg(int _key);
    void EnableCollider(int _key);
    void DisableCollider(int _key);
    void EnableCollider();
    void DisableCollider();
    void ChangeValue(int _key, engine::Vector2 Pos, float rectScale);
    void SetEventPos(NearEvent* /*_event*/) {}
    void QuestionOn();
    void YesButton();
    void NoButton();
    engine::Routine DelayQuestion(bool isNo);
    void StartLightEvent();
    void EndLightEvent();

    // Index of the picture on show.
    int NowNum() const { return NowNum_; }

    // While shown, the title follows a language change at once.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Both ends of a reset: the object told (EndData) or not (EndEvent).
    void ResetPanel();
    void ShowImage(int index);
    void SetSpotActive(int _key, bool active);
    void StartAnswer(bool isNo);

    int NowNum_ = 0;
};

// The panel's picture object; it carries nothing.
class EventImage : public engine::Component {};
