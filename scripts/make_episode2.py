#!/usr/bin/env python3
"""Writes assets/scenes/Episode2.json, the upstairs room: Helen's nursery
with its eighteen objects (scripts/rooms/episode2.py) and the interface
every episode room carries (scripts/rooms/interface.py), its words taken
from assets/texts/Episode2 and assets/texts/common.

The scene file is committed; change the room and run
    python3 scripts/make_episode2.py
to write it again. `--out FILE` writes elsewhere; `--omit` and `--show`
make previews (see docs/test-room.md).
"""
import pathlib
import sys

sys.dont_write_bytecode = True  # no caches beside the sources
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from rooms import episode2, interface  # noqa: E402
from rooms.parts import comp, obj, room_bounds, scene_main, text_value  # noqa: E402
from rooms.hints import room_hints  # noqa: E402
from rooms.texts import TextGroup  # noqa: E402

import make_text_table  # noqa: E402


def scene():
    words = TextGroup(episode2.TEXT_GROUP)
    common = interface.common()
    return {"objects": [
        obj("Main", [comp("Ep2MainScript", VirtualCamera="CM vcam1", Joy_Stick="GameCanvas/ActUI/Stick#JoyStick",
                          MyEp="EPISODE_2", SpawnPos=list(episode2.SPAWN), MovePos=list(episode2.SPAWN),
                          eventManager="EventManager")]),
        obj("Main Camera", [comp("Camera", backgroundColor="#07060c"), comp("PixelPerfectCamera"),
                            comp("OrthographicOverride")], [
            obj("Vignette", [comp("SpriteRenderer", sprite="rooms/vignette", sortingLayerName="Overlay",
                                  sortingOrder=0)], position=[0, 0, 10]),
        ], tag="MainCamera", position=[0, 0, -10]),
        obj("CM vcam1", [comp("FollowCamera", damping=0.15, priority=10, followOffset=[0, 1.3],
                              **room_bounds(episode2.ROOM_W, episode2.FLOOR_BOTTOM, episode2.FLOOR_TOP,
                                            episode2.WALL_H))],
            position=[episode2.SPAWN[0], episode2.SPAWN[1] + 1.3, -10]),
        obj("Managers", [comp("TextMgr"), comp("ChangeSound")]),
        obj("Music", [comp("AudioSource", clip="bgm_ep2", volume=0.5, loop=True, playOnAwake=True, music=True),
                      comp("BGMControll", MyAudio="Music#AudioSource")]),
        episode2.room(),
        episode2.event_manager(words, text_value),
        room_hints(episode2.TEXT_GROUP, words),
        obj("TestTuto", [comp("TestTutoEvent")]),
        interface.game_canvas(interface.item_values(), interface.diary_entry),
        episode2.add_light_overlay(interface.event_canvas(episode2.TEXT_BOX, episode2.SPOT_COUNT)),
        interface.menu_canvas(),
        interface.overlay_canvas([common.overlay(t) for t in range(3)]),
    ]}


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    scene_main(__doc__, scene, root / "assets/scenes/Episode2.json")
    make_text_table.write_beside_scene(sys.argv)


if __name__ == "__main__":
    main()
