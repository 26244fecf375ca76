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

Points are screen pixels from the bottom left of the 1280x720 screen.

Walking and steering are counted in the game's physics steps (rooms/steps.py):
every event lands on a known frame, a walk is a whole number of steps at the
child's own speed, and the writer knows where she stops to the last step. A
"# walked X Y" line after each walk says where that is; the walkthrough
tests hold the game's "walk stopped at" lines to them."""
import pathlib

from rooms import steps as game
from rooms.interface import CURSOR_SPEED, stick_on_screen

STICK = stick_on_screen()  # the stick's centre on screen in the rooms
TILT = 60  # a finger this far from the centre holds the stick at full tilt
ACT = "GameCanvas/ActUI/ActButton"
QUIT = "EventCanvas/EventPanel/Quit"


class Replay:
    stick_at = STICK  # where the stick's centre is on screen (the test room has its own)

    def __init__(self, start=0.5):
        self.t = start
        self.lines = []
        self.pos = [0.0, 0.0]
        self.cursor = (640, 360)
        self.shots = []  # (time, name): where a walkthrough takes its screenshots
        self.clock = game.Clock()
        self.speed = game.walk_speed()
        self.room = None  # the scene walked in (enter), for its solids and doors
        # What the steps so far have done ("key=progress" downstairs,
        # "key:progress" upstairs, as the saves hold them), and the checks.
        self.progress = {}
        self.checks = []

    def enter(self, scene):
        """The child is in this scene now (its name in assets/scenes)."""
        self.room = game.Room(scene)
        return self

    def leg(self, axis, sign, steps):
        """The steps a walk along the axis takes in the room (a door or a
        solid stops it), and where it ends."""
        if self.room:
            return self.room.leg(self.pos, axis, sign, steps, self.step)
        end = list(self.pos)
        end[axis] += sign * steps * self.step
        return steps, end

    def _at(self, event):
        """The event on the frame that time t reaches, at half a frame before
        it: whatever the rounding of the sums before, it meets that frame."""
        self.lines.append("%.4f %s" % (game.event_time(game.frame_at(self.t)), event))

    def _frame(self):
        return game.frame_at(self.t)

    def _to_frame(self, frame):
        """Run time moves on to the start of that frame."""
        self.t = frame / game.FPS

    @property
    def step(self):
        """How far the child walks in one physics step."""
        return self.speed * float(game.PHYSICS_STEP)

    def steps_for(self, distance):
        return game.nearest_count(abs(distance) / self.step)

    def walked(self):
        """Says in the file where the child stands now, to the step."""
        self.lines.append("# walked %.2f %.2f" % tuple(self.pos))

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

    def stick(self, dx, dy, steps, tilt=1.0, after=0.3):
        """Holds the stick toward (dx, dy) (each -1..1) for exactly `steps`
        physics steps: the character walks, or the panel cursor moves while a
        panel is open. The finger lands on the stick's centre in a frame whose
        next one takes no step, and moves off it in that next frame, so no
        step goes the way the child faced before."""
        cx, cy = self.stick_at
        reach = TILT * tilt
        norm = max(1e-6, (dx * dx + dy * dy) ** 0.5)
        x, y = cx + round(dx / norm * reach), cy + round(dy / norm * reach)
        down = self.clock.quiet_after(self._frame())
        self._to_frame(down)
        self._at("touch 0 down %d %d" % (cx, cy))
        self._to_frame(down + 1)
        self._at("touch 0 move %d %d" % ((cx + x) // 2, (cy + y) // 2))
        self._to_frame(down + 2)
        self._at("touch 0 move %d %d" % (x, y))
        self._to_frame(self.clock.release_frame(down + 1, steps))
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
        self.clock.pause(self._frame())
        self.t += after
        self._at("resume")
        self.clock.resume(self._frame())
        self.t += 0.2
        return self

    def checked_pause(self, step, done=None, episode=0, keys=None):
        """A pause after a step, whose saves must hold what every step so far
        has done: `done` the progress of the objects this step works on, by
        name (`keys` their progress keys), in episode 0 (downstairs) or 1."""
        for name, value in (done or {}).items():
            self.progress["%d%s" % (keys[name], "=:"[episode])] = value
        tokens = " ".join("%s%d" % kv for kv in self.progress.items())
        self.note("pause %.2f after %s" % (self.t, step))
        self.checks.append((round(self.t + 0.25, 2), step, tokens))
        return self.pause()

    def checks_text(self):
        """The "# check T STEP key=progress ..." lines the walkthrough tests read."""
        return "".join("# check %.2f %s %s\n" % c for c in self.checks if c[2])

    def quit(self):
        self._at("quit")
        return self

    # ---- the child and the panel cursor, tracked where the game puts them

    # The panel cursor's step in screen pixels: its MoveSpeed (world units a
    # second) drawn at 16 pixels of the 320 x 180 canvas a unit, 4 screen
    # pixels each on a 1280 x 720 screen.
    CURSOR_STEP = CURSOR_SPEED * float(game.PHYSICS_STEP) * 16 * 4

    def place(self, x, y):
        """Where the child stands now (world units)."""
        self.pos = [x, y]
        return self

    def walk_to(self, *points):
        """Walks through the points in turn, each leg along one axis (the
        child walks in four directions): first across, then up or down; each
        leg a whole number of steps, the nearest to the point."""
        for x, y in points:
            for i, target in ((0, x), (1, y)):
                n = self.steps_for(target - self.pos[i])
                if not n:
                    continue
                sign = 1 if target > self.pos[i] else -1
                n, end = self.leg(i, sign, n)
                self.stick(sign if i == 0 else 0, sign if i == 1 else 0, n, after=0.15)
                self.pos = end
                self.walked()
        return self

    def open_panel(self, cursor=(640, 360), after=1.0):
        """The action button on the selected object; the cursor starts at the
        middle of the screen (screen pixels from the top left)."""
        self.cursor = cursor
        return self.action(after=after)

    def cursor_to(self, x, y, after=0.4):
        """Steers the cursor's fingertip to screen pixel (x, y) from the top
        left (a picture point p is (320 + 4 px, 76 + 4 py)), across then up or down."""
        cursor = list(self.cursor)
        for i, (d, (dx, dy)) in enumerate(((x - cursor[0], (1, 0)), (y - cursor[1], (0, -1)))):
            n = game.nearest_count(abs(d) / self.CURSOR_STEP)
            if not n:
                continue
            sign = 1 if d > 0 else -1
            self.stick(dx * sign, dy * sign, n, after=0.1)
            cursor[i] += sign * n * self.CURSOR_STEP
        self.cursor = tuple(cursor)
        self.t += after
        return self

    def to_spot(self, px, py, after=0.6):
        """The cursor onto a point of the event picture (its pixels from the top left)."""
        # The hand is drawn around the cursor; its fingertip is 4 pixels left and 16 up.
        return self.cursor_to(324 + 4 * px, 92 + 4 * py, after=after)

    def touch_spot(self, px, py):
        """The cursor off whatever spot it started on, then onto the spot at
        picture point (px, py): the spot's text starts printing (unless the spot
        is already the current one: touching it again prints nothing, the
        action button does)."""
        self.to_spot(6, 94, after=0.2)
        return self.to_spot(px, py, after=0.1)

    def pad_shown(self):
        """The number pad has come up (a walk by touch tries its cancel key here)."""
        return self

    def text(self):
        return "\n".join(self.lines) + "\n"

    def write(self, path):
        pathlib.Path(path).write_text(self.text(), encoding="utf-8")

    def write_walk(self, path, head=()):
        """A written walk: its comment lines `head`, its screenshot and check lines, then the events."""
        lines = list(head) + ["# screenshot %.2f %s" % s for s in self.shots]
        text = "".join(line + "\n" for line in lines) + self.checks_text() + self.text()
        pathlib.Path(path).write_text(text, encoding="utf-8")
