"""The notes to translators in the sources: each comment block that begins "Translators:", with
the lines of the statement under it.

xgettext keeps a note only when it stands directly above a marked text; a note above a table's
declaration, or above a declaration whose text starts on the next line, would be lost. Such a
note belongs to every text of the statement under it.
"""
import re

NOTE_START = re.compile(r'^\s*//\s?Translators:')
COMMENT_LINE = re.compile(r'^\s*//\s?(.*)$')


def statement_end(lines, first):
    """The last line (0-based) of the statement that starts at line `first`: where a ';' stands
    outside every bracket, string and comment."""
    depth = 0
    for number in range(first, len(lines)):
        line = lines[number]
        i = 0
        while i < len(line):
            ch = line[i]
            if line.startswith('//', i):
                break
            if ch in '"\'':
                i += 1
                while i < len(line) and line[i] != ch:
                    i += 2 if line[i] == '\\' else 1
            elif ch in '([{':
                depth += 1
            elif ch in ')]}':
                depth -= 1
            elif ch == ';' and depth <= 0:
                return number
            i += 1
    return len(lines) - 1


def notes_in(text):
    """(note, first line, last line) of each note in a source's text; the lines (1-based) are
    those of the statement under the note."""
    lines = text.split('\n')
    notes = []
    number = 0
    while number < len(lines):
        if not NOTE_START.match(lines[number]):
            number += 1
            continue
        block = []
        while number < len(lines) and COMMENT_LINE.match(lines[number]):
            block.append(COMMENT_LINE.match(lines[number]).group(1).rstrip())
            number += 1
        if number < len(lines):
            notes.append(('\n'.join(block), number + 1, statement_end(lines, number) + 1))
    return notes
