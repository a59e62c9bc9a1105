#!/usr/bin/python3
"""What the catalogue's check holds a translation to: a note to translators reaches every text
of the statement under it, and the check names a note that reaches none; a language's avoided
words are found as whole words, and its punctuation anywhere."""
import importlib.machinery
import importlib.util
import os
import re
import sys
import unittest

import polib

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'catalogue')
sys.path.insert(0, TOOLS)
from source_notes import notes_in  # noqa: E402

loader = importlib.machinery.SourceFileLoader('catalogue_check', os.path.join(TOOLS, 'check'))
check = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(check)

TABLE = '''namespace {
// Translators: the shapes; "bottom" is the time axis;
// a second line.
constexpr std::array<const char*, 2> kShapes = {
    N_("Starts at the bottom; ends high."),
    N_("A \\"quoted\\" one (with a bracket ]."),
};
const char* later = N_("Not in the table");
}
'''


class NotesTest(unittest.TestCase):
    def test_a_note_spans_its_whole_statement_and_no_further(self):
        self.assertEqual(notes_in(TABLE), [('Translators: the shapes; "bottom" is the time axis;\na second line.', 4, 7)])

    def test_a_note_over_a_declaration_reaches_the_text_below(self):
        source = 'inline const char* kSeed =\n    N_("The seed");  // after\nint x;\n'
        self.assertEqual(notes_in('// Translators: {seed} is a number.\n' + source), [('Translators: {seed} is a number.', 2, 3)])

    def test_the_check_names_a_note_missing_from_the_template(self):
        template = [polib.POEntry(msgid='Starts at the bottom; ends high.', comment='Translators: other')]
        faults = []
        check.check_notes(template, [('src/shapes.cpp', TABLE)], faults)
        self.assertEqual(len(faults), 1)
        self.assertIn('src/shapes.cpp:4:', faults[0])
        template[0].comment = 'Translators: the shapes; "bottom" is the time axis;\na second line.'
        faults = []
        check.check_notes(template, [('src/shapes.cpp', TABLE)], faults)
        self.assertEqual(faults, [])


class TermsTest(unittest.TestCase):
    def test_an_avoided_word_is_found_whole_and_punctuation_anywhere(self):
        terms = [(re.compile(r'(?<!\w)Tempo(?!\w)'), 'Tempo', 'Geschwindigkeit'),
                 (re.compile('"'), '"', '« »')]
        entries = [polib.POEntry(msgid='speed', msgstr='Tempo'), polib.POEntry(msgid='a', msgstr='Tempolimit'),
                   polib.POEntry(msgid='b', msgstr='Acerca de "Curvata"'),
                   polib.POEntry(msgid='graph;speed;', msgstr='Graph;Tempo;')]
        faults = []
        check.check_terms('xx.po', entries, terms, faults)
        self.assertEqual(len(faults), 2, faults)
        self.assertIn('"Tempo" says "Tempo"', faults[0])
        self.assertIn('Acerca de', faults[1])

    def test_the_terms_file_compiles_for_each_language(self):
        terms = check.avoided_terms()
        self.assertTrue(any(avoid == 'Tempo' for _, avoid, _ in terms['de']))
        self.assertTrue(any(word.search('Acerca de "Curvata"') for word, _, _ in terms['es']))


if __name__ == '__main__':
    unittest.main()
