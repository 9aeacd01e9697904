#!/usr/bin/python3
"""The manual's translation checker, fed a small manual and translations of it, good and broken.

    tst_checkmanualtranslation.py scripts/check-manual-translation.py
"""

import importlib.util
import os
import sys
import tempfile

ORIGINAL = """<html><head><title>Help</title></head><body>
<style>
h2 { color: #1F3A5F; }
.note { color: #555555; }
</style>
<a name="Contents:Welcome"></a>
<h1 align="center">Help</h1>
<p>See the <a href="#Options">Options</a> and <a href="#keys">the keys</a>.</p>
<a name="Contents:Options"></a>
<h2>Options</h2>
<ul>
<li><b>Size</b> of the text
<li>Caf&eacute; &ndash; <span style="background-color:yellow">marked</span>
</ul>
<a name="Contents:Keyboard shortcuts"></a><a name="keys"></a>
<h2>Keyboard shortcuts</h2>
<p class="note">Ctrl+F finds. <a href="#Welcome">Back to the top</a></p>
</body></html>
"""

# The German translation as it should be: text translated, every tag and kept attribute as in the original.
TRANSLATION = """<html><head><title>Hilfe</title></head><body>
<style>
h2 { color: #1F3A5F; }
.note { color: #555555; }
</style>
<a name="Contents:Welcome" title="Willkommen"></a>
<h1 align="center">Hilfe</h1>
<p>Siehe die <a href="#Options">Einstellungen</a> und <a href="#keys">die Tasten</a>.</p>
<a name="Contents:Options" title="Einstellungen"></a>
<h2>Einstellungen</h2>
<ul>
<li>Die <b>Gr&ouml;&szlig;e</b> des Textes
<li>Caf&eacute; &ndash; <span style="background-color:yellow">markiert</span> &bdquo;so&ldquo;
</ul>
<a name="Contents:Keyboard shortcuts"></a><a name="keys"></a>
<h2>Tastenk&uuml;rzel</h2>
<p class="note">Strg+F sucht. <a href="#Welcome">Zur&uuml;ck zum Anfang</a></p>
</body></html>
"""


def changed(old, new, count=1):
    assert TRANSLATION.count(old) >= count, old
    return TRANSLATION.replace(old, new, count).encode("ascii")


# (case, translation bytes, a piece of the expected complaint; None when it fits)
CASES = [
    ("a good translation", TRANSLATION.encode("ascii"), None),
    ("UTF-8 with its byte-order mark",
     b"\xef\xbb\xbf" + TRANSLATION.replace("Gr&ouml;&szlig;e", "Gr\u00f6\u00dfe").encode("utf-8"), None),
    ("UTF-8 without the mark", TRANSLATION.replace("Gr&ouml;&szlig;e", "Gr\u00f6\u00dfe").encode("utf-8"),
     "byte-order mark"),
    ("Windows-1252 letters", TRANSLATION.replace("Gr&ouml;&szlig;e", "Gr\u00f6\u00dfe").encode("cp1252"),
     "byte-order mark"),
    ("a mark on a file that is not UTF-8", b"\xef\xbb\xbf" + TRANSLATION.encode("ascii") + b"\xf6",
     "not UTF-8"),
    ("a translated anchor", changed('name="Contents:Options"', 'name="Contents:Einstellungen"'),
     "Contents:Einstellungen"),
    ("a translated link target", changed('href="#Options"', 'href="#Einstellungen"'), "#Einstellungen"),
    ("a dropped anchor", changed('<a name="keys"></a>', ""), 'name="keys"'),
    ("an added anchor", changed("<h2>Einstellungen</h2>", '<a name="x"></a><h2>Einstellungen</h2>'),
     'name="x"'),
    ("two anchors swapped",
     changed('<a name="Contents:Keyboard shortcuts"></a><a name="keys"></a>',
             '<a name="keys"></a><a name="Contents:Keyboard shortcuts"></a>'), 'name="keys"'),
    ("a dropped list item", changed("<li>Caf&eacute;", "Caf&eacute;"), "<li>"),
    ("a paragraph made a heading", changed('<p class="note">', '<h3 class="note">'), "<h3>"),
    ("a changed class", changed('class="note"', 'class="hint"'), 'class="hint"'),
    ("a changed inline style", changed("background-color:yellow", "background-color:green"),
     "background-color:green"),
    ("a changed style sheet", changed("#555555", "#666666"), "style sheet"),
    ("an entity outside Windows-1252", changed("&ndash;", "&rarr;"), "&rarr;"),
    ("an unknown entity", changed("&ndash;", "&strich;"), "&strich;"),
    ("a numeric reference beyond a byte", changed("&bdquo;", "&#8222;"), "&#8222;"),
    ("a link target in other letters", changed('href="#keys"', 'href="#Keys"'), "#Keys"),
]


def main(argv):
    spec = importlib.util.spec_from_file_location("checkmanual", argv[1])
    checker = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(checker)
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        original = os.path.join(folder, "dayloom help.html")
        with open(original, "w", encoding="ascii") as file:
            file.write(ORIGINAL)
        translation = os.path.join(folder, "de.html")
        for name, data, complaint in CASES:
            with open(translation, "wb") as file:
                file.write(data)
            errors, _ = checker.check(original, translation)
            said = "\n".join(errors)
            if complaint is None and errors:
                failures.append(f"{name}: refused:\n{said}")
            elif complaint is not None and complaint not in said:
                failures.append(f"{name}: expected a complaint with {complaint!r}, got:\n{said or '(none)'}")

        # A link both files share is still checked: it must land somewhere.
        with open(original, "w", encoding="ascii") as file:
            file.write(ORIGINAL.replace('href="#keys"', 'href="#nowhere"'))
        with open(translation, "w", encoding="ascii") as file:
            file.write(TRANSLATION.replace('href="#keys"', 'href="#nowhere"'))
        errors, _ = checker.check(original, translation)
        if not any('"#nowhere" leads to no anchor' in error for error in errors):
            failures.append("a shared link to nowhere passed")

        # A missing translation is reported, not a crash.
        errors, _ = checker.check(original, os.path.join(folder, "missing.html"))
        if not any("cannot read" in error for error in errors):
            failures.append("a missing translation passed")

        # The command line: 0 for a fit, 1 with the complaints on stderr otherwise.
        with open(original, "w", encoding="ascii") as file:
            file.write(ORIGINAL)
        with open(translation, "w", encoding="ascii") as file:
            file.write(TRANSLATION)
        if checker.main(["check", original, translation]) != 0:
            failures.append("the command refused a good translation")
        with open(translation, "wb") as file:
            file.write(changed('name="keys"', 'name="tasten"'))
        if checker.main(["check", original, translation]) != 1:
            failures.append("the command passed a broken translation")

    for failure in failures:
        print("FAIL", failure, file=sys.stderr)
    print(f"{len(CASES) + 4 - len(failures)} of {len(CASES) + 4} cases passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
