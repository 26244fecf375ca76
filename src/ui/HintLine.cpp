/*
 * Shows one of three short lines and hides it when its countdown runs out. Tell finds the scene's
 * instance and passes the reason to Say, which sets the text, shows the object and starts the
 * countdown that Update runs down. The reason is remembered so that a language change can rewrite
 * the line on show.
 */
#include "ui/HintLine.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/ui/Text.h"
#include "text/TextMgr.h"

ENGINE_REGISTER(HintLine, GameFramework,
                .Field("Line", &HintLine::Line)
                    .Field("MyText", &HintLine::MyText)
                    .Field("NothingNear", &HintLine::NothingNear)
                    .Field("AnswerFirst", &HintLine::AnswerFirst)
                    .Field("TouchSpot", &HintLine::TouchSpot)
                    .Field("ShowSeconds", &HintLine::ShowSeconds))

void HintLine::Awake() {
    Instance = this;
    if (Line) Line->SetActive(false);
}

void HintLine::Update() {
    // Zero or less means no countdown is running, so the line is hidden once rather than every
    // frame.
    if (left_ <= 0) return;
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0 && Line) Line->SetActive(false);
}

void HintLine::OnEnable() {
    TextMgr::AddChangeLan(this, [this](LanguageType) {
        if (Showing()) ShowText();
    });
}

void HintLine::OnDisable() {
    TextMgr::RemoveChangeLan(this);
}

void HintLine::OnDestroy() {
    TextMgr::RemoveAllChangeLan(this);
}

bool HintLine::ShowText() {
    // Anything other than the first two reasons falls to TouchSpot.
    const std::vector<std::string>& texts = shown_ == Why::NOTHING_NEAR   ? NothingNear
                                            : shown_ == Why::ANSWER_FIRST ? AnswerFirst
                                                                          : TouchSpot;
    static const std::string none;
    // A language without its own text falls back to the first entry; an empty list gives an empty
    // string.
    const std::string& text = TextMgr::InLanguage(texts, texts.empty() ? none : texts.front());
    if (text.empty()) return false;
    if (MyText) MyText->text = text;
    return true;
}

void HintLine::Say(Why why) {
    shown_ = why;
    // With no text to show, neither the object nor the countdown is touched.
    if (!ShowText()) return;
    if (Line) Line->SetActive(true);
    // Replaces the remaining time: a second line after 2 of 2.5 seconds gets the full 2.5 again.
    left_ = ShowSeconds;
}

void HintLine::Tell(Why why) {
    if (HintLine* line = Instance.Get()) line->Say(why);
}

bool HintLine::Showing() const {
    return Line && Line->activeSelf();
}
