#pragma once
// The diary: one entry per discovery, veiled until the player finds it; a
// notice mark tells of new entries until the diary is opened.
#include <string>
#include <vector>

#include "base/GameFramework.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DiaryChild : public GameFramework {
public:
    engine::Ref<engine::Image> MyImg;
    engine::Ref<engine::Image> MyBackImg;
    // The explanation: `MyTxts` and the entry's title `MyNames` in the five
    // languages; `MyTxt` when the current language has no explanation.
    std::string MyTxt;
    std::vector<std::string> MyTxts;
    std::vector<std::string> MyNames;
    bool isOpen = false;

    // What the explanation view shows: the title on its own line, then the
    // text, "$" a line break.
    std::string DisplayText() const;

    // The entry's button: opens the explanation of a known entry.
    void Click();
    void OpenItem();
};

class DiaryUI : public GameFramework {
public:
    static inline engine::Ref<DiaryUI> Instance;

    std::vector<engine::Ref<DiaryChild>> MyImgs;
    engine::Ref<engine::Image> NoticeImg;

    void Awake() override;
    void Initialize();
    // Restores the known entries from the saved flags, without a notice.
    void EnterGame();
    void LoadObject(int _e);
    void KnowObject(DiaryType _type);
    void ChangeActive();
    void CloseActive();
    void Open();

    engine::Color setColorForTests() const { return setColor; }
    bool loadEnd() const { return LoadEnd; }

private:
    DiaryChild* Entry(int index) const;
    engine::Color setColor{};
    bool LoadEnd = false;
};

class ExplainUI : public GameFramework {
public:
    static inline engine::Ref<ExplainUI> Instance;

    engine::Ref<engine::GameObject> DiaryPanel;
    engine::Ref<engine::Image> MyImg;
    engine::Ref<engine::Text> MyTxt;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OpenExplain(const std::string& _txt, const engine::Sprite& _sprite);
    // The entry's explanation, which then follows a language switch.
    void OpenExplain(DiaryChild& _entry, const engine::Sprite& _sprite);
    void QuitExplain();

private:
    engine::Ref<DiaryChild> shown_;
};

// Publishes itself; keeps a list nothing reads.
class GameRecorder : public GameFramework {
public:
    static inline engine::Ref<GameRecorder> Instance;
    std::vector<bool> knowThings;
    void Awake() override { Instance = this; }
    void Initialize() {}
};
