"""A walk through a room, on top of the replay writer: the child walks along
the room's axes with the desktop arrows to a point given in world units,
the panel cursor is steered onto a touch spot given in picture pixels, a
text is read sentence by sentence, and the screenshots a walkthrough wants
are collected with their times. Walking keeps track of where the child
stands, so a walk is written as the places a player goes:

    w = Walk(start=(-4.8, -1.3))
    w.walk(y=0.15)
    w.open()
    w.spot(0, 28)
    w.read("s", "s", "end", started=True)
    w.shot("book")

Speeds are the game's: the child's MoveSpeed, and the cursor's MoveSpeed in
world units, which the camera draws at 16 pixels of the 320 x 180 panel
canvas each; a key held is counted in the game's physics steps
(rooms/steps.py), so each walk is a whole number of them."""
from rooms import steps as game
from rooms.interface import CURSOR_SPEED
from rooms.replay import Replay

CURSOR_STEP = CURSOR_SPEED * 16 * float(game.PHYSICS_STEP)  # panel pixels a physics step
PICTURE_Y = 20  # the panel picture's centre above the panel's centre
CURSOR_TIP = (-1, 4)  # the cursor's touch area from its centre
GAP = 0.12  # between two presses: a sentence still prints after it


class Walk(Replay):
    # A walk that checks each step (the whole game's) pauses after it.
    check_steps = False

    def __init__(self, title="", start=(0.0, 0.0), t=0.5):
        super().__init__(t)
        for line in title.strip().splitlines():
            self.note(line)
        self.pos = list(start)
        self.cursor = [0.0, 0.0]  # the panel cursor from the panel's centre, canvas pixels
        self.shots = []

    def _hold(self, key, steps, after):
        """The key held for exactly `steps` physics steps."""
        down = self._frame()
        self._at("key down " + key)
        self._to_frame(self.clock.release_frame(down, steps))
        self._at("key up " + key)
        self.t += after

    def step_done(self, step, keys, **done):
        """A step upstairs is over: in a walk that checks its steps, a pause
        whose saves must hold what it did (the progress of the named objects)."""
        if self.check_steps:
            self.checked_pause(step, done, episode=1, keys=keys)
        return self

    def overlay_text(self, on):
        """A full-screen text is up (the arrival, the closing text): a press
        or a tap on it moves it on."""
        del on
        return self

    def light_plays(self, on):
        """The ceiling light's text plays over the panel (only a press or a
        tap on its glow moves it on)."""
        del on
        return self

    def press(self, key, after=GAP):
        return self.key(key, after=after)

    def shot(self, name, delay=0.0):
        """A screenshot just before the next step's input (or `delay` seconds
        from then): input given at the time of a screenshot is already on it."""
        self.shots.append((round(self.t - 0.05 + delay, 3), name))
        return self

    # ---- the child
    def walk(self, x=None, y=None, first="x"):
        """Walks along x, then y (or y first) to the point."""
        for axis in (first, "y" if first == "x" else "x"):
            target = x if axis == "x" else y
            if target is None:
                continue
            i = 0 if axis == "x" else 1
            d = target - self.pos[i]
            n = self.steps_for(d)
            if not n:
                continue
            key = ("Right" if d > 0 else "Left") if axis == "x" else ("Up" if d > 0 else "Down")
            n, end = self.leg(i, 1 if d > 0 else -1, n)
            self._hold(key, n, 0.1)
            self.pos = end
            self.walked()
        return self

    # ---- the panel
    def open(self, after=0.4):
        """The action button at the selected object: its panel opens."""
        self.press("Space", after)
        self.cursor = [0.0, 0.0]
        return self

    def close(self, after=0.4):
        self.press("Escape", after)
        self.cursor = [0.0, 0.0]
        return self

    def spot(self, x, y, first="y"):
        """Steers the cursor onto the spot at (x, y) from the picture's centre;
        its text starts printing as the cursor touches it."""
        tx, ty = x - CURSOR_TIP[0], y + PICTURE_Y - CURSOR_TIP[1]
        for axis in (first, "x" if first == "y" else "y"):
            i = 0 if axis == "x" else 1
            d = (tx if axis == "x" else ty) - self.cursor[i]
            n = game.nearest_count(abs(d) / CURSOR_STEP)
            if not n:
                continue
            key = ("Right" if d > 0 else "Left") if axis == "x" else ("Up" if d > 0 else "Down")
            self._hold(key, n, 0.05)
            self.cursor[i] += (1 if d > 0 else -1) * n * CURSOR_STEP
        self.t += GAP
        return self

    def read(self, *steps, started=False):
        """Reads a text with the action key. Steps: "s" a sentence (a press
        starts it, the next shows it whole), "y"/"n" the question shows at
        this press and is answered, and a second later the next sentence
        starts (shown whole by one more press), "end" the press after the
        last sentence closes the text box. `started`: the first sentence is
        already printing (a spot was just touched)."""
        for k, step in enumerate(steps):
            if step == "s":
                if not (k == 0 and started):
                    self.press("Space")
                self.press("Space")
            elif step in ("y", "n"):
                self.press("Space", 0.3)
                self.press(step.upper(), 1.25)
                self.press("Space")
            elif step == "end":
                self.press("Space", 0.3)
            else:
                raise ValueError("unknown reading step %r" % step)
        return self

    def shots_text(self):
        return "".join("%.3f %s\n" % s for s in self.shots)
