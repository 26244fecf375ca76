#pragma once
// The root of the event interface: wires the panel, the event starter and the
// panel cursor to the scene's event manager when the scene starts.
#include "base/GameFramework.h"

class CursorMove;
class EventPanel;
class StartEvent;

class EventUI : public GameFramework {
public:
    static inline engine::Ref<EventUI> Instance;

    engine::Ref<CursorMove> MyCursor;
    engine::Ref<EventPanel> myPanel;
    engine::Ref<StartEvent> _startEvent;

    void Awake() override { Instance = this; }
    void Initialize();
};
