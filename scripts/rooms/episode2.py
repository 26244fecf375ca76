"""The upstairs room, Helen's nursery (scene "Episode2", build index 3): its
walls and floor, the eighteen objects under the event manager with their
pictures, touch spots and references, and the light overlay of the ceiling
light. The words come from assets/texts/Episode2; docs/episode2-room.md
explains the room to level makers.

The order of ORDER is the order of the objects under the event manager, and
so the key each one's progress is saved under: never reorder it, only add at
the end (and raise `_ep2EventCount` in Start.json).
"""
from rooms.interface import NARROW_BOX
from rooms.parts import comp, obj, reach_round, sprite_obj, tiled

TEXT_GROUP = "Episode2"
# The panel's text box: between the stick and the action button, which stay
# on screen (they steer the cursor and move the text on).
TEXT_BOX = NARROW_BOX

# Object name -> script, in the event manager's order (the progress keys).
ORDER = [
    ("Door", "Ep2_DoorEvent"),  # 0
    ("Bed", "Ep2_BedEvent"),  # 1
    ("LeftLamp", "Ep2_LtLightEvent"),  # 2
    ("RightLamp", "Ep2_RtLightEvent"),  # 3
    ("Dollhouse", "Ep2_DollhouseEvent"),  # 4
    # Key 5 ignores the action button while its text 1 is current: for the
    # ceiling light that is exactly while its light plays over the panel,
    # when only a tap on the light (its overlay button) moves the text on.
    ("Light", "Ep2_LightEvent"),  # 5
    # After the light, so that at a load the light has restored "seen"
    # before the bookshelf hands it the hair tie again.
    ("Bookshelf", "Ep2_CabinetEvent"),  # 6
    ("Table", "Ep2_TableEvent"),  # 7
    ("Candle", "Ep2_CandleEvent"),  # 8
    ("Closet", "Ep2_ClosetEvent"),  # 9
    ("FrogTrash", "Ep2_TrashEvent"),  # 10
    ("Library", "Ep2_LibraryEvent"),  # 11
    ("Mirror", "Ep2_MirrorEvent"),  # 12
    ("Violin", "Ep2_ViolinEvent"),  # 13
    ("Slipper", "Ep2_SlipperEvent"),  # 14
    ("Shoes", "Ep2_ShoesEvent"),  # 15
    ("Flower", "Ep2_FlowerEvent"),  # 16
    ("Tea", "Ep2_TeaEvent"),  # 17
]
OBJECT_CLASSES = dict(ORDER)
EVENT_COUNT = len(ORDER)

# The lamp order of the dollhouse's piano, as Helen's picture book tells it:
# the left lamp says hello, the right one answers, the left says good night.
LAMP_ORDER = [True, False, True]

DOOR_SCENE = 2  # the guest room downstairs

# The room in world units: the floor from FLOOR_BOTTOM up to the wall at
# FLOOR_TOP, the wall WALL_H high, ROOM_W wide around x = 0.
ROOM_W, FLOOR_TOP, FLOOR_BOTTOM, WALL_H = 14, 1.0, -5.0, 2.75
WALL_FOOT = 0.55  # where things standing against the wall stand
SPAWN = (-4.8, -1.3)  # in front of the door, outside its trigger

# The panel picture's spots: (x, y) from the picture's centre in pixels,
# the text entry, the touch area, and whether the spot always reads that
# entry (True) or the object's current one (False).
def spot(pos, key=0, collider=(22, 18), fixed=True):
    return {"pos": list(pos), "_key": key, "scale": 1, "colliderScale": list(collider), "changeable": False,
            "changeNum": fixed}


# name -> (room sprite, foot position, trigger offset, trigger size, panel pictures, spots)
LAYOUT = {
    "Door": ("props/nursery_door", (-6.1, WALL_FOOT), (0, -0.25), (1.2, 0.7), ["props/ev_nursery_door"],
             [spot((0, 0), 0, (40, 60), fixed=False)]),
    "Bed": ("props/bed", (0, -1.55), (0, -0.15), (2.4, 0.6), ["props/ev_bed"],
            [spot((0, -8), 0, (70, 30), fixed=False)]),
    "LeftLamp": ("props/lamp_off", (-1.9, -0.9), (0, -0.1), (0.9, 0.7), ["props/ev_lamp_off"], []),
    "RightLamp": ("props/lamp_off", (1.9, -0.9), (0, -0.1), (0.9, 0.7), ["props/ev_lamp_off"], []),
    "Dollhouse": ("props/dollhouse", (-4.5, -4.3), (0, -0.2), (2.0, 0.8),
                  ["props/ev_dollhouse", "props/ev_dollhouse_piano", "props/ev_dollhouse_inside",
                   "props/ev_dollhouse_taken"],
                  [spot((0, 18), 0, (50, 24)), spot((-33, -23), 1, (26, 20))]),
    "Light": ("props/light", (2.6, FLOOR_TOP + WALL_H), (0, -3.45), (1.0, 0.7), ["props/ev_light", "props/ev_light_tied", "props/ev_light_reach"],
              [spot((0, 12), 0, (40, 30), fixed=False)]),
    "Bookshelf": ("props/bookshelf", (-3.8, WALL_FOOT), (0, -0.25), (1.6, 0.7),
                  ["props/ev_bookshelf", "props/ev_bookshelf_open", "props/ev_bookshelf_taken", "props/ev_book_page_2",
                   "props/ev_book_page_1", "props/bookshelf_open"],
                  [spot((0, 28), 0, (60, 24)), spot((0, -23), 1, (30, 14)), spot((28, -23), 2, (16, 14))]),
    # The tea table: the teapot, the left cup, the matches, and the right cup, which
    # says what the left one does ("two little cups, hers and mine").
    "Table": ("props/table_tea", (3.4, -3.1), (0, -0.2), (1.8, 0.8), ["props/ev_tea_table_match", "props/ev_tea_table"],
              [spot((0, 22), 0, (30, 20)), spot((-44, 3), 1, (24, 18)), spot((55, 6), 2, (20, 14)),
               spot((30, 3), 1, (24, 18))]),
    "Candle": ("props/candle", (-2.5, -3.9), (0, -0.1), (0.9, 0.7), ["props/ev_candle", "props/ev_candle_lit"],
               [spot((0, 5), 0, (30, 50), fixed=False)]),
    "Closet": ("props/closet_closed", (5.0, WALL_FOOT), (0, -0.25), (1.2, 0.7),
               ["props/ev_closet", "props/ev_closet_open", "props/ev_drawing"],
               [spot((0, 25), 0, (50, 24)), spot((0, -5), 1, (20, 16))]),
    "FrogTrash": ("props/frog_trash", (-6.2, -4.5), (0, -0.1), (1.1, 0.7),
                  ["props/ev_frog_trash", "props/ev_frog_trash_inside", "props/ev_frog_trash_open"],
                  [spot((0, -20), 0, (50, 20)), spot((-32, 28), 1, (20, 18)), spot((32, 28), 2, (20, 18)),
                   spot((0, 0), 3, (50, 16))]),
    "Library": ("props/library", (-2.2, WALL_FOOT), (0, -0.25), (1.4, 0.7), ["props/ev_library", "props/ev_library_shadow"],
                [spot((0, 15), 0, (40, 40), fixed=False)]),
    "Mirror": ("props/mirror", (3.75, FLOOR_TOP + 1.3), (0, -2.0), (0.9, 0.7), ["props/ev_mirror"],
               [spot((0, 10), 0, (30, 40), fixed=False)]),
    "Violin": ("props/violin", (6.35, WALL_FOOT), (0, -0.25), (0.9, 0.7), ["props/ev_violin"],
               [spot((0, 0), 0, (50, 30), fixed=False)]),
    "Slipper": ("props/slippers", (0, -2.95), (0, 0), (1.2, 0.6), ["props/ev_slippers"],
                [spot((0, -25), 0, (50, 16), fixed=False)]),
    "Shoes": ("props/shoes", (-4.85, 0.35), (0, 0), (1.1, 0.6), ["props/ev_shoes"],
              [spot((0, -25), 0, (50, 16), fixed=False)]),
    "Flower": ("props/flower_vase", (2.3, -4.5), (0, -0.1), (0.8, 0.6), ["props/ev_flower_vase"],
               [spot((0, 10), 0, (30, 40), fixed=False)]),
    "Tea": ("props/tea_tray", (5.6, -4.2), (0, -0.25), (1.2, 0.6), ["props/ev_tea"],
            [spot((0, -10), 0, (60, 30), fixed=False)]),
}
# The wardrobe's spots once it is open (its picture 1): the closet's on the
# red dress inside, the door's on the drawing pinned inside its right door.
CLOSET_OPEN_SPOTS = [spot((-26, 13), 0, (24, 40)), spot((53, 13), 1, (16, 22))]
SPOT_COUNT = max(len(v[5]) for v in LAYOUT.values())
# The glow of a thing shows at its trigger, at the child's feet, except for
# what hangs high on the wall with its trigger on the floor below: there it
# shows round the thing's picture, not on the bare wall under it.
HIGHLIGHT_AT = {"Light": (0, -0.8), "Mirror": (0, 0)}

# The feet of the things standing on the floor, solid to the child (offset
# from the foot position, size); what stands against the wall needs none,
# the wall behind the floor keeps the child off it.
SOLIDS = {
    "Bed": ((0, 1.05), (2.6, 2.1)),
    "LeftLamp": ((0, 0.15), (0.625, 0.3)),  # the base
    "RightLamp": ((0, 0.15), (0.625, 0.3)),
    "Dollhouse": ((0, 0.25), (2.0, 0.5)),
    "Table": ((0, 0.2), (1.5, 0.4)),  # the legs; the top overhangs them
    "Candle": ((0, 0.12), (0.5, 0.25)),
    "FrogTrash": ((0, 0.2), (1.0, 0.4)),
    "Flower": ((0, 0.15), (0.6, 0.3)),
    "Tea": ((0, 0.15), (1.0, 0.3)),
}
# The drawn size (world units) of what stands on the floor with floor behind
# it: the strip between the top of its solid foot and the top of its picture
# is where the child walks behind it, and while the child's feet are there
# the thing is drawn in front of the child (`ChangeUpDown`). The bed needs
# none: its foot reaches the wall.
SPRITE_SIZE = {
    "LeftLamp": (1.0, 2.125),
    "RightLamp": (1.0, 2.125),
    "Dollhouse": (2.125, 2.125),
    "Table": (1.875, 1.375),
    "Candle": (0.625, 1.125),
    "FrogTrash": (1.125, 1.125),
    "Flower": (0.75, 1.25),
    "Tea": (1.125, 0.625),
}
# Things on the floor stand in front of the things against the wall (the left
# lamp's shade before the glass cabinet), and what is drawn on them above them.
FLOOR_ORDER = 1
# What else of a thing is drawn with it (and so moves in front with it).
DEPTH_MORE = {"Table": ["Match"], "Candle": ["Lit"]}
# The walls round the floor: the child's feet stay between x = -7 and 7 and
# between y = -5 and the wall's foot (WALL_FACE).
WALL_FACE = 0.5

EM = "EventManager"


def _path(name, comp_type=None):
    return "%s/%s" % (EM, name) + ("#" + comp_type if comp_type else "")


def class_fields(name):
    """The scene data of each object's own script (the references between them)."""
    return {
        "LeftLamp": dict(nonText=True, RelateEvent=_path("Dollhouse", "Ep2_DollhouseEvent"),
                         MyRender=_path("LeftLamp", "SpriteRenderer"),
                         LightRender=_path("LeftLamp/Glow", "SpriteRenderer"),
                         BrightLight="props/lamp_on", DarkLight="props/lamp_off"),
        "RightLamp": dict(nonText=True, RelateEvent=_path("Dollhouse", "Ep2_DollhouseEvent"),
                          MyRender=_path("RightLamp", "SpriteRenderer"),
                          LightRender=_path("RightLamp/Glow", "SpriteRenderer"),
                          BrightLight="props/lamp_on", DarkLight="props/lamp_off"),
        "Dollhouse": dict(NowEventNum=0, answerKey=LAMP_ORDER),
        "Light": dict(_tableEvent=_path("Table", "Ep2_TableEvent")),
        "Bookshelf": dict(tableEvent=_path("Table", "Ep2_TableEvent"), lightEvent=_path("Light", "Ep2_LightEvent")),
        "Table": dict(Match=_path("Table/Match"), bedEvent=_path("Bed", "Ep2_BedEvent")),
        "Candle": dict(brightCandleImg=_path("Candle/Lit", "SpriteRenderer")),
        "Closet": dict(openImg=_path("Closet/Open", "SpriteRenderer"), openPos=CLOSET_OPEN_SPOTS),
        "FrogTrash": dict(NowEventNum=0),
        "Library": dict(NowEventNum=0),
        "Mirror": dict(NowEventNum=0),
    }.get(name, {})


def _renderer(sprite, layer="BehindPlayer", order=0, enabled=True):
    c = comp("SpriteRenderer", sprite=sprite, sortingLayerName=layer, sortingOrder=order)
    if not enabled:
        c["enabled"] = False
    return c


def _extras(name):
    """Children an object needs beyond its highlight: the lamps' glow, the
    lit candle, the open closet, the match on the table."""
    if name in ("LeftLamp", "RightLamp"):
        return [obj("Glow", [_renderer("props/lamp_glow", "FrontPlayer", 5)], position=[0, 1.6, 0], active=False)]
    if name == "Candle":
        return [obj("Lit", [_renderer("props/candle_lit", order=FLOOR_ORDER + 1, enabled=False)])]
    if name == "Closet":
        return [obj("Open", [_renderer("props/closet_open", order=1, enabled=False)])]
    if name == "Table":
        return [obj("Match", [_renderer("props/match", order=FLOOR_ORDER + 1)], position=[0.62, 1.12, 0])]
    return []


def depth(name):
    """The strip behind a thing on the floor (SPRITE_SIZE)."""
    (sx, sy), (sw, sh) = SOLIDS[name]
    width, height = SPRITE_SIZE[name]
    bottom = sy + sh / 2
    more = [_path("%s/%s" % (name, m), "SpriteRenderer") for m in DEPTH_MORE.get(name, [])]
    return obj("Depth", [comp("BoxCollider2D", isTrigger=True, offset=[0, (bottom + height) / 2],
                              size=[width, height - bottom]),
                         comp("ChangeUpDown", MyRender=_path(name, "SpriteRenderer"), isMore=bool(more),
                              moreRenders=more)])


def near_event(name, cls, words):
    sprite, foot, offset, size, pictures, spots = LAYOUT[name]
    fields = {
        "Name": words["name"][0],
        "Names": list(words["name"]),
        "MyImage": pictures,
        "MyTexts": words["texts"],
        "EffectImg": _path(name + "/Highlight"),
        "audioClip": "open",
        "soundOn": True,
        "multiView": False,
        "eventPos": spots,
        "ImgScale": 1,
    }
    if words.get("done"):
        fields["DoneLines"] = words["done"]
    fields.update(class_fields(name))
    offset, size = list(offset), list(size)
    if name in SOLIDS:
        offset, size = reach_round(offset, size, *SOLIDS[name])
    components = [_renderer(sprite, order=FLOOR_ORDER if name in SOLIDS else 0), comp("BoxCollider2D", isTrigger=True, offset=offset, size=size),
                  comp(cls, **fields)]
    if name == "Door":
        components.append(comp("TestMoveScene", ChangeNum=DOOR_SCENE))
    at = HIGHLIGHT_AT.get(name, offset)
    highlight = obj("Highlight", [_renderer("props/highlight", order=3)], position=[at[0], at[1], 0], active=False)
    children = [highlight] + _extras(name)
    if name in SOLIDS:
        at, size = SOLIDS[name]
        children.append(obj("Solid", [comp("BoxCollider2D", isTrigger=False, offset=list(at), size=list(size))]))
    if name in SPRITE_SIZE:
        children.append(depth(name))
    return obj(name, components, children, tag="Event", position=[foot[0], foot[1], 0])


def event_manager(group, text_value):
    """The objects, in their key order. `group` is the Episode2 TextGroup;
    `text_value` turns one {language: sentences} entry into scene data."""
    children = []
    for name, cls in ORDER:
        n = group.entries(name)
        words = {"name": group.label(name + ".name"),
                 "texts": [text_value(group.text(name, t)) for t in range(n)],
                 "done": [text_value(d) for d in group.done_lines(name, n)]}
        children.append(near_event(name, cls, words))
    return obj(EM, [
        comp("AudioSource", clip="enter"),
        comp("EventManager", EnterClip="enter", NowEp="EPISODE_2", MainScript="Main#Ep2MainScript",
             _renderCamera="Main Camera"),
    ], children)


def walls():
    half = ROOM_W / 2
    mid = (WALL_FACE + FLOOR_BOTTOM) / 2
    tall = WALL_FACE - FLOOR_BOTTOM + 2

    def wall(name, pos, size):
        return obj(name, [comp("BoxCollider2D", isTrigger=False, size=list(size))], position=[pos[0], pos[1], 0])

    return obj("Walls", children=[
        wall("North", (0, WALL_FACE + 0.5), (ROOM_W + 2, 1)),
        wall("South", (0, FLOOR_BOTTOM - 0.5), (ROOM_W + 2, 1)),
        wall("West", (-half - 0.5, mid), (1, tall)),
        wall("East", (half + 0.5, mid), (1, tall)),
    ])


def room():
    floor_h = FLOOR_TOP - FLOOR_BOTTOM
    return obj("Room", children=[
        tiled("Floor", "rooms/ep2_floor", (0, FLOOR_BOTTOM + floor_h / 2), (ROOM_W, floor_h)),
        tiled("Wall", "rooms/ep2_wall", (0, FLOOR_TOP + WALL_H / 2), (ROOM_W, WALL_H), order=1),
        tiled("Skirting", "rooms/ep2_skirting", (0, FLOOR_TOP - 0.25), (ROOM_W, 0.5), order=2),
        tiled("WallTop", "rooms/ep2_wall_top", (0, FLOOR_TOP + WALL_H + 5 / 32), (ROOM_W, 5 / 16), order=2),
        sprite_obj("Window", "props/window", (-0.0, FLOOR_TOP + 1.7), order=3),
        sprite_obj("Curtains", "props/curtains", (-0.0, FLOOR_TOP + 1.75), order=4),
        sprite_obj("Rug", "props/rug", (0, -3.6), order=3),
        walls(),
    ])


def light_overlay():
    """The ceiling light's glow over the panel while its light plays: the
    panel's `LightEvent`, and a tap on it (or Space) moves the light's text
    on through the light button's relay."""
    return obj("LightOverlay", [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        comp("Image", color=[1, 0.85, 0.55, 0]),
        comp("Animator", controller="light"),
        comp("Button", onClick=[{"target": "EventCanvas/LightRelay#ForLightEvent", "method": "GoNext"}],
             shortcut="Space"),
    ], active=False)


def add_light_overlay(event_canvas):
    """Puts the light overlay into the event panel, under its text box so the
    text reads over the glow, and names it the panel's `LightEvent`."""
    panel = next(c for c in event_canvas["children"] if c["name"] == "EventPanel")
    path = "EventCanvas/EventPanel"
    kids = panel["children"]
    at = next(i for i, c in enumerate(kids) if c["name"] == "TextBox")
    kids.insert(at, light_overlay())
    # The relay publishes itself when the room loads, so it starts shown (and hides itself).
    event_canvas["children"].append(obj("LightRelay", [comp("ForLightEvent")]))
    for c in panel["components"]:
        if c["type"] == "EventPanel":
            c["fields"]["LightEvent"] = path + "/LightOverlay"
    return event_canvas
