#!/usr/bin/env python3
"""Writes the replays that play each room from its first step to its last by
touch alone, one finger and no key (tests/fixtures/replays/touch_episode1.txt
and touch_episode2.txt): a tap on the floor walks the child there, a tap on
an object's picture walks her to it and opens it, a tap on a touch spot of
the picture prints its text, the magnifier moves a text on, the question's
buttons answer, the pad's keys type a code (and its cancel key puts it away
once), the panel's cross closes it. The steps are the walkthroughs'
(scripts/make_episode1_walks.py, scripts/make_episode2_walks.py), in their
order; where those walk with the stick or the keys and steer the cursor,
these tap. A pause after each step checks, in the saves it writes ("# check"
lines), what the steps so far have done. Screen places come from the scene
data (scripts/rooms/touch.py).

    python3 scripts/make_touch_walks.py [--out DIR]
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import make_episode1_walks as down  # noqa: E402
import make_episode2_walks as up  # noqa: E402
from rooms import episode1 as downstairs_room  # noqa: E402
from rooms import episode2 as upstairs_room  # noqa: E402
from rooms.replay import ACT, QUIT, Replay  # noqa: E402
from rooms.touch import Screen, picture_point  # noqa: E402
from rooms.walk import Walk  # noqa: E402

PAD = "OverlayCanvas/PasswordUI/Pad/"
OVERLAY = "OverlayCanvas/OnlyTxtUI"
QUESTION = "EventCanvas/EventPanel/Question/"
PANEL_OPENS = 0.9  # from the moment the child gets there to a picture ready for taps
PANEL_CLOSES = 1.0  # from the cross tapped to a room that takes taps again


class ByTouch:
    """What a walk by touch does in place of the stick, the keys and the
    cursor. The walk's steps still say where the child goes; she is sent
    there by a tap: on the object whose reach holds that place when it is
    opened, on the door when the place is in its trigger, on the floor
    otherwise (the tap waits until the step does something there)."""

    def touch_room(self, scene, classes):
        self.enter(scene)
        self.screen = Screen(scene, classes)
        self.dest = None
        self.panel = False
        self.closed_at = -PANEL_CLOSES
        return self

    def _walk_time(self, to):
        d = abs(to[0] - self.pos[0]) + abs(to[1] - self.pos[1])
        return 1.4 * d / self.speed + 0.3  # round what stands in the way, a moment to stop

    def _go_to(self, point):
        """Where the step walks: remembered until the step acts there."""
        self.dest = list(point)

    def floor_tap(self, x, y):
        """A tap on the floor at (x, y): she walks there."""
        self._arrive()
        self._go_to((x, y))
        if self.screen.at(self.dest):
            raise ValueError("(%.2f, %.2f) is not bare floor" % (x, y))
        self._arrive()
        return self

    def _arrive(self, opening=False):
        """The child sent to where the step walked, unless she is there: a
        door walked into is tapped (it opens as she reaches it), the floor is
        tapped where nothing stands; an object's place waits for its opening
        (and is given back when `opening`)."""
        if self.dest is None:
            return None
        dest = self.dest
        if abs(dest[0] - self.pos[0]) + abs(dest[1] - self.pos[1]) < 1e-6:
            self.dest = None
            return None
        for d in self.room.doors:
            if d[0] <= dest[0] <= d[2] and d[1] <= dest[1] + 0.15 <= d[3]:
                self.dest = None
                self.tap(*self.screen.tap_point(self.screen.at(dest).name), note="a tap on the door",
                         after=self._walk_time(dest))
                self.pos = dest
                return None
        thing = self.screen.at(dest)
        if thing is None:
            self.dest = None
            self.tap(*self.screen.to_screen(*dest), note="a tap on the floor", after=self._walk_time(dest))
            self.pos = dest
            return None
        if not opening:
            return None
        self.dest = None
        return dest, thing

    def _open_here(self):
        self.t = max(self.t, self.closed_at + PANEL_CLOSES)
        pending = self._arrive(opening=True)
        if pending:
            dest, thing = pending
            self.tap(*self.screen.tap_point(thing.name), note="a tap on the " + thing.name,
                     after=self._walk_time(thing.centre()) + PANEL_OPENS)
            self.pos = dest
        else:
            thing = self.screen.at(self.pos)
            self.tap(*self.screen.tap_point(thing.name), note="a tap on the " + thing.name, after=PANEL_OPENS)
        self.panel = True
        return thing

    def close_panel(self, after=0.45):
        self.panel = False
        self.closed_at = self.t
        return self.ui(QUIT, after=after)

    def pause(self, after=0.5):
        self._arrive()
        return super().pause(after)

    def checked_pause(self, step, done=None, episode=0, keys=None):
        self._arrive()  # the walk the step ended with, before the pause it is checked at
        return super().checked_pause(step, done, episode, keys)

    def pad_shown(self):
        self.note("the pad's cancel key puts it away; the magnifier says the lock's sentence again, then the pad")
        self.ui(PAD + "Cancel", after=0.6)
        self.action(after=0.8)
        self.action(after=0.8)
        return self


class GuestRoomByTouch(ByTouch, Replay):
    def walk_to(self, *points):
        """One tap for a walk: the one before is made first."""
        self._arrive()
        self._go_to(points[-1])
        return self

    def open_panel(self, cursor=(640, 360), after=1.0):
        self._open_here()
        return self

    def touch_spot(self, px, py):
        return self.to_spot(px, py)

    def to_spot(self, px, py, after=0.6):
        return self.tap(*picture_point(px, py), after=after)

    def action(self, after=0.45):
        self._arrive()
        return super().action(after)

    def wait(self, seconds):
        self._arrive()
        return super().wait(seconds)


# While the ceiling light plays, its glow over the panel takes the taps that
# move its text on (the magnifier does not).
GLOW = "EventCanvas/EventPanel/LightOverlay"


class SisterRoomByTouch(ByTouch, Walk):
    overlay = False
    glow = False

    def light_plays(self, on):
        self.glow = on
        return self

    def overlay_text(self, on):
        self.overlay = on
        if not on:
            self.panel = False  # a full-screen text ends the picture under it too
        return self

    def walk(self, x=None, y=None, first="x"):
        base = self.dest or self.pos
        self._go_to([base[0] if x is None else x, base[1] if y is None else y])
        return self

    def open(self, after=0.4):
        self._open_here()
        return self

    def wait(self, seconds):
        self._arrive()
        return super().wait(seconds)

    def close(self, after=0.4):
        return self.close_panel(after)

    def spot(self, x, y, first="y"):
        """A tap on the spot at (x, y) from the picture's centre, canvas pixels up."""
        del first
        return self.tap(*picture_point(80 + x, 50 - y), after=0.12)

    def press(self, key, after=0.12):
        if key == "Space":
            if self.overlay:
                return self.ui(OVERLAY, after=after)
            if self.panel and self.glow:
                return self.ui(GLOW, after=after)
            if self.panel:
                return self.action(after=after)
            self._open_here()  # a press at a lamp: a tap on it does the same
            self.panel = False
            self.t += after
            return self
        if key in ("Y", "N"):
            return self.ui(QUESTION + ("Yes" if key == "Y" else "No"), after=after)
        raise ValueError("no touch for the key %s" % key)


def guest_room():
    r = GuestRoomByTouch()
    r.note("The guest room by touch alone, from the logo to its door, written by scripts/make_touch_walks.py.")
    r.note("the logo, then the title's start: the guest room")
    r.tap(640, 360, after=0.45)
    r.ui("Canvas/TitlePanel/StartButton", after=2.5)
    r.touch_room("Episode1", [c for _, c in downstairs_room.OBJECTS]).place(*downstairs_room.SPAWN)
    down.to_lane(r)
    for step in down.STEPS:
        step(r)
        if step is not down.step_door:
            down.checked_pause(r, step)
    r.wait(1)
    r.quit()
    return r


def sister_room():
    r = SisterRoomByTouch("The sister's room by touch alone, from the arrival to the end card, written by "
                          "scripts/make_touch_walks.py; the child starts at the room's spawn point.",
                          start=upstairs_room.SPAWN)
    r.check_steps = True
    r.touch_room("Episode2", [c for _, c in upstairs_room.ORDER])
    r.wait(1.9)
    r.note("the arrival text: a tap on it moves it on")
    up.read_arrival(r)
    up.first_things(r)
    up.items(r)
    up.the_rest(r)
    up.ending(r)
    r.wait(1.0)
    r.quit()
    return r


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "tests/fixtures/replays"))
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    for name, r in (("touch_episode1", guest_room()), ("touch_episode2", sister_room())):
        r.write_walk(out / (name + ".txt"))


if __name__ == "__main__":
    main()
