#pragma once

#include "pagelayout.h"

#include <planner/plancatalogue.h>
#include <planner/safewrite.h>

#include <QBuffer>
#include <QByteArray>
#include <QPoint>
#include <QString>

namespace dayloom {

class PageGrid;

// What files carry in place of the check mark: the byte that Windows-1252 shows as "Ü".
inline constexpr char kCheckByte = '\xDC';
inline constexpr char kFileSignature[] = "DL";
inline constexpr char kFileVersion[] = "1.33";
// Line 2 is reserved and ignored by readers; a file written as UTF-8 says so there.
inline constexpr char kUtf8Mark[] = "UTF-8";
// Line breaks inside a cell are stored as this marker, so every cell stays one line.
inline const QString kLineBreakMarker = QStringLiteral("-_CRLF_-");

// The daily diary's notes area, and where its diary area is stored whatever
// the menu option says.
inline constexpr QPoint kNotesCell{0, 30};
inline constexpr QPoint kStoredDiaryCell{4, 16};
// The diary area on the page: under "DIARY" with the menu, else the whole column.
inline QPoint diaryAreaCell(bool dailydiarymenu) { return dailydiarymenu ? QPoint(4, 16) : QPoint(4, 1); }

// True when no cell other than heading, read-only and covered cells holds
// text (blanks trimmed) other than the check mark.
bool IsPageEmpty(const PageGrid &grid);

// The whole file of a page. A page whose text fits Windows-1252 is written in
// it byte for byte; any other page as UTF-8 with "UTF-8" on line 2, so nothing
// typed is lost.
QByteArray serializePlan(const PageGrid &grid, tplantype kind, bool dailydiarymenu);

using PlanWriteResult = WriteStatus;

// Writes through a temporary file that replaces the old one only when every
// byte is written: a failed save leaves the previous file as it was.
inline PlanWriteResult writePlanBytes(const QString &path, const QByteArray &bytes)
{
    return writeFileSafely(path, bytes).status;
}

// Reads a plan file in the order the loader needs: the header, then (once the
// page of the file's kind is built) the sizes and the cells.
class PlanFileReader {
public:
    // Locked: an encrypted page whose folder is not unlocked. Damaged: an
    // encrypted page that fails its authentication (or from another folder).
    enum Status { Ok, CannotOpen, NotPlanFile, BadNumbers, ReadError, Locked, Damaged, NewerEncryption };

    PlanFileReader() = default;
    ~PlanFileReader();
    PlanFileReader(const PlanFileReader &) = delete;
    PlanFileReader &operator=(const PlanFileReader &) = delete;

    // Reads the file (decrypting it in memory when it is encrypted) and lines 1 to 3.
    Status open(const QString &path);
    tplantype kind() const { return m_kind; }
    // Lines 4 to 8: version, two reserved lines, column and row count.
    Status readNumbers();
    bool isOldVersion() const { return m_oldVersion; }
    int rowCount() const { return m_rows; }
    // Puts the cells on the page. Positions follow the file's own row count;
    // lines outside the page are dropped; an empty line keeps the template's text.
    Status readCells(PageGrid &grid);

private:
    bool readLine(QByteArray &line, qint64 maxSize = 0);
    QString decode(const QByteArray &line) const;

    QByteArray m_bytes; // the plain file, wiped when the reader goes
    QBuffer m_file;
    tplantype m_kind = dailydiary;
    bool m_utf8 = false;
    bool m_oldVersion = false;
    int m_rows = 0;
};

// Reads a plan file onto the grid as the program shows it, away from the
// window: laid out for the file's kind and `date`, the file's cells on it,
// finance recomputed. False when the file is not a readable plan file.
bool readPageFile(const QString &path, PageGrid &grid, const QDate &date, const LayoutOptions &options);

} // namespace dayloom
