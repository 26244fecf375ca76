#!/usr/bin/env python3
"""Checks the translators' text files (assets/texts/<group>/<code>.csv):
every language has the keys Korean has and no others (a text entry's
sentence count may differ), no text entry has a gap, every object has the
sentences its script needs in every language, and, with --fit, every text
stays inside the box it is printed in at the game's font and wraps cleanly
there: no line starts with a closing mark, and no line that ends a
paragraph holds one word alone (in Japanese and Chinese, one character or
closing marks alone), and no text quotes with another language's marks
(Korean “ ”, never 「 」).
Prints one line per fault, naming the file, and exits 1 when there is any.

    python3 scripts/check_texts.py --fit build/debug/tool_textfit
"""
import argparse
import importlib
import json
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from rooms import hints, interface  # noqa: E402
from rooms.gates import GATES  # noqa: E402
from rooms.parts import CODES, LANGS  # noqa: E402
from rooms.texts import ROOT, TextError, TextGroup, _OVERLAY, _SENTENCE  # noqa: E402

# Room modules that name their objects' classes (OBJECT_CLASSES) for a text group (TEXT_GROUP).
ROOM_MODULES = ("rooms.episode1", "rooms.episode2")


def room_modules():
    """The room modules that exist (a room not yet built is skipped)."""
    for name in ROOM_MODULES:
        try:
            yield importlib.import_module(name)
        except ModuleNotFoundError as e:
            if e.name != name:
                raise


def room_gates():
    """{group: {object: {text: sentences}}} from the rooms' object lists."""
    out = {}
    for mod in room_modules():
        group = out.setdefault(mod.TEXT_GROUP, {})
        for obj, cls in mod.OBJECT_CLASSES.items():
            if cls in GATES:
                group[obj] = GATES[cls]
    return out


def room_boxes():
    """{group: the panel text box its room prints object texts in}, for rooms that name one (TEXT_BOX)."""
    return {mod.TEXT_GROUP: mod.TEXT_BOX for mod in room_modules() if hasattr(mod, "TEXT_BOX")}


# The title's labels written out in the hand-made start scene, each with the
# common text it must show (assets/scenes/Start.json).
TITLE_LABELS = {
    "Canvas/TitlePanel/StartButton/ContinueLabel": "ui.continue",
    "Canvas/TitlePanel/NewGame/Label": "ui.new_game",
    "Canvas/TitlePanel/NewGameConfirm/Question": "ui.new_game_question",
    "Canvas/TitlePanel/NewGameConfirm/Yes/Label": "ui.yes",
    "Canvas/TitlePanel/NewGameConfirm/No/Label": "ui.no",
}


def title_problems(common, scene_file):
    """Where the start scene's title labels differ from their common texts."""
    scene = json.loads(pathlib.Path(scene_file).read_text(encoding="utf-8"))
    found = {}

    def walk(o, path):
        here = path + "/" + o["name"] if path else o["name"]
        for c in o.get("components", []):
            if c["type"] == "TextSet":
                found[here] = c.get("fields", {}).get("Texts")
        for child in o.get("children", []):
            walk(child, here)
    for o in scene.get("objects", []):
        walk(o, "")
    out = []
    for path, key in TITLE_LABELS.items():
        if path not in found:
            out.append("%s: no label %s (the text \"%s\")" % (scene_file, path, key))
        elif tuple(found[path]) != common.label(key):
            out.append("%s: %s does not show \"%s\" of the common texts" % (scene_file, path, key))
    return out


def box_of(key, sentence_box=None):
    """(width, height, font size) of the box a key's text is printed in, or None."""
    if _SENTENCE.match(key) and not key.startswith("overlay."):
        b = sentence_box or interface.EPISODE_BOX
        return b.label_size + (b.font_size,)
    if _OVERLAY.match(key):
        return interface.OVERLAY_BOX
    if key.startswith("ui.hint_"):
        return interface.HINT_BOX
    if key.startswith("hint."):
        return interface.HINT_TIER_BOX
    if key in HINT_LABELS:
        return HINT_LABELS[key]
    if key.startswith("ui.") and key.endswith("_question"):
        return interface.QUESTION_BOX
    if key.endswith(".name") and not key.startswith(("diary.", "item.")):
        return interface.NAME_BOX
    if key.startswith("item.") and key.endswith(".name"):
        return interface.ITEM_NOTICE_NAME  # the narrowest place it shows: the notice of a gain
    return None


# The notebook's hint panel and the end card's line (canvas units, font size 8).
HINT_LABELS = {"ui.hints": (46, 14, 8), "ui.hints_more": (98, 16, 8), "ui.hints_show_answer": (128, 14, 8),
               "ui.hints_none": interface.HINT_TIER_BOX, "ui.hints_read_card": (240, 12, 8),
               "ui.hints_none_read": (240, 12, 8), "ui.item_new": interface.ITEM_NOTICE_HEADING}


# The quotation marks each language writes (docs/translation.md's glossary),
# and the ones from another convention that may not stand in its texts.
QUOTES = {
    "ko": ("“ ” and ‘ ’", "「」『』«»\""),
    "en": ("\"...\" and '...'", "“”‘’「」『』«»"),
    "ja": ("「」 and 『』", "“”‘’«»\""),
    "zh": ("“ ” and ‘ ’", "「」『』«»\""),
    "es": ("«» and \"...\" inside them", "“”‘’「」『』"),
}


def quote_problems(group):
    """No text mixes in another language's quotation marks: a player reads
    one convention in a language, screen after screen."""
    out = []
    for code, lang in zip(CODES, LANGS):
        usual, foreign = QUOTES[code]
        for key, text in group.lang[code].items():
            wrong = sorted(set(c for c in text if c in foreign), key=text.index)
            if wrong:
                out.append("%s: \"%s\" quotes with %s (%s quotes with %s)"
                           % (group.file(code), key, " ".join(wrong), lang, usual))
    return out


def hint_problems(group):
    """Every step of the room's hint file has its three texts (hint.<step>.*) in every language."""
    if not (hints.HINTS / (group.name + ".json")).exists():
        return []
    try:
        need = hints.keys(group.name)
    except TextError as e:
        return [str(e)]
    return ["%s: \"%s\" is missing (the room's hint file has the step)" % (group.file(code), key)
            for code in CODES for key in need if key not in group.lang[code]]


def measured(group):
    """(file, key, font, box, text) of every text with a box: diary names
    are measured with their explanation, as the diary shows them."""
    out = []
    sentence_box = room_boxes().get(group.name)
    for code, lang in zip(CODES, LANGS):
        rows = group.lang[code]
        for key, text in rows.items():
            if key.startswith("diary.") and key.endswith(".explain"):
                name = rows.get(key[:-len("explain")] + "name", "")
                out.append((group.file(code), key, lang, interface.EXPLAIN_BOX, name + "$" + text))
                continue
            box = box_of(key, sentence_box)
            if box:
                out.append((group.file(code), key, lang, box, text))
    return out


# Marks that close a clause or a quotation: a line of text never starts with one.
CLOSING = set("”’»」』）)]】》〉、。，．！？：；,.!?;:")
# Languages written without spaces, where a wrap can leave one character alone.
NO_SPACES = ("Japanese", "Chinese")


def wrap_problems(lang, text, ranges):
    """What reads badly in how a text wrapped: a line that starts with a
    closing mark, and (Japanese, Chinese) a paragraph's last line that holds
    a single character or only closing marks. `ranges` are the lines' byte
    ranges in the text with "$" as the line break."""
    raw = text.replace("$", "\n").encode("utf-8")
    out = []
    for n, (begin, end) in enumerate(ranges):
        line = raw[begin:end].decode("utf-8", "replace").strip()
        if not line:
            continue
        if line[0] in CLOSING:
            out.append("line %d starts with \"%s\" (\"%s\")" % (n + 1, line[0], line))
            continue
        ends_paragraph = end >= len(raw) or raw[end:end + 1] == b"\n"
        wrapped = n > 0 and raw[begin - 1:begin] != b"\n"
        if lang in NO_SPACES and ends_paragraph and wrapped:
            if len([c for c in line if c not in CLOSING]) <= 1:
                out.append("line %d is \"%s\" alone" % (n + 1, line))
        elif ends_paragraph and wrapped and len(line.split()) == 1:
            out.append("line %d is the word \"%s\" alone" % (n + 1, line))
    return out


def fit_problems(tool, assets, items):
    if not items:
        return []
    lines = "".join("%s\t%g\t%g\t%g\t%s\n" % (font, box[2], box[0], box[1], text.replace("\t", " "))
                    for _, _, font, box, text in items)
    run = subprocess.run([tool, str(assets)], input=lines, capture_output=True, text=True, encoding="utf-8")
    if run.returncode != 0:
        return ["%s failed: %s" % (tool, run.stderr.strip())]
    out = []
    for (file, key, lang, box, text), result in zip(items, run.stdout.splitlines()):
        fields = result.split("\t")
        count, widest, fits = fields[0].split()
        if fits != "1":
            out.append("%s: \"%s\" runs out of its %gx%g box: %s lines at font size %g (\"%s\")"
                       % (file, key, box[0], box[1], count, box[2], text))
        ranges = [tuple(int(x) for x in f.split(":")) for f in fields[1:]]
        for fault in wrap_problems(lang, text, ranges):
            out.append("%s: \"%s\" wraps badly in its %gx%g box: %s" % (file, key, box[0], box[1], fault))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--texts", default=str(ROOT / "assets" / "texts"), help="the folder of text groups")
    ap.add_argument("--assets", default=str(ROOT / "assets"), help="assets folder (for the fonts)")
    ap.add_argument("--fit", metavar="TOOL", help="tool_textfit, to measure every text in its box")
    ap.add_argument("--gates", metavar="FILE", help="JSON {group: {object: {text: sentences}}} instead of the rooms'")
    args = ap.parse_args()
    gates = room_gates()
    if args.gates:
        gates = {g: {o: {int(t): n for t, n in need.items()} for o, need in objs.items()}
                 for g, objs in json.loads(pathlib.Path(args.gates).read_text()).items()}
    problems = []
    folder = pathlib.Path(args.texts)
    count = 0
    for sub in sorted(p for p in folder.iterdir() if p.is_dir()):
        try:
            group = TextGroup(sub.name, sub)
        except TextError as e:
            problems.append(str(e))
            continue
        for obj in gates.get(sub.name, {}):
            if not group.has(obj + ".name"):
                problems.append("%s: the room's object %s has no \"%s.name\"" % (group.file("ko"), obj, obj))
        problems += group.problems(gates.get(sub.name))
        if sub.name == "common" and folder.resolve() == (ROOT / "assets" / "texts").resolve():
            problems += title_problems(group, pathlib.Path(args.assets) / "scenes" / "Start.json")
        problems += hint_problems(group)
        problems += quote_problems(group)
        if args.fit:
            items = measured(group)
            count += len(items)
            problems += fit_problems(args.fit, args.assets, items)
    for p in problems:
        print(p)
    if problems:
        print("%d problems in the text files" % len(problems))
        return 1
    print("ok: the text files are complete%s" % (" and %d texts fit their boxes" % count if args.fit else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
