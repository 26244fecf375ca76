#pragma once
// The box by the wall, which holds the shovel. The first reading stores 1 at
// once; sentence 2 asks whether to take the shovel; yes prints sentence 3,
// which gives SHOVEL and hides the room's shovel (progress 2). After that the
// text shows only its first sentence. No moves it to its next text.
// Scene data: shovel (object, the shovel drawn in the room); one text with the
// question at sentence 2 and the taking at sentence 3 (at least 4 sentences).
// Pictures: 0 the box with the shovel on top, 1 the box without it (shown
// from the taking on; a room without it keeps picture 0).
// Diary: Ep1_Box, Ep1_Shovel.
#include "events/NearEvent.h"

class Ep1_BoxEvent : public NearEvent {
public:
    engine::Ref<engine::GameObject> shovel;
    bool gainShovel = false;
    bool FirstOpen = false;

    void EnterGame(int _num, int _key) override;
    bool CanGoToNextSen(int _senNum) override;
    bool StoryDone(int _key) const override;
    bool AsksAt(int _senNum) const override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;
    void StartTxt() override;
    void SelectYes() override;
    void SelectNo() override;

private:
    void TakeShovel();
    void ShowBox() const;
};
