#!/usr/bin/python3
"""Checks a translated manual against the English one.

    scripts/check-manual-translation.py "resources/help/dayloom help.html" "resources/help/de/dayloom help.html"

The program finds its topics by anchor name and the manual's links by target, so a translation must keep
every anchor, id, link target, class and style of the original, in the same order, and the same blocks
(headings, paragraphs, list items, preformatted text). Only the text between the tags is translated.

Both files must also read as the help window reads them: UTF-8 only when they start with a byte-order mark,
Windows-1252 otherwise, so a file without the mark must be plain ASCII (letters such as umlauts written as
&auml;). An entity decodes to one Windows-1252 character, so it must name one that code page has.

Prints what differs and exits 1; prints a summary and exits 0 when the translation fits.
"""

import html.entities
import html.parser
import sys

BOM = b"\xef\xbb\xbf"

# Blocks whose order the translation keeps; inline markup (b, i, span...) may move with the words.
BLOCK_TAGS = {
    "html", "head", "title", "body", "style", "h1", "h2", "h3", "h4", "h5", "h6", "p", "ul", "ol", "li", "pre",
    "hr", "table", "tr", "td", "th", "img", "div",
}
# Attributes the program or the style sheet acts on.
KEPT_ATTRIBUTES = ("name", "id", "href", "class", "style", "align", "src", "size", "color")


def decode(path, data, errors):
    """The text as the help window reads it; reports bytes it would misread."""
    if data.startswith(BOM):
        try:
            return data[len(BOM):].decode("utf-8")
        except UnicodeDecodeError as error:
            errors.append(f"{path}: starts with a UTF-8 byte-order mark but is not UTF-8 ({error})")
            return data[len(BOM):].decode("utf-8", "replace")
    for number, line in enumerate(data.split(b"\n"), 1):
        if any(byte >= 0x80 for byte in line):
            errors.append(f"{path}:{number}: a non-ASCII byte in a file without a UTF-8 byte-order mark: the help "
                          "window reads such a file as Windows-1252; write the letter as an entity (&auml;)")
    return data.decode("cp1252", "replace")


def entityFits(name):
    if name == "apos":
        return True
    codepoint = html.entities.name2codepoint.get(name)
    if codepoint is None:
        return False
    try:
        chr(codepoint).encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


class Outline(html.parser.HTMLParser):
    """The parts of a manual a translation keeps: blocks, kept attributes, the style sheet, the entities."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.blocks = []      # (tag, line)
        self.attributes = []  # (tag, attribute, value, line)
        self.anchors = []     # anchor names, where links land
        self.links = []       # (target, line)
        self.entities = []    # (name, line)
        self.numbers = []     # (number text, line)
        self.styles = []
        self.inStyle = False

    def handle_starttag(self, tag, attrs):
        self.element(tag, attrs)

    def handle_startendtag(self, tag, attrs):
        self.element(tag, attrs)

    def element(self, tag, attrs):
        line = self.getpos()[0]
        if tag in BLOCK_TAGS:
            self.blocks.append((tag, line))
        for name, value in attrs:
            if name in KEPT_ATTRIBUTES:
                self.attributes.append((tag, name, value or "", line))
            if tag == "a" and name == "name" and value:
                self.anchors.append(value)
            if tag == "a" and name == "href" and value:
                self.links.append((value, line))
        self.inStyle = tag == "style"

    def handle_endtag(self, tag):
        if tag == "style":
            self.inStyle = False

    def handle_data(self, data):
        if self.inStyle:
            self.styles.append(data)

    def handle_entityref(self, name):
        self.entities.append((name, self.getpos()[0]))

    def handle_charref(self, name):
        self.numbers.append((name, self.getpos()[0]))


def outline(path, errors):
    try:
        with open(path, "rb") as file:
            data = file.read()
    except OSError as error:
        errors.append(f"{path}: cannot read it ({error.strerror})")
        return None
    parser = Outline()
    parser.feed(decode(path, data, errors))
    parser.close()
    for name, line in parser.entities:
        if not entityFits(name):
            errors.append(f"{path}:{line}: &{name}; is no entity the help window can show (it shows Windows-1252 "
                          "characters only)")
    for number, line in parser.numbers:
        value = int(number[1:], 16) if number[:1] in ("x", "X") else int(number) if number.isdigit() else -1
        if not 0 <= value <= 255:
            errors.append(f"{path}:{line}: &#{number}; is read as one byte of Windows-1252: use a named entity")
    return parser


def compareLists(what, original, translation, originalPath, translationPath, errors, show):
    """Reports the first place where two sequences part."""
    for index, (left, right) in enumerate(zip(original, translation)):
        if left[:-1] != right[:-1]:
            errors.append(f"{translationPath}:{right[-1]}: {what} {show(right)}, but {originalPath}:{left[-1]} has "
                          f"{show(left)} there")
            return
    if len(original) != len(translation):
        longer, path, extra = ((original, originalPath, "lacks")
                               if len(original) > len(translation) else (translation, translationPath, "adds"))
        item = longer[min(len(original), len(translation))]
        errors.append(f"{translationPath}: {extra} {what} {show(item)} ({path}:{item[-1]}); the original has "
                      f"{len(original)}, the translation {len(translation)}")


def landsSomewhere(target, anchors):
    # As the help window follows a link: letter case aside, to an anchor's name or a contents marker's title.
    wanted = target[1:].casefold()
    for anchor in anchors:
        landing = anchor[len("Contents:"):] if anchor.startswith("Contents:") else anchor
        if landing.casefold() == wanted:
            return True
    return False


def check(originalPath, translationPath):
    errors = []
    original = outline(originalPath, errors)
    translation = outline(translationPath, errors)
    if original is None or translation is None:
        return errors, None
    compareLists("the block", original.blocks, translation.blocks, originalPath, translationPath, errors,
                 lambda item: f"<{item[0]}>")
    compareLists("the attribute", original.attributes, translation.attributes, originalPath, translationPath,
                 errors, lambda item: f'<{item[0]} {item[1]}="{item[2]}">')
    if "".join(original.styles).split() != "".join(translation.styles).split():
        errors.append(f"{translationPath}: the style sheet differs from the original's")
    for target, line in translation.links:
        if target.startswith("#") and not landsSomewhere(target, translation.anchors):
            errors.append(f'{translationPath}:{line}: the link "{target}" leads to no anchor')
    summary = (f"{len(translation.anchors)} anchors, {len(translation.links)} links, {len(translation.blocks)} "
               "blocks as in the original")
    return errors, summary


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    errors, summary = check(argv[1], argv[2])
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        return 1
    print(f"{argv[2]}: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
