"""The one fixture of every test, tests/data/lesson.json: what the student sees, written out
from the program's description rather than from its code. Line breaks are "\\n".

tr(text) is the text in the language under test (CURVATA_TEST_LANGUAGE, English when unset),
from po/LANG.po; a caption written without its access key's "&" is found with it."""
import json
import os
import pathlib

import polib

ROOT = pathlib.Path(__file__).resolve().parents[2]
LESSON = json.loads((ROOT / "tests" / "data" / "lesson.json").read_text(encoding="utf-8"))
# Each story's graph as a student draws it: [place across, height up] in hundredths, by problem.
SKETCHES = json.loads((ROOT / "tests" / "data" / "sketches.json").read_text(encoding="utf-8"))
PRODUCT = LESSON["product"]
INTRO = LESSON["introduction"]
LANGUAGE = os.environ.get("CURVATA_TEST_LANGUAGE", "en")


def _catalogue(language):
    if language == "en":
        return None
    entries = {e.msgid: e.msgstr for e in polib.pofile(str(ROOT / "po" / f"{language}.po")) if e.msgstr}
    # Menu items as a screen reader names them: without the "&" of their access key.
    for msgid, msgstr in list(entries.items()):
        entries.setdefault(msgid.replace("&", ""), msgstr.replace("&", ""))
    return entries


_CATALOGUE = _catalogue(LANGUAGE)


def tr(english, **values):
    text = english if _CATALOGUE is None else _CATALOGUE[english]
    for name, value in values.items():
        text = text.replace("{" + name + "}", str(value))
    return text
