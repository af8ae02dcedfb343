#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The catalog compiler's answers to broken catalogs: each fault named with its file and line, and
nothing written while there is one; and a sound catalog compiled into the constants the game reads."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COMPILER = os.path.join(ROOT, "src", "content", "CompileCatalog.py")

TEMPLATE = r'''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

#. A round's title.
msgctxt "board.title"
msgid "Hangman"
msgstr ""

#, python-brace-format
msgctxt "letterRound.lost"
msgid "You lost! {word}"
msgstr ""

#, python-brace-format
msgctxt "access.word"
msgid "Word, {count} letter:"
msgid_plural "Word, {count} letters:"
msgstr[0] ""
msgstr[1] ""

msgctxt "round.letters.caption"
msgid "Letters"
msgstr ""
'''

HEADER = r'''msgid ""
msgstr ""
"Language: de\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"
"X-Hangman-Name: German\n"
"X-Hangman-Rounds: letters\n"
'''

TEXTS = r'''
msgctxt "board.title"
msgid "Hangman"
msgstr "Galgen"

msgctxt "letterRound.lost"
msgid "You lost! {word}"
msgstr "Verloren! {word}"

msgctxt "access.word"
msgid "Word, {count} letter:"
msgid_plural "Word, {count} letters:"
msgstr[0] "Wort, {count} Buchstabe:"
msgstr[1] "Wort, {count} Buchstaben:"

msgctxt "round.letters.caption"
msgid "Letters"
msgstr "Buchstaben"
'''

WORDS = r'''
msgctxt "word"
msgid "hund"
msgstr "Ein Haustier, das bellt."
'''


class CompileCatalog(unittest.TestCase):
    def compile(self, catalog):
        with tempfile.TemporaryDirectory() as folder:
            template = os.path.join(folder, "hangman.pot")
            path = os.path.join(folder, "de.po")
            with open(template, "w", encoding="utf-8") as f:
                f.write(TEMPLATE)
            with open(path, "w", encoding="utf-8") as f:
                f.write(catalog)
            done = subprocess.run([sys.executable, COMPILER, template, folder, path],
                                  capture_output=True, text=True, check=False)
            written = sorted(os.listdir(folder))
            source = ""
            if os.path.exists(os.path.join(folder, "de.cpp")):
                with open(os.path.join(folder, "de.cpp"), encoding="utf-8") as f:
                    source = f.read()
            return done, written, source, path

    def test_a_sound_catalog_becomes_the_language_and_its_registration(self):
        done, written, source, _ = self.compile(HEADER + TEXTS + WORDS)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(written, ["GameLanguages.hpp", "de.cpp", "de.po", "hangman.pot"])
        self.assertIn('const Language& German()', source)
        self.assertIn('{"hund", "Ein Haustier, das bellt."}', source)
        self.assertIn('language.board.title = u"Galgen";', source)
        self.assertIn('language.access.word.forms[1] = u"Wort, {count} Buchstaben:";', source)
        self.assertIn('menu.kinds[IndexOf(RoundKindOfKey("letters"))].caption', source)
        self.assertIn("return static_cast<std::size_t>(( n != 1 ));", source)

    def test_each_fault_is_named_with_its_line_and_nothing_is_written(self):
        cases = [
            ("a missing message", HEADER + TEXTS.replace('msgstr "Galgen"', 'msgstr ""') + WORDS,
             ":8: error: the message 'board.title' is missing (no translation"),
            ("a fuzzy message", HEADER + TEXTS.replace('msgctxt "board.title"', '#, fuzzy\nmsgctxt "board.title"') + WORDS,
             "the message 'board.title' is missing (marked fuzzy"),
            ("a lost placeholder", HEADER + TEXTS.replace('"Verloren! {word}"', '"Verloren!"') + WORDS,
             ":12: error: 'letterRound.lost' lacks {word}"),
            ("a placeholder of its own", HEADER + TEXTS.replace('"Verloren! {word}"', '"Verloren! {wort}"') + WORDS,
             "'letterRound.lost' has {wort}, which the template's text has not"),
            ("a plural form short", HEADER + TEXTS.replace('msgstr[1] "Wort, {count} Buchstaben:"\n', '') + WORDS,
             "the message 'access.word' is missing (needs msgstr[0] to msgstr[1]"),
            ("an empty word", HEADER + TEXTS + WORDS.replace('msgid "hund"', 'msgid ""'), ":26: error: an empty word"),
            ("a word the keys cannot type", HEADER + TEXTS + WORDS.replace('"hund"', '"hünd"'),
             "the word 'hünd' must be 1 to 11 of the letters a to z"),
            ("a word without its hint", HEADER + TEXTS + WORDS.replace('"Ein Haustier, das bellt."', '""'),
             "the word 'hund' has no hint"),
            ("no words", HEADER + TEXTS, "no words"),
            ("a message the template has not", HEADER + TEXTS + WORDS + '\nmsgctxt "board.titel"\nmsgid "x"\nmsgstr "y"\n',
             "'board.titel' is not a message of the template"),
            ("a round the game has not", HEADER.replace("Rounds: letters", "Rounds: letters morse") + TEXTS + WORDS,
             "X-Hangman-Rounds: no round is called 'morse'"),
            ("code in the plural formula", HEADER.replace("(n != 1)", "system(n)") + TEXTS + WORDS,
             "Plural-Forms: 'system(n)' is not part of a formula of n"),
            ("a name that is not one word", HEADER.replace("Name: German", "Name: German; evil()") + TEXTS + WORDS,
             "X-Hangman-Name: the language's name in English"),
            ("an ad that leads nowhere the game knows", HEADER + TEXTS + WORDS + '\nmsgctxt "ad german-morse"\nmsgid "x"\nmsgstr "y"\n',
             "'ad german-morse': an ad leads to a language's round"),
            ("a broken string", HEADER + TEXTS.replace('msgstr "Galgen"', 'msgstr "Galgen'), "a string must stand in double quotes"),
        ]
        for what, catalog, fault in cases:
            with self.subTest(what):
                done, written, _, path = self.compile(catalog)
                self.assertEqual(done.returncode, 1)
                self.assertIn(fault, done.stderr)
                self.assertTrue(all(line.startswith(path + ":") for line in done.stderr.splitlines()), done.stderr)
                self.assertEqual(written, ["de.po", "hangman.pot"], "nothing written")


if __name__ == "__main__":
    unittest.main()
