#pragma once
// The pair of photos on the wall, browsed with the panel's left and right
// buttons. Opening the panel shows the left photo and records Ep1_LeftPhoto;
// browsing right shows the right photo and records Ep1_RightPhoto. Each browse
// closes a text box that was showing. No progress is stored.
// Scene data: multiView on, two pictures (0 left, 1 right). Spots 0 and 1 on
// the left photo (text 0), spot 2 on the right photo (text 2). Diary:
// Ep1_LeftPhoto, Ep1_RightPhoto.
#include "events/NearEvent.h"

class Ep1_PhotoEvent : public NearEvent {
public:
    void ChangeLeftRight(bool isLeft) override;
    void EndText() override;
    void OpenEvent() override;
    using NearEvent::OpenEvent;

    void ViewLeftPhoto();
    void ViewRightPhoto();

private:
    void CurrentSpot(int k);
};
