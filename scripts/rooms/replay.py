"""Writes replay files (docs/automation.md) from player-sized steps: walk
with the stick, press the action button, steer the panel cursor, answer,
type on the pad, tap, pause. Each step starts where the previous one ended
and leaves time for the game to answer, so a walkthrough reads as a list of
what a player does:

    r = Replay()
    r.tap(640, 360, "the logo")
    r.ui("Canvas/TitlePanel/StartButton")
    r.walk(-1, 0, 1.5)
    r.action()
    r.write("tests/fixtures/replays/some_walk.txt")

Points are screen pixels from the bottom left of the 1280x720 screen."""
import pathlib

STICK = (160, 160)  # the stick's centre on screen
TILT = 60  # a finger this far from the centre holds the stick at full tilt
ACT = "GameCanvas/ActUI/ActButton"
QUIT = "EventCanvas/EventPanel/Quit"


class Replay:
    def __init__(self, start=0.5):
        self.t = start
        self.lines = []

    def _at(self, event):
        self.lines.append("%.2f %s" % (self.t, event))

    def note(self, text):
        """A comment line in the file."""
        self.lines.append("# " + text)
        return self

    def wait(self, seconds):
        self.t += seconds
        return self

    def at_least(self, t):
        """Waits until run time t (for screenshots taken at set times)."""
        self.t = max(self.t, t)
        return self

    def tap(self, x, y, note=None, finger=0, after=0.45):
        if note:
            self.note(note)
        self._at("touch %d down %d %d" % (finger, x, y))
        self.t += 0.05
        self._at("touch %d up" % finger)
        self.t += after
        return self

    def ui(self, path, finger=0, after=0.45):
        """Taps the centre of a UI object (the run stops if it is not on screen)."""
        self._at("touch %d down @%s" % (finger, path))
        self.t += 0.05
        self._at("touch %d up" % finger)
        self.t += after
        return self

    def action(self, after=0.45):
        """The action button (finger 1, as a thumb beside the stick)."""
        return self.ui(ACT, finger=1, after=after)

    def close_panel(self, after=0.45):
        return self.ui(QUIT, after=after)

    def key(self, name, after=0.3):
        self._at("key down " + name)
        self.t += 0.05
        self._at("key up " + name)
        self.t += after
        return self

    def stick(self, dx, dy, seconds, tilt=1.0, after=0.3):
        """Holds the stick toward (dx, dy) (each -1..1) for `seconds`: the
        character walks, or the panel cursor moves while a panel is open."""
        cx, cy = STICK
        reach = TILT * tilt
        norm = max(1e-6, (dx * dx + dy * dy) ** 0.5)
        x, y = cx + round(dx / norm * reach), cy + round(dy / norm * reach)
        self._at("touch 0 down %d %d" % (cx, cy))
        self.t += 0.05
        self._at("touch 0 move %d %d" % ((cx + x) // 2, (cy + y) // 2))
        self.t += 0.05
        self._at("touch 0 move %d %d" % (x, y))
        self.t += seconds
        self._at("touch 0 up")
        self.t += after
        return self

    walk = stick

    def path(self, *legs, after=0.3):
        """Several stick directions in one touch: legs of (dx, dy, seconds)."""
        cx, cy = STICK
        self._at("touch 0 down %d %d" % (cx, cy))
        self.t += 0.05
        for dx, dy, seconds in legs:
            norm = max(1e-6, (dx * dx + dy * dy) ** 0.5)
            self._at("touch 0 move %d %d" % (cx + round(dx / norm * TILT), cy + round(dy / norm * TILT)))
            self.t += seconds
        self._at("touch 0 up")
        self.t += after
        return self

    def yes(self, after=1.3):
        """The question's yes; the answer reaches the object a second later."""
        return self.key("Y", after=after)

    def no(self, after=1.3):
        return self.key("N", after=after)

    def type_code(self, digits, confirm="OverlayCanvas/PasswordUI/Pad/Confirm"):
        """Taps the pad's keys, then its confirm key."""
        for d in str(digits):
            self.ui("OverlayCanvas/PasswordUI/Pad/Key%s" % d, after=0.15)
        return self.ui(confirm, after=0.5)

    def pause(self, after=0.5):
        self._at("pause")
        self.t += after
        self._at("resume")
        self.t += 0.2
        return self

    def quit(self):
        self._at("quit")
        return self

    def text(self):
        return "\n".join(self.lines) + "\n"

    def write(self, path):
        pathlib.Path(path).write_text(self.text(), encoding="utf-8")
