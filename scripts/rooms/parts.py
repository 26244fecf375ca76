"""Building blocks of scene files: objects, components, UI rectangles,
images, labels with their translations, buttons and their calls; and the
scene's writer (one line per component) and its preview filters."""
import json

# The five languages in LanguageType order; each is also the name of its font.
LANGS = ("Korean", "English", "Japanese", "Chinese", "Spanish")
CODES = ("ko", "en", "ja", "zh", "es")
FONTS = list(LANGS)
INK = "#E8DCC0"


def obj(name, components=(), children=(), **extra):
    o = {"name": name}
    o.update(extra)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
                anchoredPosition=list(pos), sizeDelta=list(size), pivot=list(pivot))


def stretch():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def image(sprite=None, color=None, raycast=True):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    return comp("Image", **f)


def label(texts, size=8, align="MiddleCenter", color=INK, wrap=False):
    """A label with its five translations; the language manager switches it."""
    return [comp("Text", text=texts[0].replace("$", "\n"), font=FONTS[0], fontSize=size, alignment=align, wrap=wrap,
                 color=color, raycastTarget=False),
            comp("TextSet", Texts=list(texts), fonts=FONTS)]


def label_obj(name, texts, pos=(0, 0), size=(40, 10), font=8, align="MiddleCenter", anchor=(0.5, 0.5),
              color=INK, wrap=False):
    return obj(name, [rect(pos, size, anchor)] + label(texts, font, align, color, wrap))


def calls(*entries):
    out = []
    for e in entries:
        target, method = e[0], e[1]
        c = {"target": target, "method": method}
        if len(e) > 2:
            c["arg"] = e[2]
        out.append(c)
    return out


def button(name, sprite, pos, size, on_click, anchor=(0.5, 0.5), children=(), active=True, extra=(), key=None):
    """A button; `key` also presses it from a desktop keyboard while it shows."""
    fields = {"onClick": calls(*on_click)}
    if key:
        fields["shortcut"] = key
    o = obj(name, [rect(pos, size, anchor), image(sprite), comp("Button", **fields)] + list(extra), children)
    if not active:
        o["active"] = False
    return o


def text_value(per_language):
    """One text entry: a sentence list per language, in LanguageType order."""
    return {"languages": [{"values": list(per_language[lang])} for lang in LANGS]}


def solid(name, pos, size, offset=(0, 0)):
    """An object the child cannot walk into: a box collider that is not a
    trigger (see docs/movement.md)."""
    return obj(name, [comp("BoxCollider2D", isTrigger=False, offset=list(offset), size=list(size))],
               position=list(pos) + [0])


def sprite_obj(name, sprite, pos, layer="Background", order=0, **extra):
    return obj(name, [comp("SpriteRenderer", sprite=sprite, sortingLayerName=layer, sortingOrder=order)],
               position=list(pos) + [0], **extra)


def tiled(name, sprite, pos, size, layer="Background", order=0):
    return obj(name, [comp("SpriteRenderer", sprite=sprite, sortingLayerName=layer, sortingOrder=order,
                           tiled=True, size=list(size))], position=list(pos) + [0])


def without(tree, omit):
    """The scene with the named component types ("Type") and fields
    ("Type.field") left out, and the button calls that target them: for a
    look at the room while some of its scripts are still being written."""
    types = {o for o in omit if "." not in o}
    fields = {tuple(o.split(".", 1)) for o in omit if "." in o}

    def keep_call(c):
        return c["target"].split("#")[-1] not in types

    def walk(o):
        comps = []
        for c in o.get("components", []):
            if c["type"] in types:
                # Left out, these would not hide their screens at the start.
                if c["type"] in ("OnlyTxtUI", "PasswordUI"):
                    o["active"] = False
                continue
            f = c.get("fields")
            if f:
                for k in list(f):
                    if (c["type"], k) in fields:
                        del f[k]
                    elif k in ("onClick", "onValueChanged", "onEndEdit"):
                        f[k] = [x for x in f[k] if keep_call(x)]
            comps.append(c)
        o["components"] = comps
        for ch in o.get("children", []):
            walk(ch)

    for o in tree["objects"]:
        walk(o)
    return tree


def shown(tree, path):
    level = tree["objects"]
    for name in path.split("/"):
        o = next(x for x in level if x["name"] == name)
        o["active"] = True
        level = o.get("children", [])


def dumps(tree):
    """One line per component, objects nested by indent: readable diffs."""
    def one(v):
        return json.dumps(v, ensure_ascii=False)

    def write(o, depth):
        pad = "  " * depth
        head = {k: v for k, v in o.items() if k not in ("components", "children")}
        parts = [one(head)[:-1]]
        comps = o.get("components", [])
        if comps:
            inner = (",\n" + pad + "   ").join(one(c) for c in comps)
            parts.append(', "components": [\n' + pad + "   " + inner + "]")
        else:
            parts.append(', "components": []')
        if o.get("children"):
            kids = ",\n".join(write(c, depth + 1) for c in o["children"])
            parts.append(', "children": [\n' + kids + "]")
        return pad + "".join(parts) + "}"

    return '{"objects": [\n' + ",\n".join(write(o, 1) for o in tree["objects"]) + "\n]}\n"


def room_bounds(width, floor_bottom, floor_top, wall_h):
    """The follow camera's bounds of a room `width` wide around x = 0: from the
    floor's front edge to the top of the wall (with its 5/16 cap)."""
    top = floor_top + wall_h + 5 / 16
    return {"boundsCenter": [0, (floor_bottom + top) / 2], "boundsSize": [width, top - floor_bottom]}


def scene_main(doc, scene, default_out):
    """The command line every room generator has: write `scene()` to --out
    (default `default_out`), optionally without some components (--omit) or
    with some objects shown (--show), for a preview."""
    import argparse
    import pathlib
    ap = argparse.ArgumentParser(description=doc.splitlines()[0])
    ap.add_argument("--out", default=str(default_out))
    ap.add_argument("--omit", nargs="*", default=[], metavar="TYPE[.FIELD]",
                    help="leave out components or fields the game does not know yet (a preview, not for commit)")
    ap.add_argument("--show", nargs="*", default=[], metavar="PATH",
                    help="start these objects shown, to look at a screen's layout (a preview, not for commit)")
    args = ap.parse_args()
    tree = without(scene(), args.omit)
    for path in args.show:
        shown(tree, path)
    pathlib.Path(args.out).write_text(dumps(tree), encoding="utf-8")


# How far round a thing's solid foot its reach goes: the child's feet stop
# beside the solid within a floor cell (a quarter unit), on whichever side.
BESIDE = 0.3


def reach_round(offset, size, solid_offset, solid_size, margin=BESIDE):
    """A trigger (offset, size) grown to take in the solid foot (offset, size)
    with `margin` all round it, so the thing answers the child standing
    against it on any side she can reach, not only in front."""
    lo_x = min(offset[0] - size[0] / 2, solid_offset[0] - solid_size[0] / 2 - margin)
    hi_x = max(offset[0] + size[0] / 2, solid_offset[0] + solid_size[0] / 2 + margin)
    lo_y = min(offset[1] - size[1] / 2, solid_offset[1] - solid_size[1] / 2 - margin)
    hi_y = max(offset[1] + size[1] / 2, solid_offset[1] + solid_size[1] / 2 + margin)
    r = lambda v: round(v, 4)  # noqa: E731
    return [r((lo_x + hi_x) / 2), r((lo_y + hi_y) / 2)], [r(hi_x - lo_x), r(hi_y - lo_y)]
