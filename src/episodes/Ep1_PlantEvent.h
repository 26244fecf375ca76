#pragma once
// The potted plant. Text 0 asks at sentence 2 whether to clear the leaves; yes
// clears them (progress 1), text 1 goes on from its sentence 3. The cleared
// plant's text 1 shows only sentence 0 until the player has SHOVEL; with it,
// sentence 2 asks whether to dig; yes uses SHOVEL (progress 2) and text 2
// goes on from its sentence 3. A no goes on in the same text.
// Scene data: NowEventNum (int, the leaf step, 0 in the room), NowSprite and
// BrightSprite (sprite renderers: the plant drawn in the room, normal and
// bright). Pictures: 0 plant, 1 leaves cleared, 2 and 3 the room sprites after
// clearing (normal, bright), 4 dug up. Texts: 0 plant (question at 2, at least
// 3 sentences), 1 cleared (question at 2), 2 dug. Diary: Ep1_Plant as it
// opens, Ep1_NonPlant as the leaves are cleared, Ep1_NonDesert as it is dug
// (each again when it opens in that state).
#include "events/NearEvent.h"

namespace engine {
class SpriteRenderer;
}

class Ep1_PlantEvent : public NearEvent {
public:
    bool _useShovel = false;
    int NowEventNum = 0;
    engine::Ref<engine::SpriteRenderer> NowSprite;
    engine::Ref<engine::SpriteRenderer> BrightSprite;

    void EnterGame(int _num, int _key) override;
    void PlayEvent(int _eventNum) override;
    void EndText() override;
    // Text NowEventNum, whatever the key; nothing in the game asks for it.
    const TextValue& ReturnText(int _key) const override;
    // The current text, read directly: printing must not go through the keyed
    // form above.
    const TextValue& ReturnText() const override;
    bool CanGoToNextSen(int _senNum) override;
    bool StoryDone(int _key) const override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void SelectYes() override;
    void SelectNo() override;

    void UseShovel();
    void DisableLeaf();

private:
    void ClearedSprites();
    // Sentences of the current text (not of text NowEventNum).
    int CurrentCount() const;
};
