#!/usr/bin/env python3
"""Writes seed inputs for the save-file fuzz target (fuzz/save_load.cpp) into
fuzz/corpus/save_load/: the six save files of a real game, whole and a little
wrong, both as the stored (enciphered) text and as plain text that the target
enciphers itself, so that the fuzzer starts at the JSON and number readers
behind the cipher instead of at the Base64. An input is one byte choosing the
file, one byte choosing the form (odd: plain), then the text. Needs openssl.

    python3 scripts/make_save_seeds.py
"""
import hashlib
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "corpus", "save_load")
# In the order of the target's first byte.
FILES = ["SaveData.json", "DiaryData.json", "EventData.json", "TutoData.json", "MenuData.json", "PlaceData.json"]


def seal(file, plain, keys):
    key = keys[file].encode()[:16].ljust(16, b"\0").hex()
    return subprocess.run(["openssl", "enc", "-aes-128-cbc", "-K", key, "-iv", key, "-base64", "-A"],
                          input=plain.encode(), capture_output=True, check=True).stdout.decode()


def texts():
    """Plain texts of each file: as a game writes them, then a little wrong."""
    items = [{"MyType": i, "isGain": i in (9, 14)} for i in range(15)]
    diary = [{"MyType": i, "isOpen": i % 3 == 0} for i in range(56)]
    events = [{"MyEp": 0, "MyKey": k, "openNum": k % 4} for k in range(17)] + \
             [{"MyEp": 1, "MyKey": k, "openNum": k % 3} for k in range(16)]
    menu = [{"MyKey": 0, "Value": 0.5}, {"MyKey": 1, "Value": 0.25}, {"MyKey": 2, "Value": 4},
            {"MyKey": 3, "Value": 0.5}]
    lists = {"SaveData.json": items, "DiaryData.json": diary, "EventData.json": events,
             "TutoData.json": [{"MyKey": 1, "isClear": True}], "MenuData.json": menu}
    for file, records in lists.items():
        dump = lambda v: json.dumps(v, separators=(",", ":"))
        first = records[0]
        key = list(first)[0]
        yield file, "whole", dump({"Items": records})
        yield file, "empty", dump({"Items": []})
        yield file, "longer", dump({"Items": records + records})
        yield file, "missing_field", dump({"Items": [{key: first[key]}] + records[1:]})
        yield file, "wrong_type", dump({"Items": [{**first, key: "zero"}] + records[1:]})
        yield file, "huge_number", dump({"Items": [{**first, key: 4294967296}] + records[1:]})
        yield file, "extra_member", dump({"Items": records, "More": 1})
        yield file, "cut_short", dump({"Items": records})[:-7]
    for name, place in [("zero", "0"), ("one", "1"), ("two", "2"), ("three", "3"), ("negative", "-1"),
                        ("huge", "99999999999"), ("space", "2 "), ("word", "two")]:
        yield "PlaceData.json", name, place


def main():
    keys = json.load(open(os.path.join(ROOT, "assets", "settings", "keys.json")))
    os.makedirs(OUT, exist_ok=True)
    count = 0
    for file, _, plain in texts():
        index = FILES.index(file)
        for form, body in ((0, seal(file, plain, keys)), (1, plain)):
            data = bytes([index, form]) + body.encode()
            with open(os.path.join(OUT, hashlib.sha1(data).hexdigest()), "wb") as f:
                f.write(data)
            count += 1
    print(f"make_save_seeds: {count} seeds in {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    sys.exit(main())
