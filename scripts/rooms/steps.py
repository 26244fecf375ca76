"""How far a held key or stick carries the child (or the panel cursor) in a
headless run, counted the way the game counts it, so that a written replay
lands exactly where it says at any walking speed.

A headless run draws a frame every 1/60 s; the engine steps its physics
every 1/50 s of game time, with a clock that runs only while the game is not
paused, so five frames of six take one physics step and every sixth takes
none. The stick's knob moves the child (or the cursor) once per physics step
by MoveSpeed x the step's length. An input event at time t is given to the
game before the first frame that starts at or after t; a press seen in frame
k is stepped from frame k + 1 on, up to and including the frame in which the
release arrives (the physics step runs before the frame reads its input).

A finger put on the stick holds it at its centre until it moves: that frame's
step goes on in the direction the child faced (a stick press alone does
that), so a stick walk starts on a frame without a physics step.

The speeds are the game's own data: the child's MoveSpeed from her template
(assets/resources/Prefabs/Player/MovePlayer.json) and the cursor's from the
interface (rooms/interface.py)."""
import functools
import json
import math
import pathlib
from fractions import Fraction

FPS = 60  # frames a second of a headless run
PHYSICS_STEP = Fraction(1, 50)  # the engine's fixed step, 0.02 s
_ROOT = pathlib.Path(__file__).resolve().parents[2]
CHARACTER = _ROOT / "assets/resources/Prefabs/Player/MovePlayer.json"

# The child's feet (her template's box collider): from the floor point she
# stands on, `FEET_OFFSET` up to their middle, `FEET_SIZE` wide and deep.
# Walking into a solid, the feet stop a hair (`SKIN`) short of it.
SKIN = 1e-3


@functools.lru_cache(maxsize=None)
def _character_component(kind):
    data = json.loads(CHARACTER.read_text(encoding="utf-8"))
    for c in data["components"]:
        if c["type"] == kind:
            return c["fields"]
    raise SystemExit("%s: no %s" % (CHARACTER, kind))


def walk_speed():
    """The child's walking speed, world units a second."""
    return float(_character_component("MovePlayer")["MoveSpeed"])


def feet():
    """The child's feet: (offset x, offset y), (width, height) from where she stands."""
    f = _character_component("BoxCollider2D")
    return tuple(f["offset"]), tuple(f["size"])


def nearest_count(x):
    """The whole number of steps nearest to x; half a step is not taken."""
    return math.floor(x + 0.5 - 1e-6)


def frame_at(t):
    """The frame an event at run time t is given to."""
    return math.ceil(t * FPS - 1e-6)


def event_time(frame):
    """A run time whose event reaches exactly this frame: half a frame before
    it, whatever the rounding of the sums that led there."""
    return (frame - 0.5) / FPS


def steps_after(engine_frames):
    """Physics steps the engine has run once it has run this many frames."""
    return math.floor(Fraction(engine_frames, FPS) / PHYSICS_STEP)


class Clock:
    """Run frames against the engine's own frames: no frame runs while the
    game is paused, so its physics clock stands still then."""

    def __init__(self):
        self.paused = 0  # run frames paused so far
        self.pause_from = None

    def pause(self, frame):
        self.pause_from = frame

    def resume(self, frame):
        self.paused += frame - self.pause_from
        self.pause_from = None

    def steps_in(self, frame):
        """Physics steps run in run frame `frame` (after the pauses so far)."""
        e = frame - self.paused
        return steps_after(e + 1) - steps_after(e)

    def release_frame(self, press, steps):
        """The frame whose release ends a press seen in frame `press` after
        exactly `steps` physics steps (the first frame that gets there)."""
        frame, done = press, 0
        while done < steps:
            frame += 1
            done += self.steps_in(frame)
        return frame

    def quiet_after(self, frame):
        """The first frame at or after `frame` whose next frame takes no step."""
        while self.steps_in(frame + 1):
            frame += 1
        return frame


def _boxes(scene, wanted, inactive=False):
    """Box colliders of a scene (assets/scenes/NAME.json) where they stand in
    the world, (left, bottom, right, top): those for which wanted(object,
    fields) holds, of active objects only unless `inactive`."""
    data = json.loads((_ROOT / "assets/scenes" / (scene + ".json")).read_text(encoding="utf-8"))
    found = []

    def walk(o, at, scale):
        if o.get("active", True) is False and not inactive:
            return
        p = o.get("position", [0, 0, 0])
        s = o.get("scale", [1, 1, 1])
        here = (at[0] + p[0] * scale[0], at[1] + p[1] * scale[1])
        sc = (scale[0] * s[0], scale[1] * s[1])
        for c in o.get("components", []):
            f = c.get("fields", {})
            if c["type"] == "BoxCollider2D" and c.get("enabled", True) and wanted(o, f):
                off, size = f.get("offset", [0, 0]), f.get("size", [1, 1])
                x, y = here[0] + off[0] * sc[0], here[1] + off[1] * sc[1]
                w, h = size[0] * abs(sc[0]) / 2, size[1] * abs(sc[1]) / 2
                found.append((x - w, y - h, x + w, y + h))
        for ch in o.get("children", []):
            walk(ch, here, sc)

    for o in data["objects"]:
        walk(o, (0.0, 0.0), (1.0, 1.0))
    return found


def solids(scene):
    """The solid boxes the child's feet stop at: every box collider of an
    active object that is not a trigger."""
    return _boxes(scene, lambda o, f: not f.get("isTrigger", False))


def doors(scene):
    """The doors' triggers (objects that change the scene): walking into
    one stops the child there and opens the door (once it is there at all)."""
    return _boxes(scene, lambda o, f: f.get("isTrigger", False) and
                  any(c["type"] == "TestMoveScene" for c in o.get("components", [])), inactive=True)


def _overlap(a, b, hair=1e-4):
    """The boxes overlap by more than a hair (feet stopped at a solid touch it)."""
    return a[0] + hair < b[2] and b[0] + hair < a[2] and a[1] + hair < b[3] and b[1] + hair < a[3]


class Room:
    """What a walk in one scene meets: its solids and its doors."""

    def __init__(self, scene):
        self.scene = scene
        self.solids = solids(scene)
        self.doors = doors(scene)

    def leg(self, pos, axis, sign, steps, step):
        """Where a walk of `steps` steps from `pos` along the axis ends, and
        after how many steps: at the first that touches a door's trigger, or
        at a solid (a hair short of it) when she walks into one. A solid
        whose corner is near enough for the game to slide her round it is a
        fault of the walk as written: it says so."""
        start = feet_box(pos)
        at = list(pos)
        for k in range(1, steps + 1):
            ahead = list(at)
            ahead[axis] += sign * step
            box = feet_box(ahead)
            hit = [b for b in self.solids if _overlap(box, b) and not _overlap(start, b)]
            if hit:
                stop = walk_until_solid(at, axis, sign * step, hit)
                self._no_slide(stop, axis, sign, hit)
                return k, stop
            at = ahead
            for d in self.doors:
                if _overlap(start, d):
                    continue
                if _overlap(box, d, hair=-1e-4) and not _overlap(box, d, hair=1e-4):
                    raise ValueError("%s: a walk %s steps onto the very edge of a door's trigger at (%.2f, %.2f), "
                                     "where the game's rounding decides whether it opens: walk it from elsewhere"
                                     % (self.scene, "xy"[axis] + "-+"[sign > 0], at[0], at[1]))
                if _overlap(box, d):
                    return k, at
        return steps, at

    def _no_slide(self, at, axis, sign, hit):
        """The game slides feet stopped at a solid round its corner when the
        way past is less than this far to one side."""
        reach, feel = 0.3, 0.02
        for side in (1, -1):
            for off in (feel * i for i in range(1, int(reach / feel + 1e-6) + 1)):
                moved = list(at)
                moved[1 - axis] += side * off
                ahead = list(moved)
                ahead[axis] += sign * feel
                box = feet_box(ahead)
                if not any(_overlap(box, b) for b in self.solids):
                    raise ValueError("%s: a walk %s stops at a solid at (%.2f, %.2f), and the game would slide "
                                     "her round its corner" % (self.scene, "xy"[axis] + "-+"[sign > 0], at[0], at[1]))


def feet_box(pos):
    (ox, oy), (w, h) = feet()
    return (pos[0] + ox - w / 2, pos[1] + oy - h / 2, pos[0] + ox + w / 2, pos[1] + oy + h / 2)


def walk_until_solid(pos, axis, distance, boxes):
    """Where the child gets walking `distance` (signed) along axis 0 (x) or 1
    (y) from `pos`: the whole way, or up to a hair short of the first solid
    her feet meet."""
    f = feet_box(pos)
    lo, hi = (f[0], f[2]) if axis == 0 else (f[1], f[3])
    a_lo, a_hi = (f[1], f[3]) if axis == 0 else (f[0], f[2])  # the feet across the way
    reach = distance
    for b in boxes:
        b_lo, b_hi = (b[0], b[2]) if axis == 0 else (b[1], b[3])
        c_lo, c_hi = (b[1], b[3]) if axis == 0 else (b[0], b[2])
        if c_hi <= a_lo or a_hi <= c_lo:
            continue  # beside the way
        if distance > 0 and b_lo >= hi - 1e-9:
            reach = min(reach, b_lo - hi - SKIN)
        elif distance < 0 and b_hi <= lo + 1e-9:
            reach = max(reach, b_hi - lo + SKIN)
    out = list(pos)
    out[axis] += reach
    return out
