#pragma once

#include "cellmarkup.h"

#include <QLocale>
#include <QRect>
#include <QString>
#include <QUrl>

class QTextCursor;

namespace dayloom {

class Messages;

// What a text names as a link target; the values are those ClassifyLinkTarget has always returned.
enum class LinkKind { Invalid = 0, Web = 1, Email = 2, File = 3 };

// Messages of the Link command.
QString msgNoTextSelected();       // "No text selected."
QString msgSelectionNotLinkable(); // "Selected text is not a valid URL, email address, or file path."
QString msgCellNotLinkable();      // "This is not a valid URL, file on disk, or email address."

// Blanks and control characters removed from both ends (what the Link command calls S).
QString trimLinkText(const QString &text);

// Fewer than 2 characters: Invalid. An e-mail address: Email. An existing file (not a folder, links followed):
// File. No blank and no line break: Web, unless it ends in "." (then Invalid). No scheme or domain check.
LinkKind ClassifyLinkTarget(const QString &text);

// local@domain: the local part not empty, the domain at least 5 characters with two or more after its first
// ".", both of A-Z a-z 0-9 "-" "." "_" only (so a second "@" fails).
bool IsEmailAddress(const QString &text);

// Removes every anchor opening tag: "<", optional blanks, an optional "a", blanks, "href" (any case) up to the
// next ">". An opening tag with no ">" after it stays as it is.
QString RemoveAnchorTags(const QString &text);

// The markup the Link command writes into a cell or the plain editor: <a href="S">S</a>, with "mailto:" before
// the target of an e-mail address. Empty for Invalid.
QString linkMarkup(LinkKind kind, const QString &target);

// What the rich editor gets instead, which detects links itself: "<file:///S>", "<mailto:S>", nothing for a
// web address.
QString richLinkText(LinkKind kind, const QString &target);

// What a click on a link target opens with the desktop's default program: a file as a local file, "mailto:"
// and addresses with a scheme as they are, a bare e-mail address with "mailto:", anything else as a web
// address ("www.x.org" -> "http://www.x.org", as a browser reads it). Empty for an empty target and for
// "CELL://" targets (any letter case), which are never opened this way.
QUrl linkTargetUrl(const QString &target);

// True when the text reads as a time of day in the locale's time format, at least hours and minutes: "9:30",
// "09:30:15", "9:30 PM" in en_US; "9.30" where the locale writes "H.mm".
bool isTimeOfDay(const QString &text, const QLocale &locale = QLocale());

// The Link command in the plain editor: the selection becomes a link (its surrounding blanks dropped) or the
// reason it cannot is shown. Returns true: the page counts as modified even after a message.
bool linkInPlainEditor(TextSelection &edit, Messages &messages);

// The same in the rich editor, writing richLinkText (nothing for a web address).
bool linkInRichEditor(QTextCursor &cursor, Messages &messages);

// The Link command on whole cells, column by column and top to bottom, skipping cells that may not be
// edited. Each cell loses its old link tags and becomes a link to its trimmed text. The command ends at the
// first cell that holds a time of day (left untouched) or no valid target (left without its link tags; a
// single selected cell also shows msgCellNotLinkable). Returns whether the page is modified: true when every
// cell was done, and also when the command ended early after changing cells, so those changes are saved.
bool linkCells(CellTexts &cells, const QRect &selection, Messages &messages, const QLocale &locale = QLocale());

} // namespace dayloom
