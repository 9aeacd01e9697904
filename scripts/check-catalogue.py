#!/usr/bin/env python3
"""Checks that a catalogue is complete and that its translations fit their sources.

    check-catalogue.py [--require-complete] dayloom_de.ts [dayloom_en.ts ...]

Counts, per catalogue, the texts not yet translated (type="unfinished", or a
translation left empty) and names them. Without --require-complete (or the
environment variable DAYLOOM_REQUIRE_COMPLETE_GERMAN=1) the German catalogue
may still be incomplete: the count is reported and the check passes. The
English catalogue holds only the forms of counted words and must always be
complete. Whatever is translated must keep its source's placeholders (%1,
%n...): a translation that drops or adds one would show the wrong text.
Exits 1 on a failure.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def check(path, require_complete):
    root = ET.parse(path).getroot()
    language = root.get("language", "?")
    unfinished, wrong = [], []
    total = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            total += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            where = "%s: %r" % (name, source if len(source) < 70 else source[:67] + "...")
            if kind == "unfinished" or not texts or any(not text for text in texts):
                unfinished.append(where)
                continue
            wanted = placeholders(source)
            for text in texts:
                # A counted form may leave the count out ("one page" for %n), nothing else.
                found = placeholders(text)
                if found != wanted and not (message.get("numerus") == "yes" and set(found) == set(wanted) - {"n"}):
                    wrong.append("%s: placeholders %s, translation %r has %s" % (where, wanted, text, found))
    strict = require_complete or language.startswith("en")
    print("%s (%s): %d texts, %d not translated" % (os.path.basename(path), language, total, len(unfinished)))
    for item in unfinished[:20 if not strict else None]:
        print("  not translated: " + item)
    if len(unfinished) > 20 and not strict:
        print("  ... and %d more" % (len(unfinished) - 20))
    for item in wrong:
        print("  WRONG " + item)
    failed = bool(wrong) or (strict and bool(unfinished))
    if unfinished and not strict:
        print("  (passes while DAYLOOM_REQUIRE_COMPLETE_GERMAN is off)")
    return not failed


def main(args):
    require = os.environ.get("DAYLOOM_REQUIRE_COMPLETE_GERMAN", "").lower() in ("1", "on", "yes", "true")
    if args and args[0] == "--require-complete":
        require = True
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    ok = all([check(path, require) for path in args])
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main(sys.argv[1:])
