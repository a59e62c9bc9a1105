"""The one fixture of every test, tests/data/lesson.json: what the student sees, written out
from the program's description rather than from its code. Line breaks are "\\n"."""
import json
import pathlib

LESSON = json.loads((pathlib.Path(__file__).resolve().parents[1] / "data" / "lesson.json").read_text(encoding="utf-8"))
PRODUCT = LESSON["product"]
INTRO = LESSON["introduction"]
