#!/usr/bin/env python3
"""Writes the test room's replays (tests/fixtures/replays/): each object
visited by the stick and the action button (interaction.txt), the radio by
the keyboard alone (interaction_keys.txt) and by a game controller alone
(interaction_pad.txt), straight to the chest and its item (chest_item.txt),
the radio opened by taps (tap_radio.txt), and the walk of the path-node
room (movement_stick.txt, movement_keys.txt). Walks are counted in the
game's physics steps from the room's own data (scripts/make_test_episode.py
and assets/scenes/TestRoom.json), each followed by a "# walked X Y" line;
the "# screenshot T NAME" lines at a file's head are the moments its test
takes pictures, so a change of speed or step only needs this script run again:

    python3 scripts/make_testroom_walks.py [--out DIR]
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import make_test_episode as room  # noqa: E402
from rooms.interface import TEST_CONTROLS, stick_on_screen  # noqa: E402
from rooms.replay import Replay  # noqa: E402
from rooms.touch import CANVAS_SCALE  # noqa: E402
from rooms.walk import Walk  # noqa: E402

SPAWN = (0.0, -2.0)  # the test room's SpawnPos
RADIO_X, ALBUM_X, CHEST_X = -3.0, 0.0, 3.0  # where the three objects stand
AT = -1.0  # standing in an object's trigger (its feet from y up; the trigger reaches down to -1.2)
LANE = -2.0  # the walk across the room, below every trigger
AWAY = -2.5  # out of every object's reach
SPEAKER = (-18, 4)  # the radio's speaker spot, from the picture's centre
# The room's view stands still: it is smaller than the camera's, which centres
# it (the follow camera's bounds in make_test_episode.py).
VIEW_Y = (room.FLOOR_BOTTOM + room.FLOOR_TOP + room.WALL_H + 5 / 16) / 2
RADIO_PICTURE = (RADIO_X, 0.5)  # a point of the radio's picture in the room


def on_screen(x, y):
    """A world point of the test room on the 1280 x 720 screen, from the bottom left."""
    unit = 16 * CANVAS_SCALE
    return round(640 + unit * x), round(360 + unit * (y - VIEW_Y))


def picture(x, y):
    """A spot position (from the picture's centre, y up) as a picture point from its top left."""
    return 80 + x, 50 - y


class TestRoomWalk(Replay):
    stick_at = stick_on_screen(TEST_CONTROLS)

    def head(self, *lines):
        for line in lines:
            self.note(line)
        return self

    def text(self):
        top = ["# screenshot %.2f %s" % s for s in self.shots]
        return "\n".join(top + self.lines) + "\n"


def through_title(r, after=0.95):
    r.tap(640, 360, after=0.45)
    r.ui("Canvas/TitlePanel/StartButton", after=after)
    r.enter("TestEpisode").place(*SPAWN)


def to_object(r, x):
    """Along the lane to the object at x and up into its trigger."""
    r.walk_to((r.pos[0], LANE), (x, LANE), (x, AT))


def interaction():
    r = TestRoomWalk().head("One visit to each object of the test room, through the logo and the title,",
                            "with the stick, the action button and the panel's buttons only.")
    through_title(r)
    r.note("walk left, then up to the radio")
    to_object(r, RADIO_X)
    r.wait(1.2).shot("radio_closed", delay=0)
    r.open_panel(after=0.45)
    r.note("the cursor onto the speaker")
    # Its text starts printing as the fingertip meets its touch area, before
    # the cursor stops: the picture and the press come at once, mid-sentence.
    r.to_spot(*picture(*SPEAKER), after=0.0)
    r.shot("speaker_printing", delay=0.1)
    r.wait(0.2)
    r.note("the speaker prints; a press completes it, the next prints the last sentence")
    r.action(after=0.0).shot("speaker_whole")
    r.wait(0.5)
    r.action(after=2.4).shot("speaker_next", delay=-0.1)
    r.action()
    r.close_panel(after=0.0).shot("radio_quit")
    r.wait(0.45)
    r.note("down, right past the album, up to the chest")
    to_object(r, CHEST_X)
    r.wait(2.0)
    r.open_panel(after=0.45)
    r.note("the chest's first spot is the current one: the button prints it")
    r.action(after=1.25)
    r.action(after=2.05)
    r.action(after=0.0).shot("question", delay=0.4)
    r.wait(0.6)
    r.yes(after=0.0).shot("answered", delay=1.45)
    r.wait(3.95)
    r.shot("yes_sentence", delay=-0.45)
    r.action()
    r.close_panel()
    r.note("down, left, up to the album; browse its pictures right, right, left")
    to_object(r, ALBUM_X)
    r.wait(1.5)
    r.open_panel(after=0.5)
    for k, way in enumerate(("Right", "Right", "Left")):
        r.shot("album_%d" % k, delay=-0.2)
        r.ui("EventCanvas/EventPanel/" + way, after=0.45)
    r.shot("album_3", delay=-0.2)
    r.close_panel()
    r.note("walk away from the album, then the game goes to the background")
    r.walk_to((r.pos[0], AWAY))
    r.wait(0.3)
    r.note("away from every object the action button opens nothing")
    r.action(after=0.0).shot("away", delay=0.1)
    r.wait(0.1)
    r.pause()
    r.wait(0.3)
    r.quit()
    return r


def chest_item():
    r = TestRoomWalk().head("Straight to the test room's chest, open it (yes), quit the panel and open",
                            "the item bar with its button in the upper bar.")
    through_title(r)
    r.note("walk left, then up past the radio")
    to_object(r, RADIO_X)
    r.wait(1.5)
    r.note("down, right past the album, up to the chest")
    to_object(r, CHEST_X)
    r.wait(2.0)
    r.open_panel(after=0.45)
    r.action(after=1.25)
    r.action(after=2.05)
    r.action(after=0.55)
    r.yes(after=3.95)
    r.action()
    r.close_panel(after=0.0).shot("closed", delay=0.45)
    r.wait(0.95)
    r.ui("GameCanvas/UpUtill/ItemButton", after=0.0).shot("bar", delay=0.65)
    r.wait(0.95)
    r.quit()
    return r


def tap_radio():
    r = TestRoomWalk().head("Taps instead of the action button: walk to the radio with the stick, tap the",
                            "radio itself to open it, tap its speaker spot to print that text, tap the",
                            "spot again to move the text on.")
    through_title(r)
    to_object(r, RADIO_X)
    r.wait(1.35).shot("before", delay=-0.2)
    r.note("the radio's picture on screen, from the bottom left")
    r.tap(*on_screen(*RADIO_PICTURE), finger=2, after=0.0).shot("open", delay=0.55)
    r.wait(0.85)
    r.ui("EventCanvas/EventPanel/Picture/Spot1", finger=2, after=0.0).shot("spot", delay=2.0)
    r.wait(2.5)
    r.ui("EventCanvas/EventPanel/Picture/Spot1", finger=2, after=0.0).shot("next", delay=1.45)
    r.wait(1.95)
    r.quit()
    return r


class KeysWalk(Walk):
    """The keyboard alone, in the test room."""

    def text(self):
        top = ["# screenshot %.2f %s" % s for s in self.shots]
        return "\n".join(top + self.lines) + "\n"


class PadWalk(KeysWalk):
    """A game controller alone: its stick walks (pushed past half way it holds
    that arrow), its d-pad steers the cursor, A and B are Space and Escape."""
    STICK = {"Left": "-1 0", "Right": "1 0", "Up": "0 0.9", "Down": "0 -0.9"}
    BUTTONS = {"Space": "A", "Escape": "B"}

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.in_panel = False

    def _hold(self, key, steps, after):
        down = self._frame()
        if self.in_panel:
            self._at("pad down DPad" + key)
            self._to_frame(self.clock.release_frame(down, steps))
            self._at("pad up DPad" + key)
        else:
            self._at("pad stick " + self.STICK[key])
            self._to_frame(self.clock.release_frame(down, steps))
            self._at("pad stick 0 0")
        self.t += after

    def key(self, name, after=0.3):
        button = self.BUTTONS[name]
        self._at("pad down " + button)
        self.t += 0.05
        self._at("pad up " + button)
        self.t += after
        return self

    def open(self, after=0.4):
        super().open(after)
        self.in_panel = True
        return self


def radio_by(r, title, backs):
    """The radio alone: walk to it, open it, the cursor onto the speaker, the
    press that completes its sentence, then the back key `backs` times."""
    for line in title:
        r.note(line)
    r.tap(640, 360, after=0.45)
    r.ui("Canvas/TitlePanel/StartButton", after=0.95)
    r.enter("TestEpisode").place(*SPAWN)
    r.shot("title_gone", delay=-0.05)
    r.walk(x=RADIO_X)
    r.walk(y=AT)
    r.wait(1.3)
    r.open(after=0.45)
    r.spot(*SPEAKER, first="y")  # printing from the moment the fingertip meets it
    r.shot("mid", delay=0.0)
    r.wait(0.1)
    r.press("Space", after=0.0)
    r.shot("done", delay=0.3)
    r.wait(0.95)
    for k in range(backs):
        r.press("Escape", after=0.15 if k + 1 < backs else 0.0)
    r.shot("closed", delay=0.15)
    return r


def interaction_keys():
    r = radio_by(KeysWalk(start=SPAWN), [
        "The desktop keyboard alone in the test room: the arrows walk to the radio,",
        "Space opens its panel, the arrows steer the cursor onto the speaker, Space",
        "completes the sentence, Escape puts the text away and a second Escape",
        "closes the panel."], backs=2)
    r.wait(0.25)
    r.quit()
    return r


def interaction_pad():
    r = radio_by(PadWalk(start=SPAWN), [
        "A game controller alone in the test room, after the title: the stick walks to",
        "the radio, A opens its panel (the magnifier steps aside for the pad's A), the",
        "d-pad steers the cursor onto the speaker, A completes the sentence, B closes",
        "the panel; then a touch brings the on-screen controls back."], backs=1)
    r.wait(0.35)
    r.tap(1270, 10, finger=1, after=0.0)
    r.shot("back", delay=0.6)
    r.wait(0.7)
    r.quit()
    return r


# The path-node room (TestRoom, opened with --scene): the child starts on the
# node at (0, -1); two units right, then a tap on the node at (0, 0) walks her
# back along the nodes. Its camera follows her, 64 pixels a unit.
NODE_START = (0.0, -1.0)
RIGHT_TO = 2.0


def movement(by_keys):
    title = ("The path-node room: the %s walks the child two units right, then a tap on the"
             % ("Right key" if by_keys else "stick"),
             "node at (0, 0), two units left of her and one up, walks her node by node to it.")
    if by_keys:
        r = KeysWalk(start=NODE_START)
        for line in title:
            r.note(line)
        r.enter("TestRoom")
        r.wait(0.05)
        r.walk(x=RIGHT_TO)
    else:
        r = TestRoomWalk().head(*title)
        r.enter("TestRoom").place(*NODE_START)
        r.walk_to((RIGHT_TO, NODE_START[1]))
    r.wait(0.9)
    r.shot("after_walk", delay=-0.4)
    unit = 16 * CANVAS_SCALE
    r.tap(640 - round(unit * RIGHT_TO), 360 + round(unit * (0 - NODE_START[1])), after=0.0)
    r.wait(3.9)
    r.shot("end", delay=0.0)
    r.wait(0.1)
    r.quit()
    return r


FILES = {
    "interaction": interaction,
    "interaction_keys": interaction_keys,
    "interaction_pad": interaction_pad,
    "chest_item": chest_item,
    "tap_radio": tap_radio,
    "movement_stick": lambda: movement(False),
    "movement_keys": lambda: movement(True),
}


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "tests/fixtures/replays"))
    args = ap.parse_args()
    out = pathlib.Path(args.out)
    for name, write in FILES.items():
        (out / (name + ".txt")).write_text(write().text(), encoding="utf-8")


if __name__ == "__main__":
    main()
