#pragma once

#include "editcommands.h"

#include <editing/markup/cellmarkup.h>
#include <editing/rtf/rtf.h>
#include <pages/pagegrid.h>

namespace dayloom {

// The page's cells as the whole-cell commands and the undo history see them. Cells hidden under a merge and
// heading, check-mark and read-only cells are not theirs to change. For tags and links a cell holding RTF is
// not either: a tag around it would turn the diary's formatted notes into raw RTF text.
class EditCommands::PageCells final : public CellTexts {
public:
    enum Use { Clipboard, Formatting };
    PageCells(PageGrid &grid, Use use) : m_grid(grid), m_use(use) {}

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
               !m_grid.isCovered(column, row) && (m_use == Clipboard || !isRtf(m_grid.text(column, row)));
    }

private:
    PageGrid &m_grid;
    Use m_use;
};

} // namespace dayloom
