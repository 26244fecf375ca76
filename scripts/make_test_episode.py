#!/usr/bin/env python3
"""Writes assets/scenes/TestEpisode.json, the small test room that stands in
for episode 1: the character, three objects to examine and the whole
interface (action UI, item bar, diary, upper bar, options menu, event panel,
text-only overlay, password pad, fades, tutorial walk).

The scene file is committed; change the room here and run
    python3 scripts/make_test_episode.py
to write it again. `--out FILE` writes elsewhere.
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # no caches beside the sources

from test_episode.parts import (INK, button, calls, comp, dumps, image, label_obj, obj, rect, shown, sprite_obj,
                                stretch, text_value, tiled, without)
from test_episode.words import ALBUM, CHEST, LANGS, LANGUAGE_NAMES, RADIO, T, TUTORIAL

PAGE_INK = "#3B3350"  # on the diary's paper

ITEM_SPRITES = ["gloves", "trowel", "bookmark", "vase_piece_1", "vase_piece_2", "vase_piece_3", "vase_piece_4",
                "vase", "scissors", "craw", "match", "closet_key", "shovel", "box_key", "key"]
DIARY_ENTRIES = 56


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
    ])


def near_event(name, pos, prop, trigger_size, texts, images, spots, extra_type=None, extra_fields=None,
               multi_view=False):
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
        obj("Highlight", [comp("SpriteRenderer", sprite="props/highlight", sortingLayerName="BehindPlayer",
                               sortingOrder=1)], position=[0, 0.6, 0], active=False),
    ], tag="Event", position=list(pos) + [0])


def spot(pos, key, collider=(22, 18)):
    return {"pos": list(pos), "_key": key, "scale": 1, "colliderScale": list(collider), "changeable": False,
            "changeNum": True}


def event_manager():
    radio = near_event("Radio", (-3, -0.2), "props/test_radio", (1.8, 1.2), RADIO,
                       ["props/ev_test_radio"],
                       [spot((25, 9), 0), spot((-18, 4), 1), spot((25, -14), 2)])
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


# ---------------------------------------------------------------- the interface

def act_ui():
    return obj("ActUI", [stretch(), comp("ActUI", txtButton="GameCanvas/ActUI/ActButton",
                                         myStick="GameCanvas/ActUI/Stick#JoyStick",
                                         myTouchPanel="GameCanvas/ActUI/TouchPanel#MoveTouchPanel")], [
        obj("TouchPanel", [stretch(), image(color=[0, 0, 0, 0]), comp("MoveTouchPanel")]),
        obj("Stick", [rect((40, 40), (47, 47), (0, 0)), image("ui/joystick_base"),
                      comp("JoyStick", MyCursor="EventCanvas/CursorHolder/Cursor#CursorMove",
                           TestPanel="GameCanvas/ActUI/TouchPanel#MoveTouchPanel")], [
            obj("Knob", [rect((0, 0), (21, 21)), image("ui/joystick_knob", raycast=False),
                         comp("JoyPadKnob", isJoyStick=True)]),
        ]),
        obj("ActButton", [rect((-40, 40), (32, 32), (1, 0)), image("ui/button_action"),
                          comp("Button", onClick=calls(("GameCanvas/ActUI/ActButton#TextButton", "SetText")),
                               shortcut="Space"),
                          comp("TextButton", MyButton="GameCanvas/ActUI/ActButton#Button")]),
    ])


def upper_bar():
    return obj("UpUtill", [rect((0, -14), (320, 28), (0.5, 1)), image("ui/upper_bar", raycast=False),
                           comp("UpUtillUI")], [
        button("ItemButton", "ui/button_items", (-40, 0), (24, 24), [("GameCanvas/ItemUI#ItemUI", "ChangeActive")],
               anchor=(1, 0.5)),
        button("DiaryButton", "ui/button_diary", (-68, 0), (24, 24), [("GameCanvas/DiaryUI#DiaryUI", "ChangeActive")],
               anchor=(1, 0.5), children=[
                   obj("Notice", [rect((9, 9), (10, 10)), image("ui/notice", raycast=False)], active=False)]),
        button("MenuButton", "ui/button_menu", (-12, 0), (24, 24), [("MenuCanvas#OpenMenu", "changeActive")],
               anchor=(1, 0.5)),
    ])


def item_ui():
    slots = []
    for i in range(7):
        x = -66 + i * 22
        slots.append(obj("Slot%d" % i, [rect((x, 0), (22, 22)), image("ui/item_slot", raycast=False)], [
            obj("Icon", [rect((0, 0), (16, 16)), image("ui/test_clear", raycast=False)])]))
    return obj("ItemUI", [
        rect((0, -44), (180, 28), (0.5, 1)), image("ui/item_bar"),
        comp("ItemUI", blankeImg="ui/test_clear",
             ItemImgs=["GameCanvas/ItemUI/Slot%d/Icon#Image" % i for i in range(7)],
             InfoValues=[{"_key": i, "MySprite": "items/" + s} for i, s in enumerate(ITEM_SPRITES)]),
    ], slots)


def diary_ui():
    entries = []
    cols = 8
    for i in range(DIARY_ENTRIES):
        x = -56 + (i % cols) * 16
        y = 40 - (i // cols) * 16
        path = "GameCanvas/DiaryUI/Page/Entry%d" % i
        entries.append(obj("Entry%d" % i, [
            rect((x, y), (14, 14)), image("ui/item_slot", color=[0.35, 0.32, 0.45, 1]),
            comp("Button", onClick=calls((path + "#DiaryChild", "Click"))),
            comp("DiaryChild", MyImg=path + "/Icon#Image", MyBackImg=path + "/Veil#Image", MyTxt=""),
        ], [
            obj("Icon", [rect((0, 0), (10, 10)), image("items/" + ITEM_SPRITES[i % len(ITEM_SPRITES)],
                                                        color=[0, 0, 0, 1], raycast=False)]),
            obj("Veil", [rect((0, 0), (14, 14)), image(color=[0.05, 0.04, 0.08, 0.7], raycast=False)]),
        ]))
    return obj("DiaryUI", [stretch(), comp("DiaryUI", NoticeImg="GameCanvas/UpUtill/DiaryButton/Notice#Image")], [
        obj("Page", [rect((0, -8), (240, 150)), image("ui/diary_page")], [
            label_obj("Title", T["diary"], (0, 62), (100, 12), color=PAGE_INK),
            button("Close", "ui/button_quit", (108, 62), (18, 18), [("GameCanvas/DiaryUI#DiaryUI", "CloseActive")]),
        ] + entries),
        obj("Explain", [stretch(), image(color=[0.05, 0.04, 0.08, 0.6]),
                        comp("ExplainUI", DiaryPanel="GameCanvas/DiaryUI/Page",
                             MyImg="GameCanvas/DiaryUI/Explain/Panel/Picture#Image",
                             MyTxt="GameCanvas/DiaryUI/Explain/Panel/Text#Text")], [
            obj("Panel", [rect((0, 0), (200, 60)), image("ui/panel_explain")], [
                obj("Picture", [rect((-78, 0), (32, 32)), image("ui/test_clear", raycast=False)]),
                obj("Text", [rect((18, 4), (150, 44)), comp("Text", text="", font="Korean", fontSize=4,
                                                             alignment="UpperLeft", wrap=True, color=INK,
                                                             raycastTarget=False)]),
                button("Close", "ui/button_blank", (70, -20), (44, 18),
                       [("GameCanvas/DiaryUI/Explain#ExplainUI", "QuitExplain")],
                       children=[label_obj("Label", T["close"], size=(44, 18))]),
            ]),
        ]),
    ])


def game_canvas():
    # Above the event panel: the stick and the action button drive the panel too.
    return obj("GameCanvas", [comp("Canvas", sortingOrder=5), comp("RectTransform")],
               [act_ui(), upper_bar(), item_ui(), diary_ui()])


def event_panel():
    p = "EventCanvas/EventPanel"
    spots = []
    for i in range(3):
        sp = p + "/Picture/Spot%d" % i
        spots.append(obj("Spot%d" % i, [
            rect((0, 0), (12, 12)), image("ui/spot", color=[1, 1, 1, 0.55], raycast=False),
            comp("BoxCollider2D", isTrigger=True, size=[22, 18]),
            comp("ForEventView", ChargeText=p + "/TextBox", MyText=p + "/Typewriter#ForEventText",
                 MyParticle=sp + "/Sparkle#ParticleEmitter"),
        ], [
            obj("Sparkle", [comp("ParticleEmitter", emissionRate=10, lifetime=0.8, startSpeed=6, startSize=2,
                                 endSize=0.5, startColor="#FFF2A0FF", endColor="#FFD06000",
                                 shapeScale=[4, 4, 0])]),
        ], active=False))
    return obj("EventPanel", [
        stretch(),
        comp("EventPanel", QuestionPanel=p + "/Question", LeftButton=p + "/Left", RightButton=p + "/Right",
             MyBackImage=p + "/Picture#Image", BackGround=p + "/BackGround#Image", eventName=p + "/Name/Label#Text",
             _Eventtexts=p + "/Typewriter#ForEventText", Item_ui="GameCanvas/ItemUI#ItemUI",
             Diary_ui="GameCanvas/DiaryUI#DiaryUI", Up_ui="GameCanvas/UpUtill#UpUtillUI",
             _blackColor=[0.05, 0.04, 0.08, 0.92], YesImg=p + "/Question/Yes/Label#Text",
             NoImg=p + "/Question/No/Label#Text", LightEvent=None),
    ], [
        obj("BackGround", [stretch(), image(color=[0.05, 0.04, 0.08, 0.92])]),
        obj("Frame", [rect((0, 20), (164, 104)), image("ui/picture_frame", raycast=False)]),
        obj("Picture", [rect((0, 20), (160, 100)), image("props/ev_test_radio", raycast=False),
                        comp("EventImage")], spots),
        obj("Name", [rect((-22, -9), (120, 16), (0.5, 1)), image("ui/panel_name", raycast=False)], [
            obj("Label", [rect((0, 0), (112, 12)), comp("Text", text="", font="Korean", fontSize=8,
                                                        alignment="MiddleCenter", color=INK, raycastTarget=False)]),
        ]),
        obj("Typewriter", [comp("ForEventText", viewEvent=[p + "/Picture/Spot%d#ForEventView" % i for i in range(3)],
                                g_kTxt=p + "/TextBox/Label#Text", Upper=p + "#EventPanel")]),
        obj("TextBox", [rect((0, 29), (196, 46), (0.5, 0)), image("ui/test_panel_text", raycast=False)], [
            obj("Label", [rect((0, 0), (184, 38)), comp("Text", text="", font="Korean", fontSize=8,
                                                        alignment="UpperLeft", wrap=True, color=INK,
                                                        raycastTarget=False)]),
        ], active=False),
        button("Left", "ui/arrow_left", (-96, 20), (16, 16), [(p + "#EventPanel", "ChangeImg", True)], active=False,
               key="Q"),
        button("Right", "ui/arrow_right", (96, 20), (16, 16), [(p + "#EventPanel", "ChangeImg", False)],
               active=False, key="E"),
        button("Quit", "ui/button_quit", (-14, -14), (18, 18), [(p + "/Quit#QuitButton", "ExitEvent")],
               anchor=(1, 1), extra=[comp("QuitButton")], key="Escape"),
        obj("Question", [rect((0, -24), (110, 34)), image("ui/panel_question")], [
            button("Yes", "ui/button_blank", (-27, 0), (44, 18), [(p + "#EventPanel", "YesButton")],
                   children=[label_obj("Label", T["yes"], size=(44, 18))], key="Y"),
            button("No", "ui/button_blank", (27, 0), (44, 18), [(p + "#EventPanel", "NoButton")],
                   children=[label_obj("Label", T["no"], size=(44, 18))], key="N"),
        ], active=False),
    ], active=False)


def event_canvas():
    return obj("EventCanvas", [
        comp("Canvas", sortingOrder=0, worldCamera="Main Camera"), comp("RectTransform"),
        comp("EventUI", MyCursor="EventCanvas/CursorHolder/Cursor#CursorMove", myPanel="EventCanvas/EventPanel#EventPanel",
             _startEvent="EventCanvas/Starter#StartEvent"),
    ], [
        obj("Starter", [comp("StartEvent", _eventPanel="EventCanvas/EventPanel")], active=False),
        event_panel(),
        # Drawn last so the hand stays over the picture; its collider meets the spots.
        obj("CursorHolder", [stretch()], [
            obj("Cursor", [rect((0, 0), (12, 13)), image("ui/cursor", raycast=False),
                           comp("BoxCollider2D", isTrigger=True, offset=[-1, 4], size=[4, 4]),
                           comp("CursorMove", HandImg="ui/cursor", CursorImg="ui/cursor_tap", MoveSpeed=2.5,
                                MyStick="GameCanvas/ActUI/Stick#JoyStick", _renderCamera="Main Camera")],
                tag="Cursor"),
        ], active=False),
    ])


def slider(name, y, is_bgm):
    base = "MenuCanvas/MenuPanel/" + name
    return obj(name, [rect((24, y), (96, 8)), image("ui/slider_track"),
                      comp("Slider", minValue=0, maxValue=1, value=0.5, fillRect=base + "/Fill#RectTransform",
                           handleRect=base + "/Handle#RectTransform"),
                      comp("SoundEdit", isBGM=is_bgm)], [
        obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0.5, 1), pivot=(0, 0.5)), image("ui/slider_fill", raycast=False)]),
        obj("Handle", [rect((0, 0), (10, 12), (0.5, 0.5)), image("ui/slider_handle", raycast=False)]),
    ])


def menu_canvas():
    m = "MenuCanvas/MenuPanel"
    langs = []
    for i, lname in enumerate(LANGUAGE_NAMES):
        x = -60 + (i % 3) * 60 if i < 3 else -30 + (i - 3) * 60
        y = 0 if i < 3 else -22
        langs.append(button("Lan%d" % i, "ui/button_blank", (x, y), (44, 18), [(m + "#MenuUI", "ChangeLan", i)],
                            children=[obj("Label", [rect((0, 0), (44, 18)),
                                                    comp("Text", text=lname, font=LANGS[i], fontSize=4,
                                                         alignment="MiddleCenter", color=INK,
                                                         raycastTarget=False)])]))
    return obj("MenuCanvas", [comp("Canvas", sortingOrder=20), comp("RectTransform"),
                              comp("OpenMenu", ChildPanel=m)], [
        obj("MenuPanel", [stretch(), image(color=[0.05, 0.04, 0.08, 0.6]),
                          comp("MenuUI", MyEditors=[m + "/Music#SoundEdit", m + "/Effects#SoundEdit"],
                               ExitButton=m + "/Exit#Button")], [
            obj("Panel", [rect((0, 0), (180, 140)), image("ui/panel_menu")]),
            label_obj("Title", T["options"], (0, 56), (120, 12)),
            label_obj("MusicLabel", T["music"], (-56, 40), (56, 10), font=4, align="MiddleLeft"),
            slider("Music", 40, True),
            label_obj("EffectsLabel", T["effects"], (-56, 28), (56, 10), font=4, align="MiddleLeft"),
            slider("Effects", 28, False),
            label_obj("LanguageLabel", T["language"], (-56, 14), (56, 10), font=4, align="MiddleLeft"),
        ] + langs + [
            button("Exit", "ui/button_wide", (0, -50), (80, 20), [(m + "#MenuUI", "ExitGame")],
                   children=[label_obj("Label", T["quit"], size=(80, 20), font=4)]),
            button("Close", "ui/button_quit", (80, 60), (18, 18), [("MenuCanvas#OpenMenu", "changeActive")]),
        ]),
    ])


def overlay_canvas():
    o = "OverlayCanvas"
    keys = []
    for d in range(10):
        col, row = (d - 1) % 3, (d - 1) // 3
        if d == 0:
            col, row = 1, 3
        keys.append(button("Key%d" % d, "ui/keypad_key", (-24 + col * 24, 10 - row * 22), (22, 20),
                           [(o + "/PasswordUI/Pad/Key%d#PasswordKey" % d, "Press")],
                           extra=[comp("PasswordKey", digit=d)],
                           children=[obj("Label", [rect((0, 0), (22, 20)),
                                                   comp("Text", text=str(d), font="English", fontSize=8,
                                                        alignment="MiddleCenter", color=INK,
                                                        raycastTarget=False)])]))
    return obj("OverlayCanvas", [comp("Canvas", sortingOrder=30), comp("RectTransform")], [
        obj("OnlyTxtUI", [stretch(), image(color=[0.05, 0.04, 0.08, 0.85]),
                          comp("Button", onClick=calls((o + "/OnlyTxtUI#OnlyTxtUI", "GoToNext")), shortcut="Space"),
                          comp("OnlyTxtUI", MyTxt=o + "/OnlyTxtUI/Label#Text",
                               MyTexts=[text_value(TUTORIAL)],
                               OtherUIs=["GameCanvas/ActUI", "GameCanvas/UpUtill"])], [
            obj("Label", [rect((0, 0), (280, 60)), comp("Text", text="", font="Korean", fontSize=8,
                                                        alignment="MiddleCenter", wrap=True, color=INK,
                                                        raycastTarget=False)]),
        ]),
        obj("PasswordUI", [stretch(), image(color=[0.05, 0.04, 0.08, 0.6]), comp("PasswordUI")], [
            obj("Pad", [rect((0, -4), (90, 150)), image("ui/panel_menu"),
                        comp("UIShaker", ShakeDuration=0.3, ShakeAmount=3)], [
                label_obj("Title", T["code"], (0, 62), (86, 10), font=4),
                obj("Display", [rect((0, 44), (70, 18)), image("ui/keypad_display"),
                                comp("InputField", characterLimit=6, contentType="Digits",
                                     textComponent=o + "/PasswordUI/Pad/Display/Text#Text")], [
                    obj("Text", [rect((0, 0), (64, 14)), comp("Text", text="", font="English", fontSize=8,
                                                              alignment="MiddleCenter", color="#FFE08A",
                                                              raycastTarget=False)]),
                ]),
            ] + keys + [
                button("Back", "ui/keypad_key", (-24, -56), (22, 20),
                       [(o + "/PasswordUI/Pad/Back#PasswordKey", "Back")], extra=[comp("PasswordKey")],
                       children=[label_obj("Label", ("←",) * 5, size=(22, 20))]),
                button("Confirm", "ui/keypad_key", (24, -56), (22, 20), [(o + "/PasswordUI#PasswordUI", "CheckPass")],
                       children=[label_obj("Label", T["confirm"], size=(22, 20), font=4)]),
            ]),
        ]),
        obj("Blind", [stretch(), comp("BlindAnimation", MyUpper=o + "/Blind/Upper",
                                       MyAnim=o + "/Blind/Upper#Animator",
                                       MyUIS=["GameCanvas/ActUI", "GameCanvas/UpUtill"])], [
            obj("Upper", [stretch(), image(color=[0, 0, 0, 1], raycast=False),
                          comp("Animator", controller="blind")], active=False),
        ]),
    ])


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
        obj("CM vcam1", [comp("FollowCamera", damping=0.15, priority=10, followOffset=[0, 1.3])],
            position=[0, -0.7, -10]),
        obj("Managers", [comp("TextMgr"), comp("ChangeSound")]),
        obj("Music", [comp("AudioSource", clip="bgm_ep1", volume=0.5, loop=True, playOnAwake=True, music=True),
                      comp("BGMControll", MyAudio="Music#AudioSource")]),
        room(),
        event_manager(),
        obj("TestTuto", [comp("TestTutoEvent")]),
        game_canvas(),
        event_canvas(),
        menu_canvas(),
        overlay_canvas(),
    ]}


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=str(root / "assets/scenes/TestEpisode.json"))
    ap.add_argument("--omit", nargs="*", default=[], metavar="TYPE[.FIELD]",
                    help="leave out components or fields the game does not know yet (a preview, not for commit)")
    ap.add_argument("--show", nargs="*", default=[], metavar="PATH",
                    help="start these objects shown, to look at a screen's layout (a preview, not for commit)")
    args = ap.parse_args()
    tree = without(scene(), args.omit)
    for path in args.show:
        shown(tree, path)
    text = dumps(tree)
    pathlib.Path(args.out).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
