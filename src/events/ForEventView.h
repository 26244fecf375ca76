#pragma once
// One touch spot on the event panel's picture: the cursor touching it prints
// one of the object's texts in the typewriter box, or, for a change spot, asks
// the object to switch its state.
#include "base/GameFramework.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class ForEventText;
struct EventPosition;
namespace engine {
class ParticleEmitter;
}

class ForEventView : public GameFramework {
public:
    static constexpr double kRetouchSeconds = 0.2;

    engine::Ref<engine::GameObject> ChargeText;
    engine::Ref<ForEventText> MyText;
    int ChargeKey = 0;
    engine::Ref<engine::ParticleEmitter> MyParticle;
    bool isChageByNum = false;

    void SetThisKey(const EventPosition& _eventPos);
    void SetPosition(engine::Vector2 _vec, float Scale);
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // A finger on the spot: touches it as the cursor would; on the current
    // spot it does what the action button does there (moves the text on, or
    // shows a closed text again).
    void Tapped();
    void DelayTouch();
    void ViewChargeText();
    void DisableChargText();
    void DisableThis();

    // A spot whose text has been read to its end sparkles dimmer.
    void ShowExamined(bool examined);

    bool isChangeSpot() const { return isChange; }
    bool isTouchGuarded() const { return cantTouch; }

private:
    void SetColliderSize(engine::Vector2 size);
    void Touch();
    bool QuestionWaits() const;

    bool isChange = false;
    bool cantTouch = false;
    float sparkleAlpha_ = -1;  // the sparkle's own opacity, taken the first time it dims
};
