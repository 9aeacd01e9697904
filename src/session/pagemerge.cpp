/*
 * Merges the page on show with another saved version of the same page. load reads the other file
 * into m_other and lays out a fresh m_result. It copies this page's text into every uncovered cell
 * and records each editable or check cell whose text differs as a CellDifference. take and takeAll
 * set a difference's choice and write resultText into m_result; every change ends in recalculate,
 * so finance totals follow the chosen cells. differenceAt maps a cell under a merge to its owner
 * before searching, and its indices only mean something after load has run.
 */
#include "pagemerge.h"

#include <editing/rtf/rtf.h>
#include <pages/cellrules.h>
#include <pages/finance.h>
#include <pages/planfile.h>
#include <planner/cp1252.h>

#include <QTextCursor>
#include <QTextDocument>

namespace dayloom {

namespace {

// Cells a person fills: the program's own cells (headings, totals) follow from them.
bool isChoice(const PageGrid &grid, int column, int row)
{
    // A covered cell is never a choice; its text belongs to the cell whose merge covers it.
    if (grid.isCovered(column, row))
        return false;
    const CellKind kind = grid.kind(column, row);
    return kind == CellKind::Editable || kind == CellKind::Check;
}

} // namespace

PageMerge::Status PageMerge::load(const PageGrid &page, tplantype kind, const QDate &date, const QString &otherPath,
                                  const LayoutOptions &options)
{
    m_kind = kind;
    m_dailyDiaryMenu = options.dailyDiaryMenu;
    m_locale = options.locale;
    // Cleared before any read, so a load that fails leaves no differences from an earlier load.
    m_differences.clear();
    if (!readPageFile(otherPath, m_other, date, options))
        return CannotRead;
    // The file is opened a second time only to learn its plan kind; a copy of another kind is
    // refused with OtherKind before any cell is compared.
    PlanFileReader reader;
    if (reader.open(otherPath) != PlanFileReader::Ok)
        return CannotRead;
    if (reader.kind() != kind)
        return OtherKind;

    // The result starts as an empty page laid out with the same kind, date and options, so its
    // cells line up with the page on show.
    layOutFreshPage(m_result, kind, date, options);
    // Painting stays off while every cell is filled; the block ends when load returns.
    PageGrid::UpdateBlock quiet(m_result);
    for (int column = 0; column < m_result.columnCount(); ++column) {
        for (int row = 0; row < m_result.rowCount(); ++row) {
            if (m_result.isCovered(column, row))
                continue;
            const QString mine = page.text(column, row);
            // Every uncovered cell takes this page's text, the program's own cells too, but only
            // choice cells are compared, since headings and totals follow from them.
            m_result.setText(column, row, mine);
            if (isChoice(m_result, column, row) && mine != m_other.text(column, row))
                m_differences.append(CellDifference{QPoint(column, row), mine, m_other.text(column, row)});
        }
    }
    // The copied text is not an edit, so the result starts unmodified before finance totals are
    // brought in line.
    m_result.setModified(false);
    recalculate();
    return Ok;
}

int PageMerge::differenceAt(int column, int row) const
{
    // A click anywhere in a merged area finds the difference stored under the area's owner cell.
    const QPoint owner = m_result.mergeOwner(column, row);
    for (int index = 0; index < m_differences.size(); ++index) {
        if (m_differences[index].cell == owner)
            return index;
    }
    return -1;
}

QString PageMerge::resultText(int index) const
{
    const CellDifference &difference = m_differences.at(index);
    // This and Other return one side unchanged; Both leaves the switch and joins the two texts.
    switch (difference.take) {
    case MergeTake::This:
        return difference.mine;
    case MergeTake::Other:
        return difference.theirs;
    case MergeTake::Both:
        break;
    }
    const QPoint cell = difference.cell;
    // Whether the cell takes rich text depends on the kind, the cell and the daily diary menu
    // option the page was laid out with.
    return joined(difference.mine, difference.theirs, isRichTextCell(m_kind, cell.x(), cell.y(), m_dailyDiaryMenu));
}

void PageMerge::take(int index, MergeTake take)
{
    // An out-of-range index, such as the -1 of differenceAt, changes nothing.
    if (index < 0 || index >= m_differences.size())
        return;
    m_differences[index].take = take;
    const QPoint cell = m_differences[index].cell;
    // The cell is written before recalculate, so totals include the new choice.
    m_result.setText(cell.x(), cell.y(), resultText(index));
    recalculate();
}

void PageMerge::takeAll(MergeTake take)
{
    {
        // The inner scope closes the update block before recalculate, which then runs once for all
        // the cells.
        PageGrid::UpdateBlock quiet(m_result);
        for (int index = 0; index < m_differences.size(); ++index) {
            m_differences[index].take = take;
            const QPoint cell = m_differences[index].cell;
            m_result.setText(cell.x(), cell.y(), resultText(index));
        }
    }
    recalculate();
}

void PageMerge::recalculate()
{
    // Only finance pages have computed cells to refresh; other kinds keep their text as set.
    if (isFinance(m_kind))
        Recalculate(m_result, m_kind, m_locale);
}

QString PageMerge::joined(const QString &mine, const QString &theirs, bool rich)
{
    // An empty side adds nothing, not an empty line.
    if (mine.isEmpty() || theirs.isEmpty())
        return mine.isEmpty() ? theirs : mine;
    // Plain on both sides: the texts join with a CR LF between them, so "Shop" and "Call" give
    // "Shop\r\nCall".
    if (!rich && !isRtf(mine) && !isRtf(theirs))
        return mine + QStringLiteral("\r\n") + theirs;
    // Otherwise both go into one document, this side first and a new block for the other, so their
    // paragraphs stay apart.
    QTextDocument document;
    setDocumentFromCellText(document, mine);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    // The other side's RTF is inserted as CP1252 bytes; plain text is inserted as it stands.
    if (isRtf(theirs))
        insertRtf(cursor, encodeCp1252(theirs));
    else
        cursor.insertText(theirs);
    return cellTextFromDocument(document);
}

} // namespace dayloom
