#!/usr/bin/env python3
"""Writes assets/scenes/TestEpisode.json, the small test room that stands in
for episode 1: the character, three objects to examine and the whole
interface (action UI, item bar, diary, upper bar, options menu, event panel,
text-only overlay, password pad, fades, tutorial walk).

The scene file is committed; change the room here and run
    python3 scripts/make_test_episode.py
to write it again. `--out FILE` writes elsewhere.
"""
import pathlib
import sys

sys.dont_write_bytecode = True  # no caches beside the sources

from rooms.interface import TEST_CONTROLS, common, event_canvas, game_canvas, menu_canvas, overlay_canvas
from rooms.parts import comp, obj, scene_main, solid, sprite_obj, text_value, tiled
from test_episode.words import ALBUM, CHEST, RADIO


# ---------------------------------------------------------------- the room

ROOM_W, FLOOR_TOP, FLOOR_BOTTOM, WALL_H = 12, 1.0, -5.5, 2.5


def room():
    floor_h = FLOOR_TOP - FLOOR_BOTTOM
    return obj("Room", children=[
        tiled("Floor", "rooms/ep1_floor", (0, FLOOR_BOTTOM + floor_h / 2), (ROOM_W, floor_h)),
        tiled("Wall", "rooms/ep1_wall", (0, FLOOR_TOP + WALL_H / 2), (ROOM_W, WALL_H), order=1),
        tiled("Skirting", "rooms/ep1_skirting", (0, FLOOR_TOP - 0.25), (ROOM_W, 0.5), order=2),
        tiled("WallTop", "rooms/ep1_wall_top", (0, FLOOR_TOP + WALL_H + 5 / 32), (ROOM_W, 5 / 16), order=2),
        sprite_obj("Window", "props/window", (-1.5, FLOOR_TOP + 1.3), order=3),
        sprite_obj("Clock", "props/clock", (2.5, FLOOR_TOP + 1.4), order=3),
        sprite_obj("Rug", "props/rug_round", (0, -2.4), order=3),
        # The child's feet stay on the floor: one unit thick all round it.
        obj("Walls", children=[
            solid("North", (0, FLOOR_TOP + 0.5), (ROOM_W + 2, 1)),
            solid("South", (0, FLOOR_BOTTOM - 0.5), (ROOM_W + 2, 1)),
            solid("West", (-ROOM_W / 2 - 0.5, (FLOOR_TOP + FLOOR_BOTTOM) / 2), (1, floor_h)),
            solid("East", (ROOM_W / 2 + 0.5, (FLOOR_TOP + FLOOR_BOTTOM) / 2), (1, floor_h)),
        ]),
    ])


def near_event(name, pos, prop, trigger_size, texts, images, spots, extra_type=None, extra_fields=None,
               multi_view=False, width=1.625):
    fields = {
        # The game's first language, and the title in each language.
        "Name": texts["name"][0],
        "Names": list(texts["name"]),
        "MyImage": images,
        "MyTexts": [text_value(t) for t in texts["texts"]],
        "EffectImg": "EventManager/%s/Highlight" % name,
        "audioClip": "open",
        "soundOn": True,
        "multiView": multi_view,
        "eventPos": spots,
        "ImgScale": 1,
    }
    if extra_fields:
        fields.update(extra_fields)
    return obj(name, [
        comp("SpriteRenderer", sprite=prop, sortingLayerName="BehindPlayer", sortingOrder=0),
        comp("BoxCollider2D", isTrigger=True, offset=[0, -0.4], size=list(trigger_size)),
        comp(extra_type or "NearEvent", **fields),
    ], [
        # Stands against the wall: solid from its foot to the wall.
        solid("Solid", (0, 0), (width, FLOOR_TOP - pos[1]), offset=(0, (FLOOR_TOP - pos[1]) / 2)),
        obj("Highlight", [comp("SpriteRenderer", sprite="props/highlight", sortingLayerName="BehindPlayer",
                               sortingOrder=1)], position=[0, 0.6, 0], active=False),
    ], tag="Event", position=list(pos) + [0])


def spot(pos, key, collider=(22, 18)):
    return {"pos": list(pos), "_key": key, "scale": 1, "colliderScale": list(collider), "changeable": False,
            "changeNum": True}


def event_manager():
    radio = near_event("Radio", (-3, -0.2), "props/test_radio", (1.8, 1.2), RADIO,
                       ["props/ev_test_radio"],
                       [spot((25, 9), 0), spot((-18, 4), 1), spot((25, -14), 2)], width=1.375)
    album = near_event("Album", (0, -0.2), "props/test_album", (1.8, 1.2), ALBUM,
                       ["props/ev_test_album_cover", "props/ev_test_album_family", "props/ev_test_album_house"],
                       [spot((0, -4), 0, (40, 16)), spot((30, 12), 1)], multi_view=True)
    chest = near_event("Chest", (3, -0.2), "props/test_chest", (1.8, 1.2), CHEST,
                       ["props/ev_test_chest_closed", "props/ev_test_chest_open"],
                       [spot((0, 8), 0, (40, 24))], extra_type="TestQuestionEvent",
                       extra_fields={"QuestionSen": 2, "MyTextBox": "EventCanvas/EventPanel/Typewriter#ForEventText"})
    # Hierarchy order is the progress key: radio 0, album 1, chest 2.
    return obj("EventManager", [
        comp("AudioSource", clip="enter"),
        comp("EventManager", EnterClip="enter", NowEp="EPISODE_1", MainScript="Main#Ep1MainScript",
             _renderCamera="Main Camera"),
    ], [radio, album, chest])


# ---------------------------------------------------------------- the scene

def scene():
    return {"objects": [
        obj("Main", [comp("Ep1MainScript", VirtualCamera="CM vcam1", Joy_Stick="GameCanvas/ActUI/Stick#JoyStick",
                          MyEp="EPISODE_1", SpawnPos=[0, -2.0], MovePos=[3, -2.0], eventManager="EventManager")]),
        obj("Main Camera", [comp("Camera", backgroundColor="#07060c"), comp("PixelPerfectCamera"),
                            comp("OrthographicOverride")], [
            # Darkens the edges of whatever the camera shows.
            obj("Vignette", [comp("SpriteRenderer", sprite="rooms/vignette", sortingLayerName="Overlay",
                                  sortingOrder=0)], position=[0, 0, 10]),
        ], tag="MainCamera", position=[0, 0, -10]),
        obj("CM vcam1", [comp("FollowCamera", damping=0.15, priority=10, followOffset=[0, 1.3],
                              boundsCenter=[0, (FLOOR_BOTTOM + FLOOR_TOP + WALL_H + 5 / 16) / 2],
                              boundsSize=[ROOM_W, FLOOR_TOP + WALL_H + 5 / 16 - FLOOR_BOTTOM])],
            position=[0, -0.7, -10]),
        obj("Managers", [comp("TextMgr"), comp("ChangeSound")]),
        obj("Music", [comp("AudioSource", clip="bgm_ep1", volume=0.5, loop=True, playOnAwake=True, music=True),
                      comp("BGMControll", MyAudio="Music#AudioSource")]),
        room(),
        event_manager(),
        obj("TestTuto", [comp("TestTutoEvent")]),
        game_canvas(controls=TEST_CONTROLS),
        event_canvas(),
        menu_canvas(),
        overlay_canvas([common().overlay(0)], TEST_CONTROLS),
    ]}


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    scene_main(__doc__, scene, root / "assets/scenes/TestEpisode.json")


if __name__ == "__main__":
    main()
