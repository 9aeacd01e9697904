#pragma once

#include "plancatalogue.h"

#include <QDate>
#include <QString>

namespace dayloom {

class Messages;

// The label of an entry, carried in a dated file name as " [icon-name]".
struct TExtraFileInfo {
    int iconindex = -1;  // -1: no icon
    QString specialname; // empty: no name

    bool hasLabel() const { return iconindex != -1 || !specialname.isEmpty(); }
    bool operator==(const TExtraFileInfo &) const = default;
};

inline const QString kPlanFolderName = QStringLiteral("My Plan Files");

// Documents + "My Plan Files".
QString defaultPlanFolder();

// "daily", "weekly", "quarterly" or "yearly"; empty for an undated kind.
QString planSubFolder(tplantype kind);

// The full path of a dated page without label suffix; empty for undated kinds.
//   MakeFname(dir, weeklydiary, 17 Mar 2024) -> dir/weekly/weeklydiary 2024-03-11 Wk11.txt
QString MakeFname(const QString &plandir, tplantype kind, const QDate &date);

// The file holding the page of a plain path, with or without label: the
// folder searched for "dailydiary 2024-03-13*.txt". Empty when none matches.
QString FindEntryFile(const QString &plainPath);

bool EntryExists(const QString &plandir, tplantype kind, const QDate &date);

// " [3-Dentist]" for a label, empty without one.
QString labelSuffix(const TExtraFileInfo &info);

// The path with the label's suffix put directly before the file name's
// extension (the first "." of the file name, never one in the folder part).
QString withLabel(const QString &plainPath, const TExtraFileInfo &info);

// Kind, date and label from a file name alone. Date 0 for a name that is not
// a dated plan file; a date that cannot be read is reported and gives date 0.
//   "dailydiary 2024-03-13 [-Dentist].txt" -> 13 Mar 2024, specialname "Dentist"
QDate ParseFname(const QString &path, TExtraFileInfo &extrainfo, Messages &messages);

// The date of a file, its kind taken from the file's own header.
QDate GetDateFromFilename(const QString &path, Messages &messages);

// The kind named in a plan file's header; kNoPlanKind when the file is missing,
// unreadable or not a plan file.
int ReadPlanKind(const QString &path);

// Trims the text and splits off the part before its first blank as the word;
// the text keeps the trimmed rest. Without a blank the word is empty and the
// text stays whole.
QString NextWord(QString &text);

// Removes a label suffix: ".../dailydiary 2024-03-13 [-Dentist].txt" ->
// ".../dailydiary 2024-03-13.txt". Other names are returned unchanged.
QString StripLabel(const QString &path);

} // namespace dayloom
