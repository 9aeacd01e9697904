#!/usr/bin/env python3
"""Makes a pseudo-translated catalogue from a Qt Linguist catalogue.

    pseudo-translation.py IN.ts OUT.ts

Every text becomes "[" + the text with accented letters + "~" padding + "]",
about 4/3 as long as the English, as German texts are. Loaded in place of a
real catalogue (DAYLOOM_TRANSLATION=dayloom_pseudo.qm) it shows at a glance
which texts never pass through the translation (no brackets) and which labels
are cut (no closing bracket). What the program reads back stays as it was:
placeholders (%1, %L2, %n), mnemonics (&F, &&), HTML tags and entities, file
patterns (*.txt), addresses (https://...), and texts that are key sequences
("Ctrl+S", "F5").
"""

import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans(
    "aeiouyAEIOUYcnsCNS",
    "áéíöüýÁÉÍÖÜÝçñšÇÑŠ",
)

# Pieces copied as they are, in the order tried.
KEEP = re.compile(
    r"%L?\d+|%n|%%"                      # placeholders
    r"|&&|&[A-Za-z]+;|&#\d+;|&."         # literal ampersand, entities, mnemonic and its letter
    r"|<[^<>]*>"                         # HTML tags
    r"|\*\.[A-Za-z0-9]+|\*"              # file patterns
    r"|[a-z][a-z0-9+.-]*://\S+"          # addresses
)

# A key sequence: at least one modifier, or a function key ("Ctrl+Shift+S", "F5", "Ctrl+PgDown, Ctrl+Tab").
KEY_NAME = (r"(F\d{1,2}|[A-Za-z0-9]|Del|Delete|Ins|Insert|Home|End|PgUp|PgDown|Esc|Return|Enter|Tab|Space|"
            r"Backspace|Left|Right|Up|Down|[+\-=,.;/\\\[\]])")
ONE_KEY = r"((Ctrl|Shift|Alt|Meta|Win|Cmd)\+)+" + KEY_NAME + r"|F\d{1,2}"
SHORTCUT = re.compile(r"^(" + ONE_KEY + r")(, (" + ONE_KEY + r"))*$")


FILTER = re.compile(r"\s*\([^()]*\*[^()]*\)$")


def accent(text):
    out = []
    pos = 0
    for match in KEEP.finditer(text):
        out.append(text[pos:match.start()].translate(ACCENTS))
        out.append(match.group(0))
        pos = match.end()
    out.append(text[pos:].translate(ACCENTS))
    return "".join(out)


def pseudo(text):
    if not text.strip() or SHORTCUT.match(text.strip()):
        return text
    # Blanks around the text stay outside the brackets: they lay the text out.
    core = text.strip()
    lead = text[: len(text) - len(text.lstrip())]
    trail = text[len(text.rstrip()):]
    # A file dialog's filter ends in its patterns: "Text files (*.txt)".
    patterns = FILTER.search(core)
    if patterns and patterns.start() > 0:
        trail = core[patterns.start():] + trail
        core = core[: patterns.start()]
    visible = len(KEEP.sub("x", core))
    padding = "~" * max(1, (visible + 2) // 3)
    return lead + "[" + accent(core) + padding + "]" + trail


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    # Two forms of counted words, as English has them.
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = None
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    with open(target, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
