"""The translators' text files: assets/texts/<group>/<code>.csv, one per
language (ko en ja zh es), rows `key,text` as a spreadsheet writes them.
See docs/translation.md for the keys. The room generators take every object
text, name and label from here; `problems()` lists what a translator has to
mend (a missing key, a gap in a text's sentences, a gate's sentence)."""
import csv
import pathlib
import re
import sys

from rooms.parts import CODES, LANGS

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
TEXTS = ROOT / "assets" / "texts"

_SENTENCE = re.compile(r"^(?P<obj>[A-Za-z][A-Za-z0-9_]*)\.(?P<t>\d+)\.(?P<s>\d+)$")
# The closing line a finished text shows when pressed again.
_DONE = re.compile(r"^(?P<obj>[A-Za-z][A-Za-z0-9_]*)\.(?P<t>\d+)\.done$")
_OVERLAY = re.compile(r"^overlay\.(?P<t>\d+)\.(?P<s>\d+)$")
_KEY = re.compile(r"^[A-Za-z][A-Za-z0-9_]*(\.[A-Za-z0-9_]+)+$")


class TextError(Exception):
    """A text file that cannot be read, or a text a room asks for that is not there."""


def read_file(path):
    """{key: text} of one language's file, in file order; rows whose key
    starts with "#" are comments. Raises TextError naming the file and row."""
    rows = {}
    shown = _shown(path)
    try:
        raw = path.read_text(encoding="utf-8-sig")
    except (OSError, UnicodeDecodeError) as e:
        raise TextError("%s: cannot read it as UTF-8 (%s)" % (shown, e))
    reader = csv.reader(raw.splitlines(keepends=True), strict=True)
    line = 1
    try:
        header = next(reader, None)
        if header != ["key", "text"]:
            raise TextError("%s:1: the first row must be key,text, not %s" % (shown, ",".join(header or [])[:80]))
        while True:
            line = reader.line_num + 1  # where the next row starts, for a row that never ends
            row = next(reader, None)
            if row is None:
                break
            if not row or (len(row) == 1 and not row[0].strip()):
                continue
            key = row[0].strip()
            if key.startswith("#"):
                continue
            if len(row) != 2:
                raise TextError("%s:%d: expected two fields (key,text), found %d" % (shown, line, len(row)))
            if not _KEY.match(key):
                raise TextError("%s:%d: \"%s\" is not a key (names and numbers joined by dots)" % (shown, line, key[:80]))
            if key in rows:
                raise TextError("%s:%d: the key \"%s\" appears twice" % (shown, line, key))
            if not row[1].strip():
                raise TextError("%s:%d: the text of \"%s\" is empty" % (shown, line, key))
            rows[key] = row[1]
    except csv.Error as e:
        what = str(e)
        if "field larger than field limit" in what:
            what = "a field longer than %d characters (a quote left open, or not a text file?)" % csv.field_size_limit()
        elif "unexpected end of data" in what:
            what = "the quote opened in this row is never closed"
        raise TextError("%s:%d: %s" % (shown, line, what))
    return rows


def _shown(path):
    """A file as messages name it: from the repository's root when it lies there."""
    path = pathlib.Path(path)
    return path.relative_to(ROOT) if path.is_absolute() and path.is_relative_to(ROOT) else path


def _say_text_errors(kind, value, traceback):
    """A TextError that ends a generator (at any point, its imports too) is
    one line naming the file and the row, not a traceback."""
    if issubclass(kind, TextError):
        name = pathlib.Path(sys.argv[0]).stem if sys.argv and sys.argv[0] else "texts"
        sys.stderr.write("%s: %s\n" % (name, value))
    else:
        _previous_hook(kind, value, traceback)


_previous_hook = sys.excepthook
sys.excepthook = _say_text_errors


class TextGroup:
    """One folder of assets/texts: the same keys in five languages."""

    def __init__(self, name, folder=None):
        self.name = name
        self.folder = pathlib.Path(folder) if folder else TEXTS / name
        self.lang = {}
        for code in CODES:
            path = self.folder / (code + ".csv")
            if not path.exists():
                raise TextError("%s: missing (every text group has a file per language)" % path)
            self.lang[code] = read_file(path)

    def file(self, code):
        return "%s/%s.csv" % (self.folder.relative_to(ROOT) if self.folder.is_relative_to(ROOT) else self.folder,
                              code)

    def keys(self):
        return self.lang["ko"].keys()

    def has(self, key):
        return key in self.lang["ko"]

    def label(self, key):
        """The five texts of one key, in LanguageType order."""
        out = []
        for code in CODES:
            if key not in self.lang[code]:
                raise TextError("%s: no \"%s\"" % (self.file(code), key))
            out.append(self.lang[code][key])
        return tuple(out)

    def sentences(self, prefix, t, code):
        """Sentences `prefix.t.0`, `prefix.t.1`, ... of one language."""
        out = []
        rows = self.lang[code]
        while "%s.%d.%d" % (prefix, t, len(out)) in rows:
            out.append(rows["%s.%d.%d" % (prefix, t, len(out))])
        return out

    def entries(self, prefix):
        """How many text entries `prefix.<t>.*` Korean has."""
        n = 0
        while "%s.%d.0" % (prefix, n) in self.lang["ko"]:
            n += 1
        return n

    def text(self, prefix, t):
        """One text entry as {language: [sentences]}."""
        out = {}
        for code, lang in zip(CODES, LANGS):
            s = self.sentences(prefix, t, code)
            if not s:
                raise TextError("%s: no \"%s.%d.0\"" % (self.file(code), prefix, t))
            out[lang] = s
        return out

    def object(self, name, count=None):
        """An object's words: {"name": five titles, "texts": [entries], "done":
        [closing lines]}."""
        n = self.entries(name) if count is None else count
        if n == 0:
            raise TextError("%s: no texts of the object \"%s\" (\"%s.0.0\" and on)" % (self.file("ko"), name, name))
        return {"name": self.label(name + ".name"), "texts": [self.text(name, t) for t in range(n)],
                "done": self.done_lines(name, n)}

    def done_lines(self, name, n):
        """The closing line of each of an object's n texts (`name.<t>.done`),
        as {language: [line]} ({language: []} for a text without one); an
        empty list when none of its texts has one."""
        out = [{lang: ([self.lang[code]["%s.%d.done" % (name, t)]] if "%s.%d.done" % (name, t) in self.lang[code]
                       else []) for code, lang in zip(CODES, LANGS)} for t in range(n)]
        return out if any(any(d.values()) for d in out) else []

    def overlay(self, t):
        return self.text("overlay", t)

    def problems(self, gates=None):
        """What a translator must mend, one message per fault, naming the file.
        `gates` maps an object name to {text: sentences that text needs}."""
        out = []
        ko = self.lang["ko"]
        for code in CODES[1:]:
            other = self.lang[code]
            for key in ko:
                if key in other:
                    continue
                m = _SENTENCE.match(key) or _OVERLAY.match(key)
                # Sentence counts may differ; a whole text entry may not be missing.
                if m and int(m.group("s")) > 0:
                    continue
                out.append("%s: \"%s\" is missing (Korean has it)" % (self.file(code), key))
            for key in other:
                if key in ko:
                    continue
                m = _SENTENCE.match(key) or _OVERLAY.match(key)
                if m and int(m.group("s")) > 0:
                    continue
                out.append("%s: \"%s\" is not in the Korean file" % (self.file(code), key))
        for code in CODES:
            rows = self.lang[code]
            for key in rows:
                m = _SENTENCE.match(key) or _OVERLAY.match(key)
                if not m:
                    continue
                s = int(m.group("s"))
                prefix = m.group("obj") if "obj" in m.groupdict() else "overlay"
                if s > 0 and "%s.%s.%d" % (prefix, m.group("t"), s - 1) not in rows:
                    out.append("%s: \"%s\" follows a gap (no sentence %d before it)" % (self.file(code), key, s - 1))
        for code in CODES:
            rows = self.lang[code]
            for key in rows:
                m = _DONE.match(key)
                if m and "%s.%s.0" % (m.group("obj"), m.group("t")) not in rows:
                    out.append("%s: \"%s\" closes a text that is not there (no \"%s.%s.0\")"
                               % (self.file(code), key, m.group("obj"), m.group("t")))
        for name, needs in (gates or {}).items():
            for t, count in sorted(needs.items()):
                for code in CODES:
                    have = len(self.sentences(name, t, code))
                    if have < count:
                        out.append("%s: text %d of %s has %d sentences; the object needs at least %d (up to "
                                   "\"%s.%d.%d\")" % (self.file(code), t, name, have, count, name, t, count - 1))
        return out


def groups():
    """Every text group under assets/texts."""
    return sorted(p.name for p in TEXTS.iterdir() if p.is_dir()) if TEXTS.exists() else []
