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

from rooms.interface import stick_on_screen

STICK = stick_on_screen()  # the stick's centre on screen in the rooms
TILT = 60  # a finger this far from the centre holds the stick at full tilt
ACT = "GameCanvas/ActUI/ActButton"
QUIT = "EventCanvas/EventPanel/Quit"


class Replay:
    def __init__(self, start=0.5):
        self.t = start
        self.lines = []
        self.pos = (0.0, 0.0)
        self.cursor = (640, 360)
        self.shots = []  # (time, name): where a walkthrough takes its screenshots

    def _at(self, event):
        self.lines.append("%.2f %s" % (self.t, event))

    def note(self, text):
        """A comment line in the file."""
        self.lines.append("# " + text)
        return self

    def shot(self, name, delay=0.3):
        """Marks a screenshot a moment from now."""
        self.shots.append((round(self.t + delay, 2), name))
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

    def yes(self, after=1.25):
        """Taps the question's yes; the answer reaches the object a second later."""
        return self.ui("EventCanvas/EventPanel/Question/Yes", after=after)

    def no(self, after=1.25):
        return self.ui("EventCanvas/EventPanel/Question/No", after=after)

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

    # ---- the child and the panel cursor, tracked where the game puts them

    SPEED = 2.0  # the child's walking speed, world units a second
    # The panel cursor at full tilt: its MoveSpeed (2.5 world units a second), drawn at
    # 16 pixels of the 320 x 180 canvas a unit, 4 screen pixels each on a 1280 x 720 screen.
    CURSOR = 2.5 * 16 * 4

    def place(self, x, y):
        """Where the child stands now (world units)."""
        self.pos = (x, y)
        return self

    def walk_to(self, *points):
        """Walks through the points in turn, each leg along one axis (the
        child walks in four directions): first across, then up or down."""
        for x, y in points:
            px, py = self.pos
            if abs(x - px) > 1e-3:
                self.stick(1 if x > px else -1, 0, abs(x - px) / self.SPEED - 0.05, after=0.15)
            if abs(y - py) > 1e-3:
                self.stick(0, 1 if y > py else -1, abs(y - py) / self.SPEED - 0.05, after=0.15)
            self.pos = (x, y)
        return self

    def open_panel(self, cursor=(640, 360), after=1.0):
        """The action button on the selected object; the cursor starts at the
        middle of the screen (screen pixels from the top left)."""
        self.cursor = cursor
        return self.action(after=after)

    def cursor_to(self, x, y, after=0.4):
        """Steers the cursor's fingertip to screen pixel (x, y) from the top
        left (a picture point p is (320 + 4 px, 76 + 4 py)), across then up or down."""
        cx, cy = self.cursor
        for d, (dx, dy) in ((x - cx, (1, 0)), (y - cy, (0, -1))):
            if abs(d) < 4:
                continue
            sign = 1 if d > 0 else -1
            self.stick(dx * sign, dy * sign, abs(d) / self.CURSOR - 0.025, after=0.1)
        self.cursor = (x, y)
        self.t += after
        return self

    def to_spot(self, px, py, after=0.6):
        """The cursor onto a point of the event picture (its pixels from the top left)."""
        # The hand is drawn around the cursor; its fingertip is 4 pixels left and 16 up.
        return self.cursor_to(324 + 4 * px, 92 + 4 * py, after=after)

    def text(self):
        return "\n".join(self.lines) + "\n"

    def write(self, path):
        pathlib.Path(path).write_text(self.text(), encoding="utf-8")
