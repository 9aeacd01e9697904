#!/usr/bin/env python3
"""Writes the English forms of counted words into translations/dayloom_en.ts.

    english-plurals.py dayloom_en.ts

The sources write a counted word once, "%n page(s)" or "%1 copy/copies"; the
English catalogue holds its two forms, "%n page" and "%n pages". Only entries
still unfinished are filled, and only where the source follows one of those
two spellings; any other stays unfinished for a person to write (the
catalogue check names it). The file is rewritten as lupdate writes it, so that
running lupdate again changes nothing.
"""

import re
import sys

# "copy/copies": the second word is the first one's plural.
PAIR = re.compile(r"\b(\w+)/(\w+)\b")


def forms(source):
    if "(s)" not in source and not any(b.startswith(a[:-1]) for a, b in PAIR.findall(source)):
        return None
    singular = source.replace("(s)", "")
    plural = source.replace("(s)", "s")

    def pick(match, which):
        first, second = match.group(1), match.group(2)
        if not second.startswith(first[:-1]):
            return match.group(0)
        return first if which == 0 else second

    singular = PAIR.sub(lambda m: pick(m, 0), singular)
    plural = PAIR.sub(lambda m: pick(m, 1), plural)
    return singular, plural


MESSAGE = re.compile(
    r'(?P<head>    <message numerus="yes">\n        <source>(?P<source>[^<]*)</source>\n(?:        <(?:comment|extracomment|translatorcomment)>[^\n]*</(?:comment|extracomment|translatorcomment)>\n)*)'
    r'        <translation type="unfinished">\n(?:            <numerusform></numerusform>\n)+        </translation>\n',
    re.S)


def fill(match):
    # The source as the file spells it (entities, <byte/> for a control character) is the forms' spelling too.
    found = forms(match.group("source"))
    if not found:
        return match.group(0)
    body = "".join("            <numerusform>%s</numerusform>\n" % text for text in found)
    return match.group("head") + "        <translation>\n" + body + "        </translation>\n"


def main(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    filled = MESSAGE.sub(fill, text)
    if filled != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(filled)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
