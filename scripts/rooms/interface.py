"""The interface every episode room carries, the same in each: the action UI
(stick, action button, tap panel), the upper bar, the item bar, the diary,
the event panel with its typewriter and cursor, the options menu, the
text-only overlay, the password pad and the fades; and the scene's fixed
objects (camera, managers, music). Labels come from the common text group
(assets/texts/common, keys ui.*)."""
from rooms.parts import (INK, LANGS, button, calls, comp, image, label_obj, obj, rect, stretch, text_value)
from rooms.texts import TextGroup

PAGE_INK = "#3B3350"  # on the diary's paper

# The pictures of the fifteen item kinds, in ItemType order.
ITEM_SPRITES = ["gloves", "trowel", "bookmark", "vase_piece_1", "vase_piece_2", "vase_piece_3", "vase_piece_4",
                "vase", "scissors", "craw", "match", "closet_key", "shovel", "box_key", "key"]
DIARY_ENTRIES = 56
FIRST_UPSTAIRS_ENTRY = 33  # entries 0 to 32 are found in the guest room, the rest upstairs

# The language buttons name each language in itself, whatever language is on.
LANGUAGE_NAMES = ("한국어", "English", "日本語", "中文", "Español")

_common = None


def common():
    global _common
    if _common is None:
        _common = TextGroup("common")
    return _common


def T(key):
    """An interface label in the five languages."""
    return common().label("ui." + key)


class TextBox:
    """The event panel's text box: its picture and size, and the label inside."""

    def __init__(self, sprite, size, label_size, font_size=8, y=29):
        self.sprite, self.size, self.label_size, self.font_size, self.y = sprite, size, label_size, font_size, y


# The box between the stick and the action button, in every room: the
# episodes print their texts in it too.
NARROW_BOX = TextBox("ui/test_panel_text", (196, 46), (184, 38))
EPISODE_BOX = NARROW_BOX

# Boxes of the other texts, (width, height, font size) in canvas units: the
# checks measure every text against the box it is printed in.
NAME_BOX = (112, 12, 8)
OVERLAY_BOX = (280, 60, 8)
EXPLAIN_BOX = (212, 84, 8)
QUESTION_BOX = (184, 32, 8)  # the menu's questions over its yes and no
HINT_BOX = (232, 10, 8)  # the line that says why a press did nothing
# The notice of an item just gained: its heading beside the item's picture,
# and the item's name under both.
ITEM_NOTICE_HEADING = (52, 12, 8)
ITEM_NOTICE_NAME = (70, 12, 8)
# The notebook's hint panel: its words (up to three tiers, a blank line
# between them) and the box each tier must fit, two lines of it.
HINTS_TEXT = (256, 84, 8)
HINT_TIER_BOX = (256, 19, 8)

# The panel cursor's speed, world units a second (the walk writers count its steps).
CURSOR_SPEED = 2.5

# Where the stick and the action button stand: their centres from the
# screen's bottom-left and bottom-right corners, in canvas units (4 screen
# pixels each at 1280 x 720). In the rooms they sit in the corners under the
# thumbs of a phone held sideways: over the black beside the nursery, which is
# narrower than the view, and over the bare front corners of the guest room's
# floor, so they never hide what a finger would tap. The test room keeps them
# further in, where its replays hold them.
ROOM_CONTROLS = ((24, 30), (-24, 30))
TEST_CONTROLS = ((40, 40), (-40, 40))
CANVAS_SCALE = 4  # screen pixels per canvas unit at 1280 x 720


def stick_on_screen(controls=ROOM_CONTROLS):
    """The stick's centre in screen pixels from the bottom left (as replays give touches)."""
    x, y = controls[0]
    return x * CANVAS_SCALE, y * CANVAS_SCALE


def act_ui(controls=ROOM_CONTROLS):
    stick_at, act_at = controls
    return obj("ActUI", [stretch(), comp("ActUI", txtButton="GameCanvas/ActUI/ActButton",
                                         myStick="GameCanvas/ActUI/Stick#JoyStick",
                                         myTouchPanel="GameCanvas/ActUI/TouchPanel#MoveTouchPanel")], [
        obj("TouchPanel", [stretch(), image(color=[0, 0, 0, 0]), comp("MoveTouchPanel")]),
        # While a game controller plays, the stick and the magnifier step aside
        # and the pad's A button shows where the magnifier was.
        obj("Stick", [rect(stick_at, (47, 47), (0, 0)), image("ui/joystick_base"),
                      comp("JoyStick", MyCursor="EventCanvas/CursorHolder/Cursor#CursorMove",
                           TestPanel="GameCanvas/ActUI/TouchPanel#MoveTouchPanel"), comp("PadFade")], [
            obj("Knob", [rect((0, 0), (21, 21)), image("ui/joystick_knob", raycast=False),
                         comp("JoyPadKnob", isJoyStick=True)]),
        ]),
        obj("ActButton", [rect(act_at, (32, 32), (1, 0)), image("ui/button_action"),
                          comp("Button", onClick=calls(("GameCanvas/ActUI/ActButton#TextButton", "SetText")),
                               shortcut="Space"),
                          comp("TextButton", MyButton="GameCanvas/ActUI/ActButton#Button"),
                          comp("PadFade", prompt="GameCanvas/ActUI/ActButton/PadPrompt")], [
            pad_prompt("ui/pad_a", (0, 0)),
        ]),
    ])


def pad_prompt(sprite, pos):
    """The game controller's button that does what the control beside it does."""
    return obj("PadPrompt", [rect(pos, (14, 14)), image(sprite, raycast=False)], active=False)


def upper_bar():
    return obj("UpUtill", [rect((-44, -14), (88, 28), (1, 1)), image("ui/upper_bar", raycast=False),
                           comp("UpUtillUI")], [
        button("ItemButton", "ui/button_items", (-40, 0), (24, 24), [("GameCanvas/ItemUI#ItemUI", "ChangeActive")],
               anchor=(1, 0.5)),
        button("DiaryButton", "ui/button_diary", (-68, 0), (24, 24), [("GameCanvas/DiaryUI#DiaryUI", "ChangeActive")],
               anchor=(1, 0.5), children=[
                   obj("Notice", [rect((9, 9), (10, 10)), image("ui/notice", raycast=False)], active=False)]),
        button("MenuButton", "ui/button_menu", (-12, 0), (24, 24), [("MenuCanvas#OpenMenu", "changeActive")],
               anchor=(1, 0.5)),
    ])


def item_ui(info_values=None):
    """`info_values`: the InfoValues entries; by default a picture per item kind."""
    if info_values is None:
        info_values = [{"_key": i, "MySprite": "items/" + s} for i, s in enumerate(ITEM_SPRITES)]
    u = "GameCanvas/ItemUI"
    slots = []
    for i in range(7):
        x = -66 + i * 22
        # A tap on a slot names its item and says what it is.
        slots.append(obj("Slot%d" % i, [rect((x, 0), (22, 22)), image("ui/item_slot"),
                                         comp("Button", onClick=calls((u + "#ItemUI", "ShowInfo", i)))], [
            obj("Icon", [rect((0, 0), (16, 16)), image("ui/test_clear", raycast=False)])]))
    # While nothing is carried, a line says so over the empty slots.
    empty = obj("Empty", [rect((0, 0), (170, 22)), image(color=[0.1, 0.086, 0.15, 1], raycast=False)], [
        label_obj("Label", T("items_empty"), size=(166, 16))], active=False)
    info = obj("Info", [rect((0, -34), (180, 38)), image(color=[0.1, 0.086, 0.15, 0.95], raycast=False)], [
        label_obj("Label", ("",) * 5, size=(172, 34), wrap=True)], active=False)
    # A tap anywhere beside the bar puts it away (the catcher lies behind the slots).
    dismiss = obj("Dismiss", [rect((0, 0), (4000, 4000)), image(color=[0, 0, 0, 0]),
                              comp("Button", onClick=calls((u + "#ItemUI", "CloseThis")))])
    return obj("ItemUI", [
        rect((0, -44), (180, 28), (0.5, 1)), image("ui/item_bar"),
        comp("ItemUI", blankeImg="ui/test_clear",
             ItemImgs=[u + "/Slot%d/Icon#Image" % i for i in range(7)],
             InfoValues=info_values, EmptyNote=u + "/Empty", InfoNote=u + "/Info",
             GainNotice="GameCanvas/ItemNotice#ItemNotice"),
    ], [dismiss] + slots + [empty, info])


def item_notice():
    """An item just gained, for a moment: its picture, "new item" and its name,
    in the top left corner, where neither the stick, the action button, the
    upper bar nor the picture's title stand. It takes no touch."""
    n = "GameCanvas/ItemNotice"
    top_left = (0, 1)
    return obj("ItemNotice", [stretch(), comp("AudioSource", clip="item"),
                              comp("SoundControll", MyAudio=n + "#AudioSource"),
                              comp("ItemNotice", Box=n + "/Box", Icon=n + "/Box/Slot/Icon#Image",
                                   Name=n + "/Box/Name#TextSet", Sound=n + "#AudioSource")], [
        obj("Box", [rect((1, -2), (76, 40), top_left, pivot=top_left),
                    image(color=[0.1, 0.086, 0.15, 0.92], raycast=False)], [
            obj("Slot", [rect((12, -12), (20, 20), top_left), image("ui/item_slot", raycast=False)], [
                obj("Icon", [rect((0, 0), (16, 16)), image("ui/test_clear", raycast=False)])]),
            label_obj("Heading", T("item_new"), (49, -12), ITEM_NOTICE_HEADING[:2], anchor=top_left,
                      align="MiddleLeft", color="#FFE08A"),
            label_obj("Name", ("",) * 5, (38, -30), ITEM_NOTICE_NAME[:2], anchor=top_left, align="MiddleLeft"),
        ], active=False),
    ])


def diary_ui(entry_fields=None):
    """`entry_fields(i)`: the icon's picture and the DiaryChild's text fields of
    entry i; by default an item picture and no text, as the test room has."""
    entries = []
    # The guest room's entries on the left page, the nursery's on the right, five
    # to a row in one grid centred on each page, clear of the spine.
    cols, step_x, step_y = 5, 20, 16
    for i in range(DIARY_ENTRIES):
        page, at = (0, i) if i < FIRST_UPSTAIRS_ENTRY else (1, i - FIRST_UPSTAIRS_ENTRY)
        x = (-58 if page == 0 else 58) + (at % cols - (cols - 1) / 2) * step_x
        y = 40 - (at // cols) * step_y
        path = "GameCanvas/DiaryUI/Page/Entry%d" % i
        icon, texts = ("items/" + ITEM_SPRITES[i % len(ITEM_SPRITES)], {"MyTxt": ""})
        if entry_fields:
            icon, texts = entry_fields(i)
        entries.append(obj("Entry%d" % i, [
            rect((x, y), (14, 14)), image("ui/item_slot", color=[0.35, 0.32, 0.45, 1]),
            comp("Button", onClick=calls((path + "#DiaryChild", "Click"))),
            comp("DiaryChild", MyImg=path + "/Icon#Image", MyBackImg=path + "/Veil#Image", **texts),
            comp("UIShaker", ShakeDuration=0.25, ShakeAmount=1.5),
        ], [
            obj("Icon", [rect((0, 0), (10, 10)), image(icon, color=[0, 0, 0, 1], raycast=False)]),
            # Not found yet: a veil with a question mark, which goes when the entry is known.
            obj("Veil", [rect((0, 0), (14, 14)), image(color=[0.05, 0.04, 0.08, 0.7], raycast=False)], [
                obj("Mark", [rect((0, 0), (14, 14)),
                             comp("Text", text="?", font=LANGS[1], fontSize=8, alignment="MiddleCenter",
                                  color=[0.91, 0.86, 0.75, 0.8], raycastTarget=False)])]),
        ]))
    return obj("DiaryUI", [stretch(), comp("DiaryUI", NoticeImg="GameCanvas/UpUtill/DiaryButton/Notice#Image")], [
        obj("Page", [rect((0, -8), (240, 150)), image("ui/diary_page")], [
            label_obj("Title", T("diary"), (-60, 60), (100, 12), color=PAGE_INK),
            # The room's hint (H on a desktop).
            button("HintButton", "ui/button_blank", (64, 61), (48, 15), [(HINTS + "#HintUI", "Ask")],
                   children=[label_obj("Label", T("hints"), size=(46, 14))]),
            button("Close", "ui/button_quit", (108, 62), (18, 18), [("GameCanvas/DiaryUI#DiaryUI", "CloseActive")]),
        ] + entries),
        obj("Explain", [stretch(), image(color=[0.05, 0.04, 0.08, 0.6]),
                        comp("ExplainUI", DiaryPanel="GameCanvas/DiaryUI/Page",
                             MyImg="GameCanvas/DiaryUI/Explain/Panel/Picture#Image",
                             MyTxt="GameCanvas/DiaryUI/Explain/Panel/Text#Text")], [
            obj("Panel", [rect((0, 0), (280, 120)), image("ui/panel_explain_large")], [
                obj("Picture", [rect((-108, 20), (48, 48)), image("ui/test_clear", raycast=False)]),
                obj("Text", [rect((28, 12), EXPLAIN_BOX[:2]),
                             comp("Text", text="", font="Korean", fontSize=EXPLAIN_BOX[2], alignment="UpperLeft",
                                  wrap=True, color=INK, raycastTarget=False)]),
                button("Close", "ui/button_blank", (104, -44), (44, 18),
                       [("GameCanvas/DiaryUI/Explain#ExplainUI", "QuitExplain")],
                       children=[label_obj("Label", T("close"), size=(44, 18))]),
            ]),
        ]),
        hints_panel(),
    ])


HINTS = "GameCanvas/DiaryUI/Hints"


def hints_panel():
    """The room's hint over the notebook's page: the tiers read so far, a
    button for the next one (the answer asks first), arrows back through the
    hints read before; the room's words come from its RoomHints."""
    h = HINTS
    q = h + "/Panel/Question"
    return obj("Hints", [stretch(), image(color=[0.05, 0.04, 0.08, 0.6]),
                         comp("HintUI", MyText=h + "/Panel/Text#Text", MoreButton=h + "/Panel/More",
                              Question=q, PrevButton=h + "/Panel/Prev", NextButton=h + "/Panel/Next",
                              NoHints=list(T("hints_none")))], [
        obj("Panel", [rect((0, -4), (280, 132)), image("ui/panel_explain_large")], [
            label_obj("Title", T("hints"), (0, 54), (120, 12)),
            button("Close", "ui/button_quit", (126, 52), (18, 18), [(h + "#HintUI", "Close")]),
            obj("Text", [rect((0, -1), HINTS_TEXT[:2]),
                         comp("Text", text="", font="Korean", fontSize=HINTS_TEXT[2], alignment="UpperLeft", wrap=True,
                              color=INK, raycastTarget=False)]),
            button("More", "ui/button_wide", (0, -50), (100, 18), [(h + "#HintUI", "More")],
                   children=[label_obj("Label", T("hints_more"), size=(98, 16))]),
            button("Prev", "ui/arrow_left", (-122, -50), (16, 16), [(h + "#HintUI", "Prev")], active=False, key="Q"),
            button("Next", "ui/arrow_right", (122, -50), (16, 16), [(h + "#HintUI", "Next")], active=False, key="E"),
            obj("Question", [rect((0, -50), (236, 20))], [
                label_obj("Label", T("hints_show_answer"), (-52, 0), (128, 14)),
                button("Yes", "ui/button_blank", (44, 0), (44, 16), [(h + "#HintUI", "Yes")],
                       children=[label_obj("Label", T("yes"), size=(44, 16))], key="Y"),
                button("No", "ui/button_blank", (94, 0), (44, 16), [(h + "#HintUI", "No")],
                       children=[label_obj("Label", T("no"), size=(44, 16))], key="N"),
            ], active=False),
        ]),
    ], active=False)


def game_canvas(info_values=None, entry_fields=None, controls=ROOM_CONTROLS):
    # Above the event panel: the stick and the action button drive the panel too.
    return obj("GameCanvas", [comp("Canvas", sortingOrder=5), comp("RectTransform")],
               [act_ui(controls), upper_bar(), item_ui(info_values), diary_ui(entry_fields), item_notice()])


def event_panel(box=NARROW_BOX, spot_count=3, shaker=False, figure=None, marks=()):
    """`shaker`: the panel shakes at a tap (the cloth); `figure`: a component
    drawn over the picture (the calendar's line), in picture units, with
    `marks` (objects) drawn with it."""
    p = "EventCanvas/EventPanel"
    spots = []
    for i in range(spot_count):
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
    if figure:
        spots = spots + [obj("Figure", [rect((0, 0), (160, 100)), figure], list(marks), active=False)]
    return obj("EventPanel", [
        stretch()] + ([comp("UIShaker", ShakeDuration=0.2, ShakeAmount=2)] if shaker else []) + [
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
        obj("Typewriter", [comp("ForEventText", viewEvent=[p + "/Picture/Spot%d#ForEventView" % i
                                                      for i in range(spot_count)],
                                g_kTxt=p + "/TextBox/Label#Text", Upper=p + "#EventPanel")]),
        obj("TextBox", [rect((0, box.y), box.size, (0.5, 0)), image(box.sprite, raycast=False)], [
            obj("Label", [rect((0, 0), box.label_size), comp("Text", text="", font="Korean", fontSize=box.font_size,
                                                        alignment="UpperLeft", wrap=True, color=INK,
                                                        raycastTarget=False)]),
        ], active=False),
        button("Left", "ui/arrow_left", (-96, 20), (16, 16), [(p + "#EventPanel", "ChangeImg", True)], active=False,
               key="Q"),
        button("Right", "ui/arrow_right", (96, 20), (16, 16), [(p + "#EventPanel", "ChangeImg", False)],
               active=False, key="E"),
        # Escape, the back key, reaches it through the menu opener (the pad closes first).
        button("Quit", "ui/button_quit", (-14, -14), (18, 18), [(p + "/Quit#QuitButton", "ExitEvent")],
               anchor=(1, 1), extra=[comp("QuitButton"), comp("PadFade", prompt=p + "/Quit/PadPrompt", fadeSelf=False)],
               children=[pad_prompt("ui/pad_b", (-17, 0))]),
        obj("Question", [rect((0, -24), (110, 34)), image("ui/panel_question")], [
            button("Yes", "ui/button_blank", (-27, 0), (44, 18), [(p + "#EventPanel", "YesButton")],
                   children=[label_obj("Label", T("yes"), size=(44, 18))], key="Y"),
            button("No", "ui/button_blank", (27, 0), (44, 18), [(p + "#EventPanel", "NoButton")],
                   children=[label_obj("Label", T("no"), size=(44, 18))], key="N"),
        ], active=False),
    ], active=False)


def event_canvas(box=NARROW_BOX, spot_count=3, shaker=False, figure=None, marks=()):
    return obj("EventCanvas", [
        comp("Canvas", sortingOrder=0, worldCamera="Main Camera"), comp("RectTransform"),
        comp("EventUI", MyCursor="EventCanvas/CursorHolder/Cursor#CursorMove", myPanel="EventCanvas/EventPanel#EventPanel",
             _startEvent="EventCanvas/Starter#StartEvent"),
    ], [
        obj("Starter", [comp("StartEvent", _eventPanel="EventCanvas/EventPanel")], active=False),
        event_panel(box, spot_count, shaker, figure, marks),
        # Drawn last so the hand stays over the picture; its collider meets the spots.
        obj("CursorHolder", [stretch()], [
            obj("Cursor", [rect((0, 0), (12, 13)), image("ui/cursor", raycast=False),
                           comp("BoxCollider2D", isTrigger=True, offset=[-1, 4], size=[4, 4]),
                           comp("CursorMove", HandImg="ui/cursor", CursorImg="ui/cursor_tap", MoveSpeed=CURSOR_SPEED,
                                MyStick="GameCanvas/ActUI/Stick#JoyStick", _renderCamera="Main Camera"),
                           # Steered in the physics steps: drawn between them, so it glides evenly.
                           comp("InterpolatedMotion")],
                tag="Cursor"),
        ], active=False),
    ])


SLIDER_KNOB = (8, 12)  # the knob's picture, ui/slider_handle


def slider(name, y, is_bgm):
    """A volume slider: the track, its fill up to the value, and the knob,
    which slides in an area half a knob narrower at each end so that at 0 %
    and at 100 % it stands on the track's ends instead of hanging past them
    (a touch maps through that area, so the knob's middle follows the finger)."""
    base = "MenuCanvas/MenuPanel/" + name
    knob_w, knob_h = SLIDER_KNOB
    return obj(name, [rect((16, y), (96, 8)), image("ui/slider_track"),
                      comp("Slider", minValue=0, maxValue=1, value=0.5, fillRect=base + "/Fill#RectTransform",
                           handleRect=base + "/KnobArea/Handle#RectTransform"),
                      comp("SoundEdit", isBGM=is_bgm, valueText=base + "Value#Text")], [
        obj("Fill", [rect((0, 0), (0, 0), (0, 0), (0.5, 1), pivot=(0, 0.5)), image("ui/slider_fill", raycast=False)]),
        obj("KnobArea", [rect((0, 0), (-knob_w, 0), (0, 0), (1, 1))], [
            obj("Handle", [rect((0, 0), (knob_w, knob_h), (0.5, 0.5)), image("ui/slider_handle", raycast=False)]),
        ]),
    ])


def _choice(name, text_labels, pos, method, arg, m, width=44, font=None):
    """A button of a row of choices; `text_labels` its five labels (or one for all)."""
    if isinstance(text_labels, str):
        child = obj("Label", [rect((0, 0), (width, 16)),
                              comp("Text", text=text_labels, font=font or LANGS[0], fontSize=8,
                                   alignment="MiddleCenter", color=INK, raycastTarget=False)])
    else:
        child = label_obj("Label", text_labels, size=(width, 16))
    return button(name, "ui/button_blank", pos, (width, 16), [(m + "#MenuUI", method, arg)], children=[child])


def menu_canvas():
    """The options page, at the interface's one text size: the volumes with
    their values, the language, the text speed, full screen, and the reset and
    quit buttons, each asking yes or no first."""
    m = "MenuCanvas/MenuPanel"
    row = lambda name, key, y: label_obj(name, T(key), (-72, y), (104, 12), align="MiddleLeft")
    langs = [_choice("Lan%d" % i, lname, (-92 + 46 * i, 8), "ChangeLan", i, m, font=LANGS[i])
             for i, lname in enumerate(LANGUAGE_NAMES)]
    speeds = [_choice("Speed%d" % i, T(key), (-69 + 46 * i, -24), "ChangeTextSpeed", i, m)
              for i, key in enumerate(("speed_slow", "speed_normal", "speed_fast", "speed_instant"))]
    screens = [_choice("Screen%d" % i, T(key), (46 + 46 * i, -42), "ChangeFullScreen", i, m)
               for i, key in enumerate(("off", "on"))]
    value = lambda name, y: obj(name, [rect((92, y), (32, 12)),
                                       comp("Text", text="50%", font=LANGS[1], fontSize=8, alignment="MiddleRight",
                                            color=INK, raycastTarget=False)])
    confirm = m + "/Confirm"
    return obj("MenuCanvas", [comp("Canvas", sortingOrder=20), comp("RectTransform"),
                              comp("OpenMenu", ChildPanel=m)], [
        obj("MenuPanel", [stretch(), image(color=[0.05, 0.04, 0.08, 0.6]),
                          comp("MenuUI", MyEditors=[m + "/Music#SoundEdit", m + "/Effects#SoundEdit"],
                               ExitButton=m + "/Exit#Button",
                               LanguageButtons=[m + "/Lan%d#Button" % i for i in range(5)],
                               SpeedButtons=[m + "/Speed%d#Image" % i for i in range(4)],
                               FullScreenButtons=[m + "/Screen%d#Image" % i for i in range(2)],
                               ConfirmPanel=confirm, ResetQuestion=confirm + "/ResetQuestion",
                               QuitQuestion=confirm + "/QuitQuestion")], [
            obj("Panel", [rect((0, 0), (264, 172)), image("ui/panel_menu_large")]),
            label_obj("Title", T("options"), (0, 73), (160, 12)),
            row("MusicLabel", "music", 54),
            slider("Music", 54, True),
            value("MusicValue", 54),
            row("EffectsLabel", "effects", 40),
            slider("Effects", 40, False),
            value("EffectsValue", 40),
            label_obj("LanguageLabel", T("language"), (-64, 24), (120, 12), align="MiddleLeft"),
        ] + langs + [
            label_obj("SpeedLabel", T("text_speed"), (-64, -8), (120, 12), align="MiddleLeft"),
        ] + speeds + [
            label_obj("ScreenLabel", T("full_screen"), (-64, -42), (120, 12), align="MiddleLeft"),
        ] + screens + [
            button("Reset", "ui/button_wide", (-50, -66), (80, 20), [(m + "#MenuUI", "AskReset")],
                   children=[label_obj("Label", T("reset"), size=(80, 20))]),
            button("Exit", "ui/button_wide", (50, -66), (80, 20), [(m + "#MenuUI", "AskQuit")],
                   children=[label_obj("Label", T("quit"), size=(80, 20))]),
            button("Close", "ui/button_quit", (120, 74), (18, 18), [("MenuCanvas#OpenMenu", "changeActive")]),
            obj("Confirm", [rect((0, 0), (200, 64)), image("ui/panel_confirm"), comp("ChildPanel")], [
                label_obj("ResetQuestion", T("reset_question"), (0, 12), QUESTION_BOX[:2], wrap=True),
                label_obj("QuitQuestion", T("quit_question"), (0, 12), QUESTION_BOX[:2], wrap=True),
                button("Yes", "ui/button_blank", (-30, -18), (44, 16), [(m + "#MenuUI", "ConfirmYes")],
                       children=[label_obj("Label", T("yes"), size=(44, 16))], key="Y"),
                button("No", "ui/button_blank", (30, -18), (44, 16), [(m + "#MenuUI", "ConfirmNo")],
                       children=[label_obj("Label", T("no"), size=(44, 16))], key="N"),
            ], active=False),
        ]),
    ])


def overlay_canvas(overlay_texts, controls=ROOM_CONTROLS):
    """`overlay_texts`: the overlay's entries, each {language: [sentences]};
    `controls`: where the room's stick and action button stand (their faint
    pictures under the tutorial's words stand there too)."""
    o = "OverlayCanvas"
    stick_at, act_at = controls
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
                               MyTexts=[text_value(t) for t in overlay_texts],
                               OtherUIs=["GameCanvas/ActUI", "GameCanvas/UpUtill"],
                               EntryHints=[o + "/OnlyTxtUI/TutorialHints", o + "/OnlyTxtUI/ArrivalHints",
                                           o + "/OnlyTxtUI/Morning"],
                               LiveControls=["GameCanvas/ActUI"],
                               ControlGaps=["GameCanvas/ActUI/ActButton", "GameCanvas/ActUI/TouchPanel"],
                               EndCard=o + "/EndCard")], [
            # Above the middle of the screen, clear of the child standing there.
            obj("Label", [rect((0, 50), (280, 60)), comp("Text", text="", font="Korean", fontSize=8,
                                                         alignment="LowerCenter", wrap=True, color=INK,
                                                         raycastTarget=False)]),
            # A tap goes on: the mark blinks under the words.
            obj("TapMark", [rect((0, 12), (9, 6)), image("ui/tap_mark", raycast=False), comp("BlinkMark")]),
            # While the tutorial speaks, faint pictures of the stick and the action
            # button stand where they will appear; the stick's already works the
            # real one beneath it, as the words say.
            obj("TutorialHints", [stretch()], [
                # A finger a little beside the faint stick takes it too, rather
                # than moving the words on; its knob follows the finger.
                obj("Stick", [rect(stick_at, (71, 71), (0, 0)), image(color=[0, 0, 0, 0]),
                              comp("StickRelay", Target="GameCanvas/ActUI/Stick#JoyStick",
                                   Knob=o + "/OnlyTxtUI/TutorialHints/Stick/Knob")], [
                    obj("Picture", [rect((0, 0), (47, 47)),
                                    image("ui/joystick_base", color=[1, 1, 1, 0.4], raycast=False)]),
                    obj("Knob", [rect((0, 0), (21, 21)),
                                 image("ui/joystick_knob", color=[1, 1, 1, 0.4], raycast=False)]),
                ]),
                obj("ActButton", [rect(act_at, (32, 32), (1, 0)),
                                  image("ui/button_action", color=[1, 1, 1, 0.4], raycast=False)]),
            ], active=False),
            # The arrival upstairs shows nothing but its words.
            obj("ArrivalHints", [stretch()], active=False),
            # The closing text begins with the morning: Helen's window at first
            # light, below the words (the room behind still shows the night).
            obj("Morning", [rect((0, -34), (96, 60)), image("ui/morning", raycast=False)], active=False),
        ]),
        # The card the game ends on: its name, thanks, "the end"; a tap goes back to the title.
        obj("EndCard", [stretch(), image(color=[0.03, 0.02, 0.05, 1]),
                        comp("Button", onClick=calls((o + "/EndCard#EndCard", "Tap")), shortcut="Space"),
                        comp("EndCard", HintsLine=o + "/EndCard/Hints#Text", HintsRead=list(T("hints_read_card")),
                             NoHintsRead=list(T("hints_none_read")))], [
            label_obj("Name", T("game_name"), (0, 30), (240, 24), font=16),
            label_obj("Thanks", T("thanks"), (0, -2), (280, 14)),
            label_obj("TheEnd", T("the_end"), (0, -26), (160, 14), color="#FFE08A"),
            # How many hints the game took; its words are set as the card shows.
            obj("Hints", [rect((0, -42), (240, 12)),
                          comp("Text", text="", font="Korean", fontSize=8, alignment="MiddleCenter",
                               color="#B8AC98", raycastTarget=False)]),
            obj("TapMark", [rect((0, -56), (9, 6)), image("ui/tap_mark", raycast=False), comp("BlinkMark")]),
        ], active=False),
        obj("PasswordUI", [stretch(), image(color=[0.05, 0.04, 0.08, 0.6], raycast=False),
                           comp("PasswordUI", WrongNote=o + "/PasswordUI/Pad/Wrong")], [
            # A tap beside the pad puts it away, the picture behind still open.
            obj("Outside", [stretch(), image(color=[0, 0, 0, 0]),
                            comp("Button", onClick=calls((o + "/PasswordUI#PasswordUI", "Cancel")))]),
            obj("Pad", [rect((0, -4), (90, 150)), image("ui/panel_menu"),
                        comp("UIShaker", ShakeDuration=0.3, ShakeAmount=3)], [
                label_obj("Title", T("code"), (0, 62), (86, 12)),
                # The red cross on the pad's corner, as on the picture's.
                button("Cancel", "ui/button_quit", (2, 2), (16, 16), [(o + "/PasswordUI#PasswordUI", "Cancel")],
                       anchor=(1, 1)),
                label_obj("Wrong", T("code_wrong"), (0, 27), (86, 10), color="#E0523A"),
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
                       children=[label_obj("Label", ("✓",) * 5, size=(22, 20))]),
            ]),
        ]),
        # Why a press did nothing, for a moment, over the room and the panel alike.
        obj("Hint", [stretch(), comp("HintLine", Line=o + "/Hint/Line", MyText=o + "/Hint/Line/Label#Text",
                                     NothingNear=list(T("hint_nothing_near")), AnswerFirst=list(T("hint_answer")),
                                     TouchSpot=list(T("hint_touch_spot")))], [
            obj("Line", [rect((0, -34), (HINT_BOX[0] + 8, HINT_BOX[1] + 4), (0.5, 1)),
                         image(color=[0.05, 0.04, 0.08, 0.8], raycast=False)], [
                obj("Label", [rect((0, 0), HINT_BOX[:2]),
                              comp("Text", text="", font="Korean", fontSize=HINT_BOX[2], alignment="MiddleCenter",
                                   wrap=False, color=INK, raycastTarget=False)]),
            ], active=False),
        ]),
        obj("Blind", [stretch(), comp("BlindAnimation", MyUpper=o + "/Blind/Upper",
                                       MyAnim=o + "/Blind/Upper#Animator",
                                       MyUIS=["GameCanvas/ActUI", "GameCanvas/UpUtill"])], [
            obj("Upper", [stretch(), image(color=[0, 0, 0, 1], raycast=False),
                          comp("Animator", controller="blind")], active=False),
        ]),
    ])




# ---------------------------------------------------------------- what the rooms share
# The diary and the item bar live through every room, so every room builds
# them alike from the common texts: a diary entry's picture (by DiaryType
# value; entries without one keep an item picture) and its title and
# explanation in the five languages, an item's picture and name.
DIARY_PICTURES = {i: "props/diary_%02d" % i for i in range(33)}  # episode 1: assets/art/props/ep1_events.px
DIARY_PICTURES.update({
    33: "props/diary_ep2_light", 34: "props/diary_ep2_drawing", 35: "props/diary_ep2_dollhouse",
    36: "props/diary_ep2_dollhouse_key", 37: "props/diary_ep2_mirror", 38: "props/diary_ep2_candle",
    39: "props/diary_ep2_bright_candle", 40: "props/diary_ep2_violin", 41: "props/diary_ep2_violin_paper",
    42: "props/diary_ep2_frog_trash", 43: "props/diary_ep2_frog_in_trash", 44: "props/diary_ep2_closet",
    45: "props/diary_ep2_bookshelf", 46: "props/diary_ep2_bookshelf_lock", 47: "props/diary_ep2_book",
    48: "props/diary_ep2_hairpin", 49: "props/diary_ep2_red_dress", 50: "props/diary_ep2_tea_set",
    51: "props/diary_ep2_match", 52: "props/diary_ep2_cabinet", 53: "props/diary_ep2_cabinet_shadow",
    54: "props/diary_ep2_slipper", 55: "props/diary_ep2_bed",
})


def diary_entry(i):
    """`entry_fields` for diary_ui: the entry's picture and its words from
    assets/texts/common (diary.<i>.name, diary.<i>.explain)."""
    icon = DIARY_PICTURES.get(i, "items/" + ITEM_SPRITES[i % len(ITEM_SPRITES)])
    c = common()
    if not c.has("diary.%d.explain" % i):
        return icon, {"MyTxt": ""}
    texts = list(c.label("diary.%d.explain" % i))
    names = list(c.label("diary.%d.name" % i)) if c.has("diary.%d.name" % i) else []
    fields = {"MyTxt": texts[0], "MyTxts": texts}
    if names:
        fields["MyNames"] = names
    return icon, fields


def item_values():
    """`info_values` for item_ui: each item kind's picture and, where the
    common texts have it (item.<n>.name), its name in the five languages."""
    out = []
    for i, s in enumerate(ITEM_SPRITES):
        v = {"_key": i, "MySprite": "items/" + s}
        if common().has("item.%d.name" % i):
            names = list(common().label("item.%d.name" % i))
            v.update(MyName=names[0], MyNames=names)
        if common().has("item.%d.explain" % i):
            v.update(MyExplains=list(common().label("item.%d.explain" % i)))
        out.append(v)
    return out


def overlay_entries():
    """Every text-only overlay entry the common texts have (overlay.<t>.*)."""
    out = []
    while common().has("overlay.%d.0" % len(out)):
        out.append(common().overlay(len(out)))
    return out


def scene_fixed(spawn, move_pos, music, camera_offset=(0, 1.3), episode="EPISODE_1", script="Ep1MainScript",
                bounds=None):
    """`bounds`: the follow camera's room bounds (parts.room_bounds), so the view never shows beyond the room."""
    """The objects every episode scene starts with: its main script, the
    camera and its follow rig, the language and volume holders, the music."""
    main = {"VirtualCamera": "CM vcam1", "Joy_Stick": "GameCanvas/ActUI/Stick#JoyStick", "MyEp": episode,
            "SpawnPos": list(spawn), "eventManager": "EventManager"}
    if move_pos is not None:
        main["MovePos"] = list(move_pos)
    return [
        obj("Main", [comp(script, **main)]),
        obj("Main Camera", [comp("Camera", backgroundColor="#07060c"), comp("PixelPerfectCamera"),
                            comp("OrthographicOverride")], [
            # Darkens the edges of whatever the camera shows.
            obj("Vignette", [comp("SpriteRenderer", sprite="rooms/vignette", sortingLayerName="Overlay",
                                  sortingOrder=0)], position=[0, 0, 10]),
        ], tag="MainCamera", position=[0, 0, -10]),
        obj("CM vcam1", [comp("FollowCamera", damping=0.15, priority=10, followOffset=list(camera_offset),
                              **(bounds or {}))],
            position=[spawn[0], spawn[1] + camera_offset[1], -10]),
        obj("Managers", [comp("TextMgr"), comp("ChangeSound")]),
        obj("Music", [comp("AudioSource", clip=music, volume=0.5, loop=True, playOnAwake=True, music=True),
                      comp("BGMControll", MyAudio="Music#AudioSource")]),
    ]
