#pragma once

#include "cellreading.h"
#include "pagegrid.h"

#include <planner/plancatalogue.h>

#include <QAbstractTableModel>
#include <QLocale>
#include <QPointer>

namespace dayloom {

// Item roles beyond Qt's own. Qt::DisplayRole gives the text as drawn (the
// savings column through its money format), Qt::EditRole the stored text,
// Qt::AccessibleTextRole and AccessibleDescriptionRole what a screen reader says.
enum PageRole {
    CellKindRole = Qt::UserRole + 1, // int(CellKind)
    SpanRole,                        // QSize(columns, rows) on a merge's top-left cell, 1 x 1 elsewhere
    CoveredRole,                     // bool: hidden under a merge
    FontStyleRole,                   // int(FontStyle)
    WordWrapRole,                    // bool: the cell's flag, the whole-grid flag and the page's own rules
    EditorRole,                      // int(EditorKind) for editable cells, EditorKind::None otherwise
    BalloonTitleRole,                // QString
    BalloonTextRole,                 // QString
};

// The page grid as a table for Qt views. The page kind decides the rules
// that depend on it (editors, extra word wrap, balloons, display format).
class PageTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PageTableModel(PageGrid *grid, QObject *parent = nullptr);

    PageGrid *grid() const { return m_grid; }
    void setPageKind(tplantype kind, bool dailyDiaryMenu);
    tplantype pageKind() const { return m_kind; }
    // How a cell's stored text reads once its markup is taken out (Qt::AccessibleTextRole).
    void setPlainText(PlainTextFunction plain) { m_plainText = std::move(plain); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Stores the text of an editable cell as the page validates it (the
    // remaining-life column); a change sets the page's modified flag and
    // reports cellEdited, after which finance pages want Recalculate.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QSize span(const QModelIndex &index) const override;

signals:
    void cellEdited(int column, int row);

private:
    void onCellChanged(int column, int row);

    QPointer<PageGrid> m_grid;
    tplantype m_kind = dailydiary;
    bool m_dailyDiaryMenu = false;
    bool m_resetting = false;
    PlainTextFunction m_plainText;
};

} // namespace dayloom
