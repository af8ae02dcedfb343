#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compiles the languages' catalogs (gettext PO files) into the constant tables the game plays with.

    CompileCatalog.py TEMPLATE OUTPUT_FOLDER CATALOG...

Each CATALOG (po/hu.po) becomes OUTPUT_FOLDER/hu.cpp, and OUTPUT_FOLDER/GameLanguages.hpp lists the
languages in the order given: the menu's order.

TEMPLATE (po/hangman.pot) names every text of the game, in English, with its placeholders. CATALOG
holds one language: a translation of every text (English takes the template's), the language's words
with their hints (context "word"), its house ads (context "ad"), and, in its header, what the game
needs to know of the language. Every fault is named with the file and the line it is on, and nothing
is written while there is one.
"""

import re
import sys

TEMPLATE_LANGUAGE = "en"
MOST_PLURAL_FORMS = 6
LONGEST_WORD = 11  # the round board's letter slots
PLACEHOLDER = re.compile(r"\{([a-z]+)\}")
KEY = re.compile(r"[a-z][A-Za-z0-9]*(\.[a-z][A-Za-z0-9]*)*$")
NAME = re.compile(r"[A-Z][A-Za-z]{1,31}$")
TAG = re.compile(r"[a-z]{1,8}(-[A-Za-z0-9]{1,8})*$")
WORD = re.compile(r"[A-Za-z]+$")
TARGET = re.compile(r"ad ([a-z]+)-([a-z]+)$")


class Faults:
    def __init__(self):
        self.lines = []

    def __call__(self, path, line, message):
        self.lines.append(f"{path}:{line}: error: {message}")


class Entry:
    def __init__(self, line):
        self.line = line
        self.context = None
        self.msgid = None
        self.plural = None
        self.msgstr = {}
        self.flags = set()


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unquote(text, path, line, faults):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        faults(path, line, "a string must stand in double quotes")
        return ""
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            nxt = body[i + 1]
            if nxt in ESCAPES:
                out.append(ESCAPES[nxt])
                i += 2
                continue
            faults(path, line, f"unknown escape \\{nxt}")
            i += 2
            continue
        if c == '"':
            faults(path, line, "a double quote inside a string must be written \\\"")
        out.append(c)
        i += 1
    return "".join(out)


def parse(path, faults):
    """The entries of a PO file, in order; obsolete entries (#~) are left out."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except (OSError, UnicodeDecodeError) as e:
        faults(path, 1, f"cannot be read: {e}")
        return []
    entries, entry, field = [], None, None

    def close():
        nonlocal entry, field
        if entry is not None and entry.msgid is not None:
            entries.append(entry)
        elif entry is not None and (entry.context is not None or entry.msgstr):
            faults(path, entry.line, "an entry without msgid")
        entry, field = None, None

    for number, raw in enumerate(lines, 1):
        text = raw.strip()
        if not text:
            close()
            continue
        if text.startswith("#~"):
            continue
        if text.startswith("#"):
            if entry is not None and entry.msgid is not None:
                close()
            if text.startswith("#,"):
                if entry is None:
                    entry = Entry(number)
                entry.flags.update(flag.strip() for flag in text[2:].split(","))
            continue
        match = re.match(r"(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(.*)$", text)
        if match:
            keyword, index, rest = match.group(1), match.group(2), match.group(3)
            if keyword in ("msgctxt", "msgid") and entry is not None and entry.msgid is not None:
                close()
            if entry is None:
                entry = Entry(number)
            value = unquote(rest, path, number, faults)
            if keyword == "msgctxt":
                entry.context, field = value, "context"
                entry.line = number
            elif keyword == "msgid":
                if entry.context is None:
                    entry.line = number
                entry.msgid, field = value, "msgid"
            elif keyword == "msgid_plural":
                entry.plural, field = value, "plural"
            else:
                key = int(index) if index is not None else None
                entry.msgstr[key] = value
                field = ("msgstr", key)
            continue
        if text.startswith('"') and entry is not None and field is not None:
            value = unquote(text, path, number, faults)
            if field == "context":
                entry.context += value
            elif field == "msgid":
                entry.msgid += value
            elif field == "plural":
                entry.plural += value
            else:
                entry.msgstr[field[1]] += value
            continue
        faults(path, number, f"not a line of a PO file: {text[:60]}")
    close()
    return entries


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


def check_braces(path, line, text, faults):
    stripped = PLACEHOLDER.sub("", text)
    if "{" in stripped or "}" in stripped:
        faults(path, line, "a brace that is not part of a placeholder such as {count}")


def check_characters(path, line, text, faults):
    for c in text:
        if c != "\n" and (ord(c) < 0x20 or 0x7F <= ord(c) < 0xA0):
            faults(path, line, f"a control character (U+{ord(c):04X})")
            return


PLURAL_TOKEN = re.compile(r"\s*(n\b|\d+|==|!=|<=|>=|&&|\|\||[-+*/%<>!?:()])")


def plural_expression(header, path, line, faults):
    """The number of forms and the formula of Plural-Forms, checked to be a C expression of n alone."""
    value = header.get("Plural-Forms", "")
    match = re.match(r"\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?)\s*;?\s*$", value)
    if not match:
        faults(path, line, "Plural-Forms must read 'nplurals=N; plural=EXPRESSION;'")
        return 1, "0"
    forms, expression = int(match.group(1)), match.group(2)
    position, tokens = 0, []
    while position < len(expression):
        token = PLURAL_TOKEN.match(expression, position)
        if not token:
            faults(path, line, f"Plural-Forms: '{expression[position:]}' is not part of a formula of n")
            return forms, "0"
        tokens.append(token.group(1))
        position = token.end()
    if not 1 <= forms <= MOST_PLURAL_FORMS:
        faults(path, line, f"Plural-Forms: nplurals must be 1 to {MOST_PLURAL_FORMS}")
    depth = 0
    for token in tokens:
        depth += {"(": 1, ")": -1}.get(token, 0)
        if depth < 0:
            break
    if depth != 0:
        faults(path, line, "Plural-Forms: the parentheses do not match")
        return forms, "0"
    return forms, " ".join(tokens)


def read_header(entry, path, faults):
    header = {}
    for number, raw in enumerate(entry.msgstr.get(None, "").split("\n")):
        if raw.strip():
            name, _, value = raw.partition(":")
            header[name.strip()] = value.strip()
    return header


def cpp_text(text, wide):
    """A C++ string literal of the text; every character outside printable ASCII as a universal name."""
    out = []
    for c in text:
        code = ord(c)
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif 0x20 <= code < 0x7F:
            out.append(c)
        elif code <= 0xFFFF:
            out.append(f"\\u{code:04X}")
        else:
            out.append(f"\\U{code:08X}")
    return ("u" if wide else "") + '"' + "".join(out) + '"'


class Template:
    def __init__(self, path, faults):
        self.path = path
        self.messages = {}
        self.order = []
        for entry in parse(path, faults):
            if entry.msgid == "" and entry.context is None:
                continue
            if entry.context is None or not KEY.match(entry.context):
                faults(path, entry.line, "every text of the template needs a context naming it, as board.title")
                continue
            if entry.context in self.messages:
                faults(path, entry.line, f"the message '{entry.context}' is named twice")
                continue
            for text in (entry.msgid, entry.plural or ""):
                check_braces(path, entry.line, text, faults)
                check_characters(path, entry.line, text, faults)
            self.messages[entry.context] = entry
            self.order.append(entry.context)
        self.kinds = [key.split(".")[1] for key in self.order if re.match(r"round\.[a-z]+\.caption$", key)]

    def names(self, key):
        entry = self.messages[key]
        return placeholders(entry.msgid) | placeholders(entry.plural or "")


def target_of(match):
    return match.group(1), match.group(2)


def compile_catalog(template, path, faults):
    entries = parse(path, faults)
    head = next((e for e in entries if e.msgid == "" and e.context is None), None)
    if head is None:
        faults(path, 1, "no header (the entry with an empty msgid)")
        return None
    header = read_header(head, path, faults)
    tag = header.get("Language", "")
    if not TAG.match(tag):
        faults(path, head.line, f"Language: '{tag}' is not a language tag such as hu or pt-BR")
    name = header.get("X-Hangman-Name", "")
    if not NAME.match(name):
        faults(path, head.line, "X-Hangman-Name: the language's name in English, one capitalised word (Hungarian)")
    rounds = header.get("X-Hangman-Rounds", "").split()
    if not rounds:
        faults(path, head.line, f"X-Hangman-Rounds: the rounds it offers, of: {' '.join(template.kinds)}")
    for kind in rounds:
        if kind not in template.kinds:
            faults(path, head.line, f"X-Hangman-Rounds: no round is called '{kind}' ({' '.join(template.kinds)})")
    if len(set(rounds)) != len(rounds):
        faults(path, head.line, "X-Hangman-Rounds: a round named twice")
    shown = header.get("X-Hangman-Guess-Box-Shown-At-Start", "no")
    if shown not in ("yes", "no"):
        faults(path, head.line, "X-Hangman-Guess-Box-Shown-At-Start: yes or no")
    forms, formula = plural_expression(header, path, head.line, faults)

    texts, words, cards, seen_words = {}, [], [], set()
    for entry in entries:
        if entry is head:
            continue
        context = entry.context or ""
        translation = entry.msgstr.get(None, "")
        if context == "word":
            word, hint = entry.msgid, translation
            if not WORD.match(word) or len(word) > LONGEST_WORD:
                faults(path, entry.line, f"the word '{word}' must be 1 to {LONGEST_WORD} of the letters a to z"
                       if word else "an empty word")
            elif word in seen_words:
                faults(path, entry.line, f"the word '{word}' is there twice")
            if not hint.strip():
                faults(path, entry.line, f"the word '{word}' has no hint")
            check_characters(path, entry.line, hint, faults)
            if PLACEHOLDER.search(hint) or "{" in hint:
                faults(path, entry.line, "a hint holds no placeholder")
            seen_words.add(word)
            words.append((entry.line, word, hint))
            continue
        if context == "ad" or context.startswith("ad "):
            target = None
            if context != "ad":
                match = TARGET.match(context)
                if not match or match.group(2) not in template.kinds:
                    faults(path, entry.line, f"'{context}': an ad leads to a language's round, as 'ad hungarian-letters'")
                else:
                    target = target_of(match)
            allowed = {"count"} if target else set()
            for text in (entry.msgid, translation):
                check_braces(path, entry.line, text, faults)
                check_characters(path, entry.line, text, faults)
                extra = placeholders(text) - allowed
                if extra:
                    faults(path, entry.line, f"an ad's text holds {{{sorted(extra)[0]}}}; only an ad that leads to a round has {{count}}")
            if not entry.msgid.strip() or not translation.strip():
                faults(path, entry.line, "an ad needs its banner's line (msgid) and its full-screen text (msgstr)")
            cards.append((entry.line, entry.msgid, translation, target))
            continue
        if context not in template.messages:
            faults(path, entry.line, f"'{context}' is not a message of the template" if context
                   else "an entry with no context: a text of the template, a word or an ad")
            continue
        if context in texts:
            faults(path, entry.line, f"the message '{context}' is there twice")
            continue
        texts[context] = entry

    compiled = {}
    for key in template.order:
        source = template.messages[key]
        entry = texts.get(key)
        names = template.names(key)
        if source.plural is not None:
            if entry is None or "fuzzy" in entry.flags or not all(entry.msgstr.get(i) for i in range(forms)):
                if tag == TEMPLATE_LANGUAGE and entry is None:
                    values = [source.msgid, source.plural][:forms] + [source.plural] * max(0, forms - 2)
                    compiled[key] = (source.line, template.path, values)
                    continue
                where = entry.line if entry else head.line
                why = "marked fuzzy" if entry and "fuzzy" in entry.flags else f"needs msgstr[0] to msgstr[{forms - 1}]"
                faults(path, where, f"the message '{key}' is missing ({why}; the template has it at "
                       f"{template.path}:{source.line})")
                continue
            values = [entry.msgstr[i] for i in range(forms)]
            for value in values:
                check_braces(path, entry.line, value, faults)
                check_characters(path, entry.line, value, faults)
                extra = placeholders(value) - names
                if extra:
                    faults(path, entry.line, f"'{key}' has {{{sorted(extra)[0]}}}, which the template's text has not")
            compiled[key] = (entry.line, path, values)
            continue
        if entry is None or not entry.msgstr.get(None) or "fuzzy" in entry.flags:
            if tag == TEMPLATE_LANGUAGE and entry is None:
                compiled[key] = (source.line, template.path, source.msgid)
                continue
            where = entry.line if entry else head.line
            why = "marked fuzzy" if entry and "fuzzy" in entry.flags else "no translation"
            faults(path, where, f"the message '{key}' is missing ({why}; the template has it at "
                   f"{template.path}:{source.line})")
            continue
        value = entry.msgstr[None]
        check_braces(path, entry.line, value, faults)
        check_characters(path, entry.line, value, faults)
        have = placeholders(value)
        for missing in sorted(names - have):
            faults(path, entry.line, f"'{key}' lacks {{{missing}}}, which the template's text has")
        for extra in sorted(have - names):
            faults(path, entry.line, f"'{key}' has {{{extra}}}, which the template's text has not")
        compiled[key] = (entry.line, path, value)

    rows = [compiled.get(f"keyboard.row{i}") for i in (1, 2, 3)]
    letters = []
    for row in rows:
        if row is None:
            continue
        line, where, text = row
        if not re.match(r"[a-z]+$", text):
            faults(where, line, "a keyboard row holds the letters a to z only")
        letters += list(text)
    if len(set(letters)) != len(letters):
        faults(path, head.line, "a letter is on the keyboard twice")
    if not words:
        faults(path, head.line, "no words: a catalog holds its words, each with its hint (context \"word\")")
    return dict(name=name, tag=tag, rounds=rounds, shown=shown == "yes", forms=forms, formula=formula,
                texts=compiled, words=words, cards=cards)


def assignment(key, value, kind_index):
    """The C++ statement that stores a text of the template."""
    if key.startswith("keyboard.row"):
        return f"language.keyboard[{int(key[-1]) - 1}] = {cpp_text(value, False)};"
    parts = key.split(".")
    if parts[0] == "round":
        member = f"menu.kinds[{kind_index(parts[1])}].{'.'.join(parts[2:])}"
    else:
        member = key
    if isinstance(value, list):
        lines = [f"language.{member}.forms[{i}] = {cpp_text(form, True)};" for i, form in enumerate(value)]
        lines.append(f"language.{member}.plural = PluralForm;")
        return "\n    ".join(lines)
    return f"language.{member} = {cpp_text(value, True)};"


def generate(language, catalog_path):
    def kind_index(key):
        return f"IndexOf(RoundKindOfKey({cpp_text(key, False)}))"

    def line(number, where):
        return f'#line {number} "{where}"'

    out = [
        f"// Made by src/content/CompileCatalog.py from {catalog_path}: edit the catalog, not this file.",
        '#include "content/Languages.hpp"',
        "",
        "namespace hangman::content {",
        "",
        "namespace {",
        "",
        f"constexpr std::size_t PluralForm(unsigned long long n) {{ return static_cast<std::size_t>({language['formula']}); }}",
        "",
        f"constexpr std::array<WordRecord, {len(language['words'])}> kWords{{{{",
    ]
    for number, word, hint in language["words"]:
        out.append(line(number, catalog_path))
        out.append(f"    {{{cpp_text(word, False)}, {cpp_text(hint, False)}}},")
    out.append("}};")
    out.append("")
    out.append(f"constexpr std::array<HouseAdCard, {len(language['cards'])}> kCards{{{{")
    for number, banner, full, target in language["cards"]:
        out.append(line(number, catalog_path))
        if target:
            out.append(f"    {{{cpp_text(banner, True)}, {cpp_text(full, True)}, {cpp_text(target[0], False)}, "
                       f"RoundKindOfKey({cpp_text(target[1], False)})}},")
        else:
            out.append(f"    {{{cpp_text(banner, True)}, {cpp_text(full, True)}}},")
    out.append("}};")
    out.append("")
    kinds = ", ".join(f"RoundKindOfKey({cpp_text(kind, False)})" for kind in language["rounds"])
    out.append(f"constexpr std::array<RoundKind, {len(language['rounds'])}> kRounds{{{kinds}}};")
    out.append("")
    out.append("constexpr Language Compiled() {")
    out.append("    Language language{};")
    out.append(f"    language.name = {cpp_text(language['name'], False)};")
    out.append(f"    language.tag = {cpp_text(language['tag'], False)};")
    out.append("    language.words = kWords;")
    out.append("    language.rounds = kRounds;")
    out.append("    language.ads.cards = kCards;")
    out.append(f"    language.guessBoxIsGameAnswer = {'true' if language['shown'] else 'false'};")
    for key, (number, where, value) in language["texts"].items():
        out.append(line(number, where))
        out.append("    " + assignment(key, value, kind_index))
    out += [
        "    return language;",
        "}",
        "",
        "} // namespace",
        "",
        f"const Language& {language['name']}() {{",
        "    static constexpr Language language = Compiled();",
        "    return language;",
        "}",
        "",
        "} // namespace hangman::content",
        "",
    ]
    return "\n".join(out)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def registration(languages):
    names = [language["name"] for language in languages]
    out = ["// Made by src/content/CompileCatalog.py: the languages of this build, in the menu's order.",
           "#pragma once", "", '#include "content/Language.hpp"', "", "namespace hangman::content {", ""]
    out += [f"const Language& {name}();" for name in names]
    out += ["", f"using GameLanguages = LanguageList<{', '.join(names)}>;", "", "} // namespace hangman::content", ""]
    return "\n".join(out)


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    template_path, folder, catalogs = argv[1], argv[2], argv[3:]
    faults = Faults()
    template = Template(template_path, faults)
    languages = []
    if not faults.lines:
        for catalog in catalogs:
            languages.append(compile_catalog(template, catalog, faults))
    names = {}
    for catalog, language in zip(catalogs, languages):
        if language and language["name"] in names:
            faults(catalog, 1, f"X-Hangman-Name: {language['name']} is the name of {names[language['name']]} too")
        elif language:
            names[language["name"]] = catalog
    if faults.lines:
        print("\n".join(faults.lines), file=sys.stderr)
        return 1
    for catalog, language in zip(catalogs, languages):
        stem = re.sub(r"\.po$", "", catalog.rsplit("/", 1)[-1])
        write_if_changed(f"{folder}/{stem}.cpp", generate(language, catalog))
    write_if_changed(f"{folder}/GameLanguages.hpp", registration(languages))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
