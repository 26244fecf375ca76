"""Where things are on the screen, for replays played by touch alone: the
room's objects as the game hit-tests a tap (their colliders and the pictures
of their sprites), the camera that shows the room, and the on-screen
controls a tap must miss. All of it is read from the scene data
(assets/scenes/NAME.json) and the generated sprites' sizes.

Screen points are pixels from the bottom left of the 1280 x 720 screen, as
replays give touches; the camera draws 16 art pixels to a unit, 4 screen
pixels each."""
import json
import pathlib
import struct

from rooms.interface import ROOM_CONTROLS, stick_on_screen

_ROOT = pathlib.Path(__file__).resolve().parents[2]
SCREEN = (1280, 720)
UNIT = 64  # screen pixels a world unit at 1280 x 720
VIEW_HALF = (SCREEN[0] / UNIT / 2, SCREEN[1] / UNIT / 2)
CANVAS_SCALE = 4


def picture_point(px, py):
    """A point of the panel's picture (its pixels from the top left) on the
    screen: the picture's 160 x 100 pixels from (320, 76) down from the
    screen's top left, 4 screen pixels each."""
    return 320 + CANVAS_SCALE * px, SCREEN[1] - (76 + CANVAS_SCALE * py)


def _sprite_rect(name, at, scale):
    """The world rectangle (left, bottom, right, top) a sprite covers."""
    base = _ROOT / "assets/generated/sprites" / name
    png = base.with_suffix(".png").read_bytes()
    w, h = struct.unpack(">II", png[16:24])  # the PNG's header holds its size
    side = base.with_suffix(".json")  # without one, the engine's defaults
    meta = json.loads(side.read_text(encoding="utf-8")) if side.exists() else {}
    ppu = meta.get("pixelsPerUnit", 16)
    px, py = meta.get("pivot", [0.5, 0.5])
    ww, hh = w / ppu * abs(scale[0]), h / ppu * abs(scale[1])
    return (at[0] - px * ww, at[1] - py * hh, at[0] + (1 - px) * ww, at[1] + (1 - py) * hh)


def _inside(p, r):
    return r[0] <= p[0] <= r[2] and r[1] <= p[1] <= r[3]


class Thing:
    """An object the event manager knows: its reach (its triggers, where the
    child's feet select it) and what a tap lands on (its colliders and the
    pictures of its sprites)."""

    def __init__(self, name):
        self.name = name
        self.reach = None
        self.areas = []
        self.pictures = []

    def centre(self):
        r = self.reach
        return ((r[0] + r[2]) / 2, (r[1] + r[3]) / 2)


class Screen:
    def __init__(self, scene, classes):
        """`classes`: the room's object scripts, in the event manager's order."""
        data = json.loads((_ROOT / "assets/scenes" / (scene + ".json")).read_text(encoding="utf-8"))
        self.scene = scene
        self.things = []
        self.camera = None
        for o in data["objects"]:
            self._walk(o, (0.0, 0.0), (1.0, 1.0), set(classes), None, True)
        if self.camera is None:
            raise ValueError("%s: no follow camera with bounds" % scene)

    def _walk(self, o, at, scale, classes, thing, active):
        p, s = o.get("position", [0, 0, 0]), o.get("scale", [1, 1, 1])
        here = (at[0] + p[0] * scale[0], at[1] + p[1] * scale[1])
        sc = (scale[0] * s[0], scale[1] * s[1])
        active = active and o.get("active", True) is not False
        kinds = {c["type"]: c.get("fields", {}) for c in o.get("components", [])}
        if "FollowCamera" in kinds and kinds["FollowCamera"].get("boundsSize"):
            self.camera = self._fixed_camera(kinds["FollowCamera"])
        own = classes & set(kinds)
        if own:
            thing = Thing(o["name"])
            thing.active = active
            self.things.append(thing)
            for c in o["components"]:
                f = c.get("fields", {})
                if c["type"] == "BoxCollider2D":
                    off, size = f.get("offset", [0, 0]), f.get("size", [1, 1])
                    x, y = here[0] + off[0] * sc[0], here[1] + off[1] * sc[1]
                    w, h = size[0] * abs(sc[0]) / 2, size[1] * abs(sc[1]) / 2
                    box = (x - w, y - h, x + w, y + h)
                    thing.areas.append(box)
                    if f.get("isTrigger"):
                        r = thing.reach
                        thing.reach = box if r is None else (min(r[0], box[0]), min(r[1], box[1]),
                                                             max(r[2], box[2]), max(r[3], box[3]))
        # Neither its highlight nor a lamp's glow (light round it) takes a tap.
        if thing is not None and active and o["name"] not in ("Highlight", "Glow"):
            f = kinds.get("SpriteRenderer")
            if f and f.get("sprite"):
                rect = _sprite_rect(f["sprite"], here, sc)
                thing.areas.append(rect)
                thing.pictures.append(rect)
        for ch in o.get("children", []):
            self._walk(ch, here, sc, classes, thing, active)

    @staticmethod
    def _fixed_camera(f):
        """The camera's place: the rooms' views are wider and higher than the
        room, so the follow camera holds the bounds' centre wherever the child is."""
        centre, size = f["boundsCenter"], f["boundsSize"]
        for axis in (0, 1):
            if size[axis] > 2 * VIEW_HALF[axis] + 1e-6:
                raise ValueError("the camera follows the child here: the room is bigger than the view")
        return tuple(centre)

    def to_screen(self, x, y):
        cx, cy = self.camera
        return (round(SCREEN[0] / 2 + (x - cx) * UNIT), round(SCREEN[1] / 2 + (y - cy) * UNIT))

    def to_world(self, sx, sy):
        cx, cy = self.camera
        return (cx + (sx - SCREEN[0] / 2) / UNIT, cy + (sy - SCREEN[1] / 2) / UNIT)

    def thing(self, name):
        for t in self.things:
            if t.name == name:
                return t
        raise KeyError("%s: no object %s" % (self.scene, name))

    def at(self, pos):
        """The object whose reach the child's feet meet standing there, if any."""
        from rooms.steps import feet_box
        f = feet_box(pos)
        for t in self.things:
            r = t.reach
            if r and f[0] < r[2] and r[0] < f[2] and f[1] < r[3] and r[1] < f[3]:
                return t
        return None

    @staticmethod
    def _under_controls(p):
        """A screen point under the stick, the action button or the upper bar."""
        stick = stick_on_screen()
        act = (SCREEN[0] + ROOM_CONTROLS[1][0] * CANVAS_SCALE, ROOM_CONTROLS[1][1] * CANVAS_SCALE)
        near = lambda c, r: abs(p[0] - c[0]) <= r and abs(p[1] - c[1]) <= r
        return near(stick, 110) or near(act, 80) or (p[0] > SCREEN[0] - 380 and p[1] > SCREEN[1] - 110)

    def tap_point(self, name):
        """A screen point on the object's picture that the game's tap test
        gives to it: inside its largest picture, in none of the objects
        before it (the first hit wins), clear of the controls, as near the
        picture's middle as can be."""
        t = self.thing(name)
        earlier = []
        for o in self.things:
            if o is t:
                break
            earlier += o.areas  # hidden ones too: they may show by then
        pics = sorted(t.pictures, key=lambda r: -(r[2] - r[0]) * (r[3] - r[1]))
        if not pics:
            raise ValueError("%s: %s draws nothing to tap" % (self.scene, name))
        r = pics[0]
        mid = ((r[0] + r[2]) / 2, (r[1] + r[3]) / 2)
        best = None
        n = 12
        for i in range(n + 1):
            for j in range(n + 1):
                # Keep a pixel-and-a-bit inside the edges.
                w = (r[0] + 0.05 + (r[2] - r[0] - 0.1) * i / n, r[1] + 0.05 + (r[3] - r[1] - 0.1) * j / n)
                s = self.to_screen(*w)
                if any(_inside(w, a) for a in earlier) or self._under_controls(s):
                    continue
                d = (w[0] - mid[0]) ** 2 + (w[1] - mid[1]) ** 2
                if best is None or d < best[0]:
                    best = (d, s)
        if best is None:
            raise ValueError("%s: no point of %s's picture can be tapped" % (self.scene, name))
        return best[1]
