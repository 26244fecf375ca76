"""A room's hints (docs/hints.md): its puzzle chain in assets/hints/<room>.json
and the words of each step in the room's text group (hint.<step>.nudge,
.direction, .answer, and hint.finished for a room whose steps are all done),
put together as the room's RoomHints object."""
import json

from rooms.parts import comp, obj
from rooms.texts import ROOT, TextError

HINTS = ROOT / "assets" / "hints"
TIERS = ("nudge", "direction", "answer")


def chain(room):
    """The step ids of a room's hint file, in its order."""
    path = HINTS / (room + ".json")
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
        return [s["id"] for s in data["steps"]]
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise TextError("%s: not a hint file (%s)" % (path.relative_to(ROOT), e))


def keys(room):
    """Every text key the room's hints need."""
    return ["hint.%s.%s" % (step, t) for step in chain(room) for t in TIERS] + ["hint.finished"]


def room_hints(room, words):
    """The scene object that gives the notebook the room's hints; `words`
    is the room's TextGroup."""
    entries = [{"step": step, **{t: list(words.label("hint.%s.%s" % (step, t))) for t in TIERS}}
               for step in chain(room)]
    return obj("Hints", [comp("RoomHints", HintFile="hints/%s.json" % room, Words=entries,
                              Finished=list(words.label("hint.finished")))])
