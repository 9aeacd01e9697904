#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace dayloom {

// Appends the platform's separator unless the text is empty or ends with one.
QString AddSlash(const QString &folder);
// AddSlash(folder) + name: an empty folder gives the bare name.
QString JoinPath(const QString &folder, const QString &name);

// The user's Documents folder; empty when the platform cannot say.
QString DocumentsFolder();
// The folder of the running program, with a trailing separator.
QString ProgramFolder();

// "0" for 0, else the value with thousands separators and exactly `decimals`
// decimals: FormatNumber(1234.5, 2) is "1,234.50" in en_US.
QString FormatNumber(double value, int decimals, const QLocale &locale = QLocale());

// The file name without folder and without its last extension.
QString FileNameOnly(const QString &path);

// At most `limit` characters of a text for a hint or a status line, with "..."
// where it was cut: a cell of megabytes would otherwise freeze the window
// while the hint is laid out.
QString shortForDisplay(const QString &text, qsizetype limit = 400);

// The first `shown` names, one a line, and "... and N more" for the rest: a
// message about hundreds of files names a few and counts the others.
QString firstNamesAndCount(const QStringList &names, qsizetype shown, const QString &lineBreak);

} // namespace dayloom
