"""The guest room downstairs (scene "Episode1"): the layout, every object
with its pictures, touch spots and references, and the puzzle answers.
The words come from assets/texts/Episode1 and assets/texts/common; the
objects and what their texts must hold are in docs/episode1-objects.md, the
room itself in docs/episode1-room.md.

The order of OBJECTS is the progress key of every object: never reorder
it, never put an object in between; a new object goes at the end."""
from rooms.interface import (EPISODE_BOX, diary_entry, event_canvas, game_canvas, item_values, menu_canvas,
                             overlay_canvas, overlay_entries, scene_fixed)
from rooms.hints import room_hints
from rooms.parts import comp, obj, reach_round, rect, room_bounds, sprite_obj, text_value, tiled
from rooms.texts import TextGroup

TEXT_GROUP = "Episode1"

# (name, class), in progress-key order.
OBJECTS = [
    ("Cabinet", "Ep1_CabinetEvent"),      # 0
    ("Craw", "Ep1_CrawEvent"),            # 1
    ("Paper", "Ep1_PaperEvent"),          # 2
    ("Cloth", "Ep1_ClothEvent"),          # 3
    ("Box", "Ep1_BoxEvent"),              # 4
    ("Plant", "Ep1_PlantEvent"),          # 5
    ("Trash", "Ep1_TrashEvent"),          # 6
    ("Ship", "Ep1_ShipEvent"),            # 7
    ("Flower", "Ep1_FlowerEvent"),        # 8
    ("GuestTable", "Ep1_GuestTableEvent"),  # 9
    ("Photo", "Ep1_PhotoEvent"),          # 10
    ("Table", "Ep1_TableEvent"),          # 11
    ("Notice", "Ep1_NoticeEvent"),        # 12
    ("Lock", "Ep1_LockEvent"),            # 13
    ("Door", "Ep1_DoorEvent"),            # 14
    ("Blood", "Ep1_BloodEvent"),          # 15
    ("Drawer", "Ep1_DrawerEvent"),        # 16
]
OBJECT_CLASSES = dict(OBJECTS)

# The answers, each found in the room: the cloth's five pins (its text), the
# diary's month and homecoming day (the calendar, once its star is drawn),
# the stopped clock's 3:40 (the box in the cabinet, and the lock's "until
# time moves again").
CLOTH_TAPS = 5
DIARY_CODE = "1124"
LOCK_NUMBER = 340

# The calendar's five circled days on its picture (pixels from the top left
# of the 160x100 picture), by date key 3..7: the 2nd, 12th, 27th, 15th, 24th.
# Joined 3-5-6-4-7-3 they draw the one-stroke star of the calendar's corner.
DATES = {3: (50, 31), 4: (98, 45), 5: (114, 73), 6: (34, 59), 7: (66, 73)}
CALENDAR_HEAD = (80, 13)
# The little star in the calendar's corner, which its text names: a tap on it
# says what the month band's does.
CALENDAR_STAR = (120, 87)
# The locked diary's spot on its cover picture: the cover and the number
# clasp on its right edge (pixels 100..134 across, 37..65 down).
DIARY_LOCK = (88, 51)
FIGURE_RED = "#C8402EFF"  # the line the player draws through the dates, and its rings

ROOM_W, FLOOR_TOP, FLOOR_BOTTOM, WALL_H = 20, 1.0, -6.5, 3.0
BASE = FLOOR_TOP - 0.3  # where furniture against the back wall stands
SPAWN = (0, -5.4)
# The garden-tool box against the left wall, back from the front corner,
# which stays bare floor under the stick.
BOX_AT = (-7.6, -2.8)
RETURN = (0, -0.7)  # in front of the door upstairs, back from episode 2

# Where each object stands (its foot, in world units), by name: the scene and
# the walkthrough writer both read it.
AT = {
    "Cabinet": (-6.6, BASE),
    "Craw": (-5.0, BASE),
    "Paper": (-5.4, -2.2),
    "Cloth": (-3.3, BASE - 0.1),
    "Box": BOX_AT,
    "Plant": (8.8, BASE),
    "Trash": (6.6, -3.8),
    "Ship": (5.9, BASE),
    "Flower": (7.4, BASE),
    "GuestTable": (-0.4, -2.9),
    "Photo": (2.3, 2.4),
    "Table": (4.2, BASE),
    "Notice": (-8.6, 1.6),
    "Lock": (0.55, BASE + 1.2),
    "Door": (0, BASE),
    "Blood": (2.6, -4.6),
    "Drawer": (8.4, -2.0),
}
# The triggers that lie off their object's foot: (offset, size).
LOCK_TRIGGER = ((0.3, -1.6), (1.4, 1.0))  # on the floor below and right of the lock on the door
DOOR_TRIGGER = ((-0.3, -0.5), (1.0, 0.8))

# The touch spots' points on each object's panel picture (pixels from its top
# left), spot 0 first; the guest table's date spots follow DATES.
SPOTS = {
    "Cabinet": [(80, 45), (80, 24), (66, 38), (92, 62)],
    "Craw": [(80, 50)],
    "Paper": [(80, 50)],
    # The pinned sheet whole, its five pins on the hem included (each tug is a
    # tap on it); the doll under it; the scissors.
    "Cloth": [(80, 52), (80, 40), (112, 80)],
    "Box": [(84, 43)],  # the trowel lying across the lid, its blade included
    "Plant": [(80, 55)],
    "Trash": [(80, 60), (80, 30)],
    "Ship": [(80, 62), (39, 61)],  # the hull; the hatch on the deck
    "Flower": [(80, 40), (104, 66)],
    "Photo": [(70, 45), (120, 20), (80, 45)],
    "Table": [(80, 40), (104, 52), (60, 56)],
    "Notice": [(80, 50)],
    "Lock": [(80, 55)],
    "Door": [(80, 50)],
    "Blood": [(80, 87)],  # the stain on the boards
    "Drawer": [(80, 40), (80, 82)],
}
# The guest table's pictures: the open diary's pages (its spot 1), and where
# its two change spots sit on the table's own picture.
DIARY_PAGES = (60, 60)
DIARY_AT = (52, 62)
CALENDAR_AT = (112, 46)

M = "EventManager/"
WALL_HUNG = 3  # the sorting order of what hangs on the wall: over the wallpaper (1) and its skirting (2)


def pic(x, y):
    """A point of an event picture (pixels from its top left) as a spot position."""
    return [x - 80, 50 - y]


def at(name, i):
    """Spot i of the object's panel picture as a spot position."""
    return pic(*SPOTS[name][i])


def spot(pos, key, collider=(22, 18), change=True):
    return {"pos": list(pos), "_key": key, "scale": 1, "colliderScale": list(collider), "changeable": False,
            "changeNum": change}


class Room:
    def __init__(self):
        self.words = TextGroup(TEXT_GROUP)

    def event(self, name, pos, sprite, images, spots, fields=None, trigger=((0, -0.4), (1.6, 1.0)), extra=(),
              children=(), layer="BehindPlayer", highlight="props/highlight", highlight_at=(0, 0.6), multi_view=False,
              sound="open", effect=False, active=True, renderer_enabled=True, order=0):
        """An object to examine: its room sprite, the trigger the child walks
        into, its script with the words of the text group, and a highlight."""
        cls = OBJECT_CLASSES[name]
        w = self.words.object(name)
        f = {
            "Name": w["name"][0],
            "Names": list(w["name"]),
            "MyImage": list(images),
            "MyTexts": [text_value(t) for t in w["texts"]],
            "EffectImg": M + name + "/Highlight",
            "audioClip": sound,
            "soundOn": True,
            "effectSound": effect,
            "multiView": multi_view,
            "eventPos": spots,
            "ImgScale": 1,
        }
        if w["done"]:
            f["DoneLines"] = [text_value(d) for d in w["done"]]
        f.update(fields or {})
        offset, size = list(trigger[0]), list(trigger[1])
        for kid in children:
            if kid.get("name") == "Solid":
                foot = kid["components"][0]["fields"]
                offset, size = reach_round(offset, size, foot["offset"], foot["size"])
        sr = comp("SpriteRenderer", sprite=sprite, sortingLayerName=layer, sortingOrder=order)
        if not renderer_enabled:
            sr["enabled"] = False
        comps = [sr, comp("BoxCollider2D", isTrigger=True, offset=offset, size=size),
                 comp(cls, **f)] + list(extra)
        glow = comp("SpriteRenderer", sprite=highlight, sortingLayerName=layer, sortingOrder=order + 1)
        kids = [obj("Highlight", [glow], position=list(highlight_at) + [0], active=False)] + list(children)
        o = obj(name, comps, kids, tag="Event", position=list(pos) + [0])
        if not active:
            o["active"] = False
        return o

    def objects(self):
        P = "props/"
        # Each date's spot sits on the upper right of its circle, so its sparkle leaves the number readable.
        cal = [spot(pic(DATES[k][0] + 6, DATES[k][1] - 4), k, (18, 16)) for k in range(3, 8)]
        return [
            self.event("Cabinet", AT["Cabinet"], P + "cabinet_closed",
                       [P + x for x in ("ev_cabinet_closed", "ev_cabinet_open", "ev_box_closed", "ev_box_open",
                                        "ev_bear", "ev_bear_open", "ev_cabinet_open_cut",
                                        "ev_cabinet_open_emptied")],
                       [spot(at("Cabinet", 0), 0, (60, 60)), spot(at("Cabinet", 1), 1, (40, 14)), spot(at("Cabinet", 2), 2),
                        spot(at("Cabinet", 3), 3, (24, 28))],
                       {"_cabinetInner": M + "Cabinet/Inner#SpriteRenderer", "crawEvent": M + "Craw#Ep1_CrawEvent",
                        "paperEvent": M + "Paper"},
                       highlight="props/highlight_large", highlight_at=(0, 1.1),
                       children=[obj("Inner", [dict(comp("SpriteRenderer", sprite=P + "cabinet_open",
                                                         sortingLayerName="BehindPlayer", sortingOrder=1),
                                                    enabled=False)])]),
            self.event("Craw", AT["Craw"], P + "craw", [P + "ev_craw", P + "ev_craw_used", P + "craw_used"], [spot(at("Craw", 0), 0, (40, 60), change=False)],
                       {"cabinetEvent": M + "Cabinet#Ep1_CabinetEvent", "NowEventNum": 0},
                       trigger=((0, -0.4), (1.0, 1.0))),
            # Hidden until the cabinet opens; it lies where it fell.
            self.event("Paper", AT["Paper"], P + "paper", [P + "ev_paper", P + "ev_paper_whole"],
                       [spot(at("Paper", 0), 0, (60, 40), change=False)],
                       {"UpperBody": M + "Paper", "checkList": [False, False, False]},
                       trigger=((0, 0), (1.2, 1.0)), highlight_at=(0, 0.3), sound="paper"),
            self.event("Cloth", AT["Cloth"], P + "cloth_closed",
                       [P + "ev_cloth_closed", P + "ev_cloth_open", P + "ev_doll", P + "cloth_open", P + "ev_cloth_open_taken"]
                       + [P + "ev_cloth_tugged_%d" % k for k in range(1, CLOTH_TAPS)],
                       [spot(at("Cloth", 0), 0, (124, 92)), spot(at("Cloth", 1), 1, (30, 30)), spot(at("Cloth", 2), 2)],
                       {"MaxClickCount": CLOTH_TAPS, "MyRender": M + "Cloth#SpriteRenderer", "holdTaps": True,
                        "DollNames": list(self.words.label("Cloth.doll.name"))},
                       effect=True),
            self.event("Box", AT["Box"], P + "shovel_box", [P + "ev_shovel_box", P + "ev_shovel_box_empty"],
                       [spot(at("Box", 0), 0, (100, 28), change=False)],
                       {"shovel": M + "Box/Shovel"},
                       trigger=((0, 0.3), (1.8, 1.4)),
                       children=[obj("Shovel", [comp("SpriteRenderer", sprite="items/shovel",
                                                     sortingLayerName="BehindPlayer", sortingOrder=2)],
                                     position=[0.1, 0.7, 0], scale=[0.6, 0.6, 1])] + self.depth("Box", (1.3, 0.8)) +
                       self.solid((1.2, 0.3))),
            self.event("Plant", AT["Plant"], P + "plant",
                       [P + "ev_plant", P + "ev_plant_cleared", P + "plant_cleared", P + "plant_cleared_bright",
                        P + "ev_plant_dug"],
                       [spot(at("Plant", 0), 0, (50, 50), change=False)],
                       {"NowEventNum": 0, "NowSprite": M + "Plant#SpriteRenderer",
                        "BrightSprite": M + "Plant/Bright#SpriteRenderer"},
                       children=[obj("Bright", [comp("SpriteRenderer", sprite=P + "plant_bright",
                                                     sortingLayerName="BehindPlayer", sortingOrder=1)],
                                     active=False)],
                       highlight_at=(0, 1.0)),
            self.event("Trash", AT["Trash"], P + "trash", [P + "ev_trash", P + "ev_trash_searched"],
                       [spot(at("Trash", 0), 0, (40, 40)), spot(at("Trash", 1), 1, (40, 16))],
                       {"changeImg": P + "trash_searched", "NowEventNum": 0, "paperEvent": M + "Paper#Ep1_PaperEvent"},
                       trigger=((0, 0.3), (1.6, 1.4)), children=self.depth("Trash", (0.9, 0.7)) + self.solid((0.8, 0.3))),
            self.event("Ship", AT["Ship"], P + "ship", [P + "ev_ship", P + "ev_ship_inside", P + "ev_ship_key"],
                       [spot(at("Ship", 0), 0, (60, 20)), spot(at("Ship", 1), 1)],
                       {"RelateEvent": M + "Flower#Ep1_FlowerEvent"}, highlight_at=(0, 0.9)),
            self.event("Flower", AT["Flower"], P + "flower", [P + "ev_flower", P + "ev_flower_poured", P + "flower_poured"],
                       [spot(at("Flower", 0), 0, (40, 50), change=False), spot(at("Flower", 1), 1)],
                       {"eventClick": False, "RelateEvent": M + "Ship#Ep1_ShipEvent"}, trigger=((0, -0.4), (1.0, 1.0))),
            self.event("GuestTable", AT["GuestTable"], P + "guest_table",
                       [P + x for x in ("ev_diary", "ev_calendar", "ev_diary_open", "ev_diary_page_1",
                                        "ev_diary_page_2", "ev_diary_page_3", "ev_diary_page_4",
                                        "ev_guest_table")],
                       # The locked cover answers on the clasp as well as the cover; the open diary on its pages.
                       [spot(pic(*DIARY_LOCK), 0, (100, 56)), spot(pic(*DIARY_PAGES), 1, (50, 40))] + cal +
                       [spot(pic(*CALENDAR_HEAD), 2, (60, 12)), spot(pic(*CALENDAR_STAR), 2, (22, 18))],
                       {"DiaryPos": pic(*DIARY_AT), "CalenderPos": pic(*CALENDAR_AT), "UpScale": 50,
                        "checkValue": DIARY_CODE, "MyLineRender": "EventCanvas/EventPanel/Picture/Figure#LineRenderer",
                        "linePoints": [pic(*DATES[k]) + [0] for k in range(3, 8)],
                        "joinMarks": ["EventCanvas/EventPanel/Picture/Figure/Joined%d#LineRenderer" % i
                                      for i in range(len(DATES))],
                        "paperEvent": M + "Paper#Ep1_PaperEvent", "passwordUI": "OverlayCanvas/PasswordUI"},
                       trigger=((0, -0.3), (2.2, 1.2)), highlight="props/highlight_large", highlight_at=(0, 0.8),
                       children=self.depth("GuestTable", (1.9, 1.2)) + self.solid((1.8, 0.4)) + [
                           obj("DiaryMark", [comp("BoxCollider2D", isTrigger=True, offset=[-0.4, 0.7], size=[0.8, 0.6]),
                                             comp("Ep1_CheckType", key=0)], tag="EventClick"),
                           obj("CalendarMark", [comp("BoxCollider2D", isTrigger=True, offset=[0.5, 0.9],
                                                     size=[0.7, 0.8]),
                                                comp("Ep1_CheckType", key=1)], tag="EventClick")]),
            self.event("Photo", AT["Photo"], P + "photos", [P + "ev_photo_left", P + "ev_photo_right"],
                       [spot(at("Photo", 0), 0, (40, 40)), spot(at("Photo", 1), 1), spot(at("Photo", 2), 2, (50, 40))],
                       trigger=((0, -2.1), (1.4, 1.0)), layer="Background", highlight_at=(0, 0), multi_view=True,
                       order=WALL_HUNG),
            self.event("Table", AT["Table"], P + "table", [P + "ev_table", P + "ev_death_paper", P + "ev_child_picture"],
                       [spot(at("Table", 0), 0, (60, 20)), spot(at("Table", 1), 1), spot(at("Table", 2), 2)],
                       {"NowEventNum": 0}, highlight_at=(0, 0.6)),
            self.event("Notice", AT["Notice"], P + "notice", [P + "ev_notice"], [spot(at("Notice", 0), 0, (60, 40), change=False)],
                       {"NowEventNum": 0}, trigger=((0, -1.3), (1.4, 1.0)), layer="Background", highlight_at=(0, 0),
                       order=WALL_HUNG),
            self.event("Lock", AT["Lock"], P + "lock", [P + "ev_lock", P + "ev_lock_open", P + "ev_lock_off"],
                       [spot(at("Lock", 0), 0, (50, 50), change=False)],
                       {"door": M + "Door#Ep1_DoorEvent", "passwordUI": "OverlayCanvas/PasswordUI",
                        "checkValue": LOCK_NUMBER, "shutDoor": "Room/DoorClosed#SpriteRenderer"},
                       trigger=LOCK_TRIGGER, highlight_at=(0, 0), sound="click"),
            # Present only once the lock has opened it; walking in asks to go up.
            self.event("Door", AT["Door"], P + "door_open", [P + "ev_door"], [spot(at("Door", 0), 0, (60, 60), change=False)],
                       trigger=DOOR_TRIGGER, highlight="props/highlight_large", highlight_at=(0, 1.4),
                       extra=[comp("TestMoveScene", ChangeNum=3)], sound="door"),
            self.event("Blood", AT["Blood"], P + "blood", [P + "ev_blood"], [spot(at("Blood", 0), 0, (76, 20), change=False)],
                       trigger=((0, 0), (1.4, 0.8)), layer="Background", highlight_at=(0, 0.3)),
            # The top drawer, and the stuck bottom one that the ship's little key opens.
            self.event("Drawer", AT["Drawer"], P + "drawer", [P + "ev_drawer", P + "ev_drawer_open", P + "drawer_open"],
                       [spot(at("Drawer", 0), 0, (60, 20)), spot(at("Drawer", 1), 1, (60, 20))],
                       children=self.depth("Drawer", (1.5, 1.1)) + self.solid((1.4, 0.4))),
        ]

    @staticmethod
    def solid(size):
        """The foot of a floor prop: the child walks round it, not through it."""
        return [obj("Solid", [comp("BoxCollider2D", isTrigger=False, offset=[0, size[1] / 2], size=list(size))])]

    @staticmethod
    def walls():
        """Boxes a unit thick round the floor; the back one keeps the feet on the floor before the wall."""
        w, top, bottom = ROOM_W / 2, FLOOR_TOP - 1.0, FLOOR_BOTTOM
        mid, h = (top + bottom) / 2, top - bottom

        def box(name, pos, size):
            return obj(name, [comp("BoxCollider2D", isTrigger=False, size=list(size))], position=list(pos) + [0])
        return obj("Walls", children=[box("North", (0, top + 0.5), (ROOM_W + 2, 1)),
                                      box("South", (0, bottom - 0.5), (ROOM_W + 2, 1)),
                                      box("West", (-w - 0.5, mid), (1, h)), box("East", (w + 0.5, mid), (1, h))])

    @staticmethod
    def depth(name, size):
        """The strip behind a floor prop: standing in it, the child is drawn behind the prop."""
        return [obj("Depth", [comp("BoxCollider2D", isTrigger=True, offset=[0, size[1] / 2], size=list(size)),
                              comp("ChangeUpDown", MyRender=M + name + "#SpriteRenderer")])]

    def room(self):
        floor_h = FLOOR_TOP - FLOOR_BOTTOM
        return obj("Room", children=[
            tiled("Floor", "rooms/ep1_floor", (0, FLOOR_BOTTOM + floor_h / 2), (ROOM_W, floor_h)),
            tiled("Wall", "rooms/ep1_wall", (0, FLOOR_TOP + WALL_H / 2), (ROOM_W, WALL_H), order=1),
            tiled("Skirting", "rooms/ep1_skirting", (0, FLOOR_TOP - 0.25), (ROOM_W, 0.5), order=2),
            tiled("WallTop", "rooms/ep1_wall_top", (0, FLOOR_TOP + WALL_H + 5 / 32), (ROOM_W, 5 / 16), order=2),
            sprite_obj("Window", "props/window", (-2.6, FLOOR_TOP + 1.7), order=3),
            sprite_obj("DoorClosed", "props/door_closed", (0, BASE), layer="Background", order=4),
            sprite_obj("Rug", "props/rug_round", (-0.4, -2.7), order=3),
            self.walls(),
        ])

    def event_manager(self):
        return obj("EventManager", [
            comp("AudioSource", clip="enter"),
            comp("EventManager", EnterClip="enter", NowEp="EPISODE_1", MainScript="Main#Ep1MainScript",
                 _renderCamera="Main Camera"),
        ], self.objects())

    def scene(self):
        fixed = scene_fixed(SPAWN, RETURN, "bgm_ep1", bounds=room_bounds(ROOM_W, FLOOR_BOTTOM, FLOOR_TOP, WALL_H))
        line = dict(positions=[], width=1, color=FIGURE_RED, useWorldSpace=False, sortingLayerName="Overlay",
                    sortingOrder=5)
        # A ring round each date as it joins the figure.
        rings = [obj("Joined%d" % i, [rect((0, 0), (160, 100)), comp("LineRenderer", loop=True, **line)])
                 for i in range(len(DATES))]
        canvas = event_canvas(EPISODE_BOX, spot_count=7, shaker=True,
                              figure=comp("LineRenderer", loop=False, **line), marks=rings)
        return {"objects": fixed + [
            self.room(),
            self.event_manager(),
            room_hints(TEXT_GROUP, self.words),
            obj("TestTuto", [comp("TestTutoEvent")]),
            game_canvas(item_values(), diary_entry),
            canvas,
            menu_canvas(),
            overlay_canvas(overlay_entries()),
        ]}
