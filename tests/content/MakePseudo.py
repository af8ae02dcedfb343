#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the pseudo-language's catalog from the template and the English catalog.

    MakePseudo.py po/hangman.pot po/en.po tests/content/x-pseudo.po

Every text is accented letter by letter and made a third longer, as translation teams do to catch a
text that a layout cuts, shrinks or wraps where a real translation would: "[Ṕļåý ~~~]". Placeholders
and line breaks stay as they are; the words stay in the letters a to z, which the keys type.
"""

import re
import sys

sys.path.insert(0, __file__.rsplit("/", 3)[0] + "/src/content")
import CompileCatalog  # noqa: E402  (the same reader as the build's)

ACCENTED = dict(zip("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                    "åƀçđéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýžÅƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
PLACEHOLDER = re.compile(r"(\{[a-z]+\})")


def accented(text):
    return "".join(ACCENTED.get(c, c) for c in text)


def pseudo(text):
    """Accented, and a third longer on each line, in brackets that show where a line is cut."""
    lines = []
    for line in text.split("\n"):
        if not line.strip():
            lines.append(line)
            continue
        parts = PLACEHOLDER.split(line)
        body = "".join(part if PLACEHOLDER.fullmatch(part) else accented(part) for part in parts)
        padding = "~" * max(1, round(len(line) / 3) - 2)
        lines.append(f"[{body} {padding}]")
    return "\n".join(lines)


def po(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    if "\n" not in escaped:
        return f'"{escaped}"'
    parts = escaped.split("\n")
    return '""\n' + "\n".join(f'"{p}\\n"' for p in parts[:-1]) + (f'\n"{parts[-1]}"' if parts[-1] else "")


HEADER = '''# The pseudo-language: a test-only language whose texts are the English ones accented and a third
# longer. Made by tests/content/MakePseudo.py from the template and po/en.po; run it again when they
# change. The build takes it after the game's languages with -DHANGMAN_PSEUDO_LANGUAGE=ON.
msgid ""
msgstr ""
"Project-Id-Version: hangman\\n"
"PO-Revision-Date: 2027-01-02 00:00+0000\\n"
"Last-Translator: The Hangman developers\\n"
"Language-Team: none\\n"
"Language: x-pseudo\\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\\n"
"X-Hangman-Name: Pseudo\\n"
"X-Hangman-Rounds: letters binary\\n"
'''

# Kept as they are: the keys' letters, and symbols that stand for a key.
VERBATIM = re.compile(r"keyboard\.row\d$|board\.(hideHint|shift)$|codeEntry\.deleteDigit$")


def main(argv):
    template_path, english_path, output = argv[1:4]
    faults = CompileCatalog.Faults()
    template = CompileCatalog.Template(template_path, faults)
    english = CompileCatalog.parse(english_path, faults)
    if faults.lines:
        print("\n".join(faults.lines), file=sys.stderr)
        return 1
    out = [HEADER]
    for key in template.order:
        entry = template.messages[key]
        flags = "#, python-brace-format\n" if CompileCatalog.placeholders(entry.msgid + (entry.plural or "")) else ""
        shown = (lambda text: text) if VERBATIM.match(key) else pseudo
        if key == "menu.button":
            shown = lambda text: "[Þšéûðö]"  # noqa: E731  (the language's own name)
        text = f"{flags}msgctxt \"{key}\"\nmsgid {po(entry.msgid)}\n"
        if entry.plural is not None:
            text += f"msgid_plural {po(entry.plural)}\nmsgstr[0] {po(shown(entry.msgid))}\nmsgstr[1] {po(shown(entry.plural))}\n"
        else:
            text += f"msgstr {po(shown(entry.msgid))}\n"
        out.append(text)
    for entry in english:
        context = entry.context or ""
        if context == "word":
            out.append(f"msgctxt \"word\"\nmsgid {po(entry.msgid)}\nmsgstr {po(pseudo(entry.msgstr[None]))}\n")
        elif context.startswith("ad"):
            target = context.replace("ad english-", "ad pseudo-")
            flags = "#, python-brace-format\n" if "{" in entry.msgid + entry.msgstr[None] else ""
            out.append(f"{flags}msgctxt \"{target}\"\nmsgid {po(pseudo(entry.msgid))}\nmsgstr {po(pseudo(entry.msgstr[None]))}\n")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
