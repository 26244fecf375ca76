#pragma once
// The guest table with the locked diary and the calendar. Its panel opens on
// an overview (picture 7, text 8) with two change spots, the diary at
// DiaryPos and the calendar at CalenderPos; they, or a tap on a scene object
// marked with Ep1_CheckType (key 0 diary, 1 calendar), open a view.
// - Calendar view (picture 1, spots 0 to 5 from layout entries 2 to 7): each
//   advance on a date (texts 3 to 7) adds it to the figure drawn by the line
//   renderer, and so does a finger's tap on a date (its text shows at the
//   same time); each date joined is ringed (joinMarks). Advancing again on
//   the date just joined changes nothing. The dates must be walked along the
//   chain 3-5-6-4-7-3 and closed
//   on the first one (six entries); that solves the hint, after which the
//   calendar's texts 1 and 2 read in full from their sentence 1, and a date's
//   text reads on to its end (sentence 1 when it opens) and closes. A wrong date
//   erases an unfinished figure; the closed star stays drawn for good (also
//   after a restart), and only over the calendar's picture.
// - Diary view (picture 0, spots 0 and 1 from layout entries 0 and 1): locked,
//   the first advance opens the password pad; the code (checked as typed,
//   so a leading zero matters) unlocks it and relates the second clue to the
//   paper. Progress: 1 star closed, 2 diary unlocked, 3 both; it never goes
//   back. Open, text 1 prints its pages over pictures 2 to 6.
// Scene data: DiaryPos, CalenderPos (2D, the change spots in picture 7),
// UpScale (int, 50, their collider side), checkValue (string, the diary's
// code), MyLineRender (line renderer, its object inactive in the room),
// linePoints (3D points, entry k - 3 for date k), paperEvent (Ep1_PaperEvent).
// Layout entries 0 and 1: the diary and calendar spots (keys 0 and 1, printing
// texts 0 and 1 in the diary view); 2 to 7: the calendar's six spots (five
// dates with keys 3 to 7, one calendar spot printing text 1 or 2). Pictures:
// 0 diary view, 1 calendar view, 2 open diary, 3 to 6 pages, 7 overview.
// Texts: 0 locked diary (at least 1 sentence; the pad opens at its first
// advance), 1 the pages (at least 12 sentences; pictures at 3, 6, 8, 11), 2
// the calendar, 3 to 7 the dates (2 sentences: sentence 1 shows once the hint
// is solved), 8 the overview. Diary: Ep1_Calender, Ep1_Diary.
#include <string>
#include <vector>

#include "events/NearEvent.h"

namespace engine {
class LineRenderer;
}
class Ep1_PaperEvent;

class Ep1_GuestTableEvent : public NearEvent {
public:
    // The panel lays out the overview's and the views' first six spots; the
    // table shows the calendar's days itself.
    static constexpr size_t kPanelSpots = 6;
    Ep1_GuestTableEvent() { panelLaysOut = kPanelSpots; }

    engine::Ref<engine::GameObject> passwordUI;
    bool openDiary = false;
    int openKey = 0;
    engine::Vector2 DiaryPos{};
    engine::Vector2 CalenderPos{};
    int UpScale = 50;
    bool solveHint = false;
    std::vector<int> enterKey;
    int beforeKey = 0;
    int nowValue = 0;
    std::string checkValue;
    int checkMissCount = 0;
    engine::Ref<engine::LineRenderer> MyLineRender;
    std::vector<engine::Vector3> linePoints;
    // One ring a date, drawn round each date as it joins the figure (the
    // first joined has ring 0); they show and go with the figure.
    std::vector<engine::Ref<engine::LineRenderer>> joinMarks;
    engine::Ref<Ep1_PaperEvent> paperEvent;

    void EnterGame(int _num, int _key) override;
    void SpotTapped(int _key) override;
    void UnDetectEvent() override;
    void EscapeText() override;
    void EndText() override;
    bool CanGoToNextSen(int _senNum) override;
    void OpenEvent() override;
    void OpenEvent(int _key) override;
    void CheckKey() override;
    void StartTxt() override;
    void LateUpdate() override;

    void OpenPassWord();
    void DrawLine(int _key);
    void lineValue(int _key);
    void OpenHint();

    // Whether the figure may go from date `from` to date `to`.
    static bool Neighbours(int from, int to);

private:
    void LayOut(int spot, int entry);
    void EraseFigure();
    bool DiaryGate(int s);
    // The finished star, through the dates 3-5-6-4-7-3.
    void DrawStar();
    // The figure shows exactly while this table's calendar is on the panel.
    bool CalendarOnShow() const;
    void SyncFigure();
    // Ring i round the date joined i-th; none past the dates joined so far.
    void MarkJoined();
    // 1 the star closed, 2 the diary unlocked, 3 both.
    int Milestone() const;
    void StoreMilestone();
};
