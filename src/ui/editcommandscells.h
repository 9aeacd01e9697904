#pragma once

#include "editcommands.h"

#include <editing/cellmarkup.h>
#include <pages/pagegrid.h>

namespace dayloom {

// The page's cells as the whole-cell commands and the undo history see them. Cells hidden under a merge and
// heading, check-mark and read-only cells are not theirs to change.
class EditCommands::PageCells final : public CellTexts {
public:
    explicit PageCells(PageGrid &grid) : m_grid(grid) {}

    QString cellText(int column, int row) const override
    {
        return m_grid.contains(column, row) ? m_grid.text(column, row) : QString();
    }
    void setCellText(int column, int row, const QString &text) override
    {
        if (m_grid.contains(column, row))
            m_grid.setText(column, row, text);
    }
    bool isEditable(int column, int row) const override
    {
        return m_grid.contains(column, row) && m_grid.kind(column, row) == CellKind::Editable &&
               !m_grid.isCovered(column, row);
    }

private:
    PageGrid &m_grid;
};

} // namespace dayloom
