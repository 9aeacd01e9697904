/*
 * Writes a page grid out as a plan file and reads one back onto a grid. serializePlan walks the
 * cells column by column and picks one encoding for the whole file, Windows-1252 or UTF-8. It then
 * writes eight header lines, one line per cell and a closing NUL line. PlanFileReader keeps the
 * decrypted bytes in memory behind a QBuffer and must be called in order: open, readNumbers,
 * readCells. readPageFile keeps that order and builds the fresh page for the file's kind between
 * open and readNumbers.
 */
#include "planfile.h"

#include "finance.h"
#include "pagegrid.h"

#include <planner/cp1252.h>
#include <planner/regularfile.h>
#include <vault/pagefiles.h>

#include <QFileInfo>

namespace dayloom {

namespace {

const QString kCheckText = checkMarkText();
const QString kCrLf = QStringLiteral("\r\n");

// Header lines are short: a longer one is no plan file, so never read more.
constexpr qint64 kMaxHeaderLine = 1024;

// Text without a line break is returned as it is; otherwise "a\r\nb" becomes "a-_CRLF_-b".
QString encodeLineBreaks(QString text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    // CRLF pairs go first so each pair becomes one marker, not two; lone CR and LF follow.
    text.replace(kCrLf, kLineBreakMarker);
    text.replace(QLatin1Char('\r'), kLineBreakMarker);
    text.replace(QLatin1Char('\n'), kLineBreakMarker);
    return text;
}

// True only for the stored diary cell of a daily diary kept without the menu.
bool isDiaryException(tplantype kind, bool dailydiarymenu, int column, int row)
{
    return kind == dailydiary && !dailydiarymenu && QPoint(column, row) == kStoredDiaryCell;
}

// The text a cell line carries, before encoding; the check mark is handled by the caller.
QString storedText(const PageGrid &grid, tplantype kind, bool dailydiarymenu, int column, int row)
{
    // Headings and read-only cells come from the template, so they are written as empty lines.
    const CellKind cellKind = grid.kind(column, row);
    if (cellKind == CellKind::Heading || cellKind == CellKind::ReadOnly)
        return {};
    if (kind == dailydiary && !dailydiarymenu) {
        // Without the menu the diary area starts at row 1 but is always stored at row 16.
        const QPoint area = diaryAreaCell(false);
        // With the menu off, the on-page diary cell (4, 1) is written empty and its text goes to
        // (4, 16) instead.
        if (QPoint(column, row) == area)
            return {};
        if (isDiaryException(kind, dailydiarymenu, column, row))
            return encodeLineBreaks(grid.text(area.x(), area.y()));
    }
    if (grid.isCovered(column, row))
        return {};
    return encodeLineBreaks(grid.text(column, row));
}

} // namespace

// Returns false at the first cell that counts, so a filled page stops the scan early.
bool IsPageEmpty(const PageGrid &grid)
{
    for (int c = 0; c < grid.columnCount(); ++c) {
        for (int r = 0; r < grid.rowCount(); ++r) {
            const CellKind kind = grid.kind(c, r);
            if (kind == CellKind::Heading || kind == CellKind::ReadOnly || grid.isCovered(c, r))
                continue;
            const QString text = grid.text(c, r).trimmed();
            if (!text.isEmpty() && text != kCheckText)
                return false;
        }
    }
    return true;
}

QByteArray serializePlan(const PageGrid &grid, tplantype kind, bool dailydiarymenu)
{
    const int columns = grid.columnCount();
    const int rows = grid.rowCount();
    QList<QString> lines;
    // Cells are gathered before writing because the file's encoding is known only after every cell
    // is seen.
    lines.reserve(qsizetype(columns) * rows);
    QList<bool> checks;
    checks.reserve(lines.capacity());
    // A lone "Ü" would read back as a check mark from a Windows-1252 file, so
    // such a page goes to UTF-8 as well.
    bool utf8 = false;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // A check mark cell bypasses storedText and is later written as the single kCheckByte
            // in either encoding.
            const bool check = grid.text(c, r) == kCheckText;
            checks.append(check);
            lines.append(check ? QString() : storedText(grid, kind, dailydiarymenu, c, r));
            const QString &line = lines.constLast();
            // One cell outside the code page switches the whole file to UTF-8; the flag is never
            // reset.
            if (!utf8 && !line.isEmpty() && (!fitsCp1252(line) || line == QStringLiteral("\u00DC")))
                utf8 = true;
        }
    }

    QByteArray out;
    const auto put = [&out](QByteArrayView line) {
        out.append(line);
        out.append("\r\n");
    };
    // Header: signature, encoding mark or empty, plan name, version, two reserved empty lines,
    // column count, row count.
    put(kFileSignature);
    put(utf8 ? QByteArrayView(kUtf8Mark) : QByteArrayView());
    put(planName(kind).toLatin1());
    put(kFileVersion);
    put({});
    put({});
    put(QByteArray::number(columns));
    put(QByteArray::number(rows));
    // Cell lines follow in the same column-major order that readCells walks.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (checks[i])
            put(QByteArrayView(&kCheckByte, 1));
        else
            put(utf8 ? lines[i].toUtf8() : encodeCp1252(lines[i]));
    }
    // readCells stops on this one-NUL line only when it is the last line.
    put(QByteArrayView("\0", 1));
    return out;
}

// Returns false only at the end of the buffer. A maxSize of 0 reads the whole line. The LF and
// then the CR are stripped, so CRLF and LF files read alike.
bool PlanFileReader::readLine(QByteArray &line, qint64 maxSize)
{
    if (m_file.atEnd())
        return false;
    line = m_file.readLine(maxSize);
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

QString PlanFileReader::decode(const QByteArray &line) const
{
    return m_utf8 ? QString::fromUtf8(line) : decodeCp1252(line);
}

PlanFileReader::~PlanFileReader()
{
    m_file.close();
    wipe(m_bytes); // the buffer reads this very array

}

PlanFileReader::Status PlanFileReader::open(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return CannotOpen;
    // A folder, a named pipe or a device is no plan file; a pipe would even
    // keep the open waiting for a writer forever.
    if (!info.isFile() || info.size() > kPlanFileLimit)
        return NotPlanFile;
    PageBytes page = readPageBytes(path);
    switch (page.status) {
    case PageRead::Ok:
        break;
    case PageRead::Missing:
    case PageRead::Unreadable:
        return CannotOpen;
    case PageRead::Locked:
        return Locked;
    case PageRead::Damaged:
        return Damaged;
    case PageRead::NewerFormat:
        return NewerEncryption;
    }
    m_bytes = std::move(page.bytes);
    // The QBuffer reads m_bytes in place, so m_bytes must outlive every read through m_file.
    m_file.setBuffer(&m_bytes);
    if (!m_file.open(QIODevice::ReadOnly))
        return CannotOpen;
    QByteArray line;
    // A header line longer than kMaxHeaderLine comes back cut short and so fails the comparison.
    if (!readLine(line, kMaxHeaderLine) || line != kFileSignature)
        return NotPlanFile;
    if (!readLine(line, kMaxHeaderLine))
        return NotPlanFile;
    m_utf8 = line == kUtf8Mark;
    if (!readLine(line, kMaxHeaderLine))
        return NotPlanFile;
    const auto kind = planTypeFromName(QString::fromLatin1(line));
    if (!kind)
        return NotPlanFile;
    m_kind = *kind;
    return Ok;
}

PlanFileReader::Status PlanFileReader::readNumbers()
{
    QByteArray line;
    readLine(line, kMaxHeaderLine);
    // The version always has "." as its separator, whatever the locale says.
    bool ok = false;
    const double version = line.trimmed().toDouble(&ok);
    // "1.33" gives 1.33 and is not old; "1.2" or a line that does not parse counts as old, which
    // changes readCells.
    m_oldVersion = !ok || version < 1.25;
    readLine(line, kMaxHeaderLine);
    readLine(line, kMaxHeaderLine);
    QByteArray columns, rows;
    readLine(columns, kMaxHeaderLine);
    readLine(rows, kMaxHeaderLine);
    bool columnsOk = false, rowsOk = false;
    // The column count is only checked to be a number; positions use the file's row count and the
    // grid's size.
    columns.trimmed().toInt(&columnsOk);
    m_rows = rows.trimmed().toInt(&rowsOk);
    return columnsOk && rowsOk ? Ok : BadNumbers;
}

PlanFileReader::Status PlanFileReader::readCells(PageGrid &grid)
{
    const bool diary = m_kind == dailydiary;
    if (m_oldVersion && !diary)
        return Ok; // old files of other kinds show the empty template
    qint64 column = 0, row = 0;
    QByteArray line;
    while (readLine(line)) {
        if (line.size() == 1 && line[0] == '\0' && m_file.atEnd())
            break;
        // An empty line, or a position off the grid, leaves the template cell alone but still
        // moves the position on.
        if (!line.isEmpty() && column < grid.columnCount() && row < grid.rowCount()) {
            const int c = int(column), r = int(row);
            QString text;
            if (line.size() == 1 && line[0] == kCheckByte) {
                text = checkMarkText();
            } else {
                text = decode(line);
                text.replace(kLineBreakMarker, kCrLf);
            }
            // In old files, notes lines from kNotesCell down are each appended to the notes cell
            // with a CRLF after them.
            if (m_oldVersion && c == kNotesCell.x() && r >= kNotesCell.y()) {
                grid.setText(c, kNotesCell.y(), grid.text(kNotesCell.x(), kNotesCell.y()) + text + kCrLf);
            } else if (m_oldVersion && c == kStoredDiaryCell.x() && r >= kStoredDiaryCell.y()) {
                // Old diary lines are appended, after a CRLF, to the text of the stored diary
                // cell's merge owner.
                const QPoint cell = grid.mergeOwner(c, kStoredDiaryCell.y());
                grid.setText(c, kStoredDiaryCell.y(), grid.text(cell.x(), cell.y()) + kCrLf + text);
            } else {
                grid.setText(c, r, text);
            }
        }
        // With m_rows = 3, lines fill (0,0), (0,1), (0,2), then (1,0).
        if (row < qint64(m_rows) - 1) {
            ++row;
        } else {
            row = 0;
            ++column;
        }
    }
    return Ok;
}

bool readPageFile(const QString &path, PageGrid &grid, const QDate &date, const LayoutOptions &options)
{
    PlanFileReader reader;
    if (reader.open(path) != PlanFileReader::Ok)
        return false;
    // The template must be laid out before readCells, because an empty line keeps the template's
    // text.
    layOutFreshPage(grid, reader.kind(), date, options);
    if (reader.readNumbers() != PlanFileReader::Ok)
        return false;
    {
        // Scoped so the block ends on every return, including a failed readCells, and before
        // Recalculate runs.
        PageGrid::UpdateBlock quiet(grid);
        if (reader.readCells(grid) != PlanFileReader::Ok)
            return false;
    }
    if (isFinance(reader.kind()))
        Recalculate(grid, reader.kind(), options.locale);
    return true;
}

} // namespace dayloom
