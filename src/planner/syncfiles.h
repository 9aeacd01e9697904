#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace dayloom {

// Names that sync tools (Syncthing, Nextcloud, Dropbox) put into a plan folder
// they keep in step between computers.
//
// When a page was changed on two computers before they met, the tool keeps
// both: the winner under the page's own name, the other as a conflict copy
// next to it:
//   Syncthing  "dailydiary 2024-03-13.sync-conflict-20240313-181500-ABCDEFG.txt"
//   Nextcloud  "dailydiary 2024-03-13 (conflicted copy 2024-03-13 181500).txt"
//              "dailydiary 2024-03-13 (conflicted copy ann 2024-03-13 181500).txt"
//   Dropbox    "dailydiary 2024-03-13 (Ann's MacBook Pro's conflicted copy 2024-03-13).txt"
// All of them belong to "dailydiary 2024-03-13.txt". Dayloom, when it finds
// the file changed under an open page, keeps its own text in the Syncthing
// form with the device "DAYLOOM", so one reader handles every copy.
//
// While a tool writes a file it works in a temporary one
// (".syncthing.dailydiary 2024-03-13.txt.tmp") and renames it when done;
// such files, and the tools' own bookkeeping, are no pages.

enum class SyncTool { Syncthing, Nextcloud, Dropbox, Dayloom };

struct ConflictCopy {
    QString originalName; // the name of the page the copy belongs to, extension kept as written
    SyncTool tool = SyncTool::Syncthing;
    QDate date;
    QTime time;     // invalid where the tool writes the date only (Dropbox)
    QString origin; // the device (Syncthing), user (Nextcloud) or person/computer (Dropbox); may be empty

    bool operator==(const ConflictCopy &) const = default;
};

// The device Dayloom writes into its own conflict copies' names. It reads as
// a Syncthing short device ID, which are drawn at random from 32^7 values, so
// a real device of that name is not to be expected.
inline const QString kDayloomConflictDevice = QStringLiteral("DAYLOOM");

// What a file name (no folder) says when it is a conflict copy of a plan
// file ("*.txt" in any case); nothing for any other name.
//   "a.b.sync-conflict-20240313-181500-ABCDEFG.txt" -> "a.b.txt", Syncthing, 13 Mar 2024 18:15:00, "ABCDEFG"
// A copy of a copy names the copy it was made from (one layer is peeled).
std::optional<ConflictCopy> parseConflictCopyName(const QString &fileName);

// The name of the page a conflict copy belongs to, every layer peeled (a
// copy of a copy belongs to the page too); empty for a name that is no copy.
//   "a.sync-conflict-20240313-181500-X.sync-conflict-20240314-090000-Y.txt" -> "a.txt"
QString pageNameOfCopy(const QString &fileName);

// The conflict copies among `copies` that stand in for a page found nowhere
// among `pages` (its file deleted, or renamed with the copies left behind):
// the newest copy of each such page, so that its text is still exported.
// Paths in and out; a page and its copies are matched by folder and by the
// page's name without its label.
//   pages {"d/a [-x].txt"}, copies {"d/a.sync-conflict-...-A.txt", "d/b.sync-conflict-...-A.txt"}
//     -> {"d/b.sync-conflict-...-A.txt"}
QStringList copiesStandingInForPages(const QStringList &pages, const QStringList &copies);

// Whether the name is a conflict copy's (parseConflictCopyName gives something).
bool isConflictCopyName(const QString &fileName);

// The name under which Dayloom keeps its own conflict copy of a file, `when`
// written in local time as Syncthing does. Takes a name or a path; only the
// file name changes, before its last extension:
//   "daily/dailydiary 2024-03-13.txt", 13 Dec 2026 18:15
//     -> "daily/dailydiary 2024-03-13.sync-conflict-20261213-181500-DAYLOOM.txt"
QString makeConflictCopyName(const QString &fileName, const QDateTime &when);

// The conflict copies of the file named `fileName` among the names of its
// folder, oldest first (by the time in their names, then by name).
QStringList conflictCopiesAmong(const QString &fileName, const QStringList &names);

// The conflict copies of a file that lie beside it, as paths, oldest first.
// Lists the file's folder.
QStringList conflictCopiesOf(const QString &filePath);

// Moves a file to the desktop's trash, from where the person can still take
// it back. False when the system has no trash for it.
bool moveFileToTrash(const QString &path);

// True for files and folders that sync tools make for their own work, which
// Dayloom never lists, reads or exports. Takes a path relative to the plan
// folder with '/' separators, or a bare name; anything under such a folder
// counts too:
//   ".stversions/daily/dailydiary 2024-03-13~20240313-181500.txt" -> true
bool isSyncTemporaryName(const QString &relativePath);

} // namespace dayloom
