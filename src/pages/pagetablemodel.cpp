/*
 * Adapts a PageGrid to Qt's table model, with model rows as grid rows and model columns as grid
 * columns, so every grid call swaps the index's row and column into (column, row). The grid's
 * update bracket becomes a model reset, single cell changes become dataChanged for one index, and
 * settings changes repaint the whole table. Roles beyond the text come from the cell itself or
 * from page rules that take the page kind and the daily-diary menu flag, so changing either one
 * resets the model.
 */
#include "pagetablemodel.h"

#include "cellrules.h"
#include "finance.h"

#include <QBrush>
#include <QFont>

namespace dayloom {

PageTableModel::PageTableModel(PageGrid *grid, QObject *parent) : QAbstractTableModel(parent), m_grid(grid)
{
    Q_ASSERT(grid);
    connect(grid, &PageGrid::pageAboutToBeReset, this, [this] {
        // While the grid is in an update, rowCount and columnCount report 0. A view that asks in
        // the middle of a build sees an empty table instead of a half-built page.
        m_resetting = true;
        beginResetModel();
    });
    connect(grid, &PageGrid::pageReset, this, [this] {
        // Views ask for the new size while the reset ends, so the page must show by then.
        m_resetting = false;
        endResetModel();
    });
    connect(grid, &PageGrid::cellChanged, this, &PageTableModel::onCellChanged);
    connect(grid, &PageGrid::pageSettingsChanged, this, [this] {
        // The whole-grid wrap changes how every cell is drawn.
        if (rowCount() > 0 && columnCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    });
}

void PageTableModel::setPageKind(tplantype kind, bool dailyDiaryMenu)
{
    // An unchanged kind and menu flag return early, so no needless reset reaches views.
    if (kind == m_kind && dailyDiaryMenu == m_dailyDiaryMenu) {
        return;
    }
    beginResetModel();
    m_kind = kind;
    m_dailyDiaryMenu = dailyDiaryMenu;
    endResetModel();
}

int PageTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_grid || m_resetting ? 0 : m_grid->rowCount();
}

int PageTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_grid || m_resetting ? 0 : m_grid->columnCount();
}

QVariant PageTableModel::data(const QModelIndex &index, int role) const
{
    // Indexes that are invalid or belong to another model get no data.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int column = index.column();
    const int row = index.row();
    const PageCell &cell = m_grid->cell(column, row);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(m_kind, column, row, cell.text);
    case Qt::EditRole:
        return cell.text;
    case Qt::BackgroundRole:
        return cell.background.isValid() ? QVariant(QBrush(cell.background)) : QVariant();
    case Qt::ForegroundRole:
        return cell.fontColour.isValid() ? QVariant(QBrush(cell.fontColour)) : QVariant();
    case Qt::FontRole: {
        // A cell with no style flags returns no font, which leaves the view's own font in place.
        if (!cell.style) {
            return {};
        }
        QFont font;
        font.setBold(cell.style.testFlag(Bold));
        font.setItalic(cell.style.testFlag(Italic));
        font.setUnderline(cell.style.testFlag(Underline));
        font.setStrikeOut(cell.style.testFlag(StrikeOut));
        return font;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            drawnAlignment(cell, cellWordWrap(*m_grid, m_kind, column, row, m_dailyDiaryMenu)).toInt());
    case Qt::ToolTipRole: {
        const QString hint = cellHint(m_kind, column, row, QString());
        // An empty hint returns an invalid variant, so no tooltip shows.
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    case Qt::AccessibleTextRole:
        return cellReading(*m_grid, column, row, m_plainText);
    case Qt::AccessibleDescriptionRole:
        return cellReadingDescription(*m_grid, column, row);
    case CellKindRole:
        return int(cell.kind);
    case SpanRole:
        return QSize(cell.spanColumns, cell.spanRows);
    case CoveredRole:
        return m_grid->isCovered(column, row);
    case FontStyleRole:
        return int(cell.style.toInt());
    case WordWrapRole:
        return cellWordWrap(*m_grid, m_kind, column, row, m_dailyDiaryMenu);
    case EditorRole:
        return int(editorFor(*m_grid, m_kind, column, row, m_dailyDiaryMenu));
    case BalloonTitleRole:
        return cellBalloon(m_kind, column, row).title;
    case BalloonTextRole:
        return cellBalloon(m_kind, column, row).text;
    default:
        return {};
    }
}

bool PageTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only edits of the edit role on cells that canEditCell allows are accepted; anything else
    // returns false and changes nothing.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !canEditCell(*m_grid, index.column(), index.row())) {
        return false;
    }
    // The text is validated first and compared with the stored text afterwards. An edit that
    // validation turns back into the current text leaves the modified flag alone, yet cellEdited
    // is still emitted for every accepted edit.
    const QString text = validatedCellText(m_kind, index.column(), index.row(), value.toString());
    if (text != m_grid->text(index.column(), index.row())) {
        m_grid->setText(index.column(), index.row(), text);
        m_grid->setModified(true);
    }
    emit cellEdited(index.column(), index.row());
    return true;
}

Qt::ItemFlags PageTableModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (canEditCell(*m_grid, index.column(), index.row())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QSize PageTableModel::span(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        // Invalid indexes span a single cell.
        return QSize(1, 1);
    }
    return m_grid->span(index.column(), index.row());
}

void PageTableModel::onCellChanged(int column, int row)
{
    // The grid reports (column, row), while index takes (row, column). A cell outside the current
    // size, or any cell during a reset, gives an invalid index and is skipped.
    const QModelIndex changed = index(row, column);
    if (changed.isValid()) {
        emit dataChanged(changed, changed);
    }
}

} // namespace dayloom
