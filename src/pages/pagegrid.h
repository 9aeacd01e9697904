#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>
#include <initializer_list>

namespace dayloom {

// The check mark of check-mark cells; an empty cell is unchecked.
inline constexpr char16_t kCheckMark = u'\u2713';
inline QString checkMarkText()
{
    return QString(QChar(kCheckMark));
}

// The numbers are the marks the cells have always carried; nothing outside the
// running page depends on them, but they keep logs and debug output familiar.
enum class CellKind : int { Editable = 0, Heading = 23, Check = 24, ReadOnly = 25 };

// "editable", "heading", "check" or "readonly": the kind as exports and the command-line tool name it.
QString cellKindName(CellKind kind);

enum FontStyleFlag { NoStyle = 0x0, Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(FontStyle, FontStyleFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyle)

enum class CellAlignment { Left, Right, Centre };

// Where Tab moves the current cell.
enum class TabDirection { Down, Across };

// Background of heading cells and of some read-only captions.
inline QColor headingColour()
{
    return QColor(217, 235, 245);
}

struct PageCell {
    QString text;
    CellKind kind = CellKind::Editable;
    QColor background; // invalid: the grid's normal background
    QColor fontColour; // invalid: the grid's normal text colour
    FontStyle style;
    CellAlignment alignment = CellAlignment::Left;
    bool wordWrap = false;
    int spanColumns = 1; // on the top-left cell of a merge; 1 x 1 = not merged
    int spanRows = 1;
};

// The one push button a page may carry inside a cell (the savings page's "Draw Graph").
struct CellButton {
    int column = -1;
    int row = -1;
    QString caption;
    QSize size;
    QString hint;
    bool isSet() const { return column >= 0 && row >= 0; }
};

// One plan page as cells, without any widget. Cells are addressed (column, row)
// from 0. Out-of-range reads give an empty editable cell; out-of-range writes
// are ignored.
//
// Views repaint one cell on cellChanged and rebuild everything on pageReset.
// A build brackets its work in beginUpdate()/endUpdate() so the thousands of
// single changes it makes reach views as one reset.
class PageGrid final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxFractions = 8;

    explicit PageGrid(QObject *parent = nullptr);

    // Size. Cells inside the new size keep their contents; merges that no longer fit are dropped.
    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    void setColumnCount(int columns);
    void setRowCount(int rows);
    void setSize(int columns, int rows);
    bool contains(int column, int row) const { return column >= 0 && row >= 0 && column < m_columns && row < m_rows; }

    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);

    // Layouts may set the current cell before the row count, so it is kept as
    // given; a view clamps it to the grid.
    QPoint currentCell() const { return m_current; }
    void setCurrentCell(int column, int row);

    // Column widths: by fractions of the usable width while autowidths is on,
    // by the pixel widths set per column while it is off.
    double widthFraction(int index) const;
    void setWidthFraction(int index, double fraction);
    void setWidthFractions(std::initializer_list<double> fractions);
    bool autoWidths() const { return m_autoWidths; }
    void setAutoWidths(bool on);
    int pixelWidth(int column) const;
    void setPixelWidth(int column, int pixels);
    // Pixel widths of all columns for a grid whose usable width (without a
    // shown vertical scroll bar) is `usableWidth`; rounded half to even.
    QVector<int> columnWidths(int usableWidth) const;

    TabDirection tabDirection() const { return m_tabDirection; }
    void setTabDirection(TabDirection direction);
    bool linkDisplay() const { return m_linkDisplay; }
    void setLinkDisplay(bool on);
    // Word wrap for every cell, on top of the cells' own flags.
    bool wordWrapAll() const { return m_wordWrapAll; }
    void setWordWrapAll(bool on);

    const CellButton &cellButton() const { return m_button; }
    void setCellButton(const CellButton &button);
    void clearCellButton();

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    // Per cell.
    const PageCell &cell(int column, int row) const;
    QString text(int column, int row) const { return cell(column, row).text; }
    // A covered cell passes the text to the top-left cell of its merge.
    void setText(int column, int row, const QString &text);
    CellKind kind(int column, int row) const { return cell(column, row).kind; }
    void setKind(int column, int row, CellKind kind);
    void setBackground(int column, int row, const QColor &colour);
    void setFontColour(int column, int row, const QColor &colour);
    void setFontStyle(int column, int row, FontStyle style);
    void setAlignment(int column, int row, CellAlignment alignment);
    void setWordWrap(int column, int row, bool on);

    // Merges `columns` x `rows` cells from (column, row); covered cells lose
    // their text. Spans are clipped to the grid; 1 x 1 removes the merge.
    void mergeCells(int column, int row, int columns, int rows);
    bool isCovered(int column, int row) const;
    // The top-left cell of the merge holding the cell, or the cell itself.
    QPoint mergeOwner(int column, int row) const;
    QSize span(int column, int row) const;
    bool hasMerges() const;

    // Empties every cell and drops kinds, colours, styles, alignments, wraps,
    // merges, the button, fixed rows, pixel widths and the whole-grid wrap;
    // tab direction down, link display off, autowidths on. Size, current cell
    // and width fractions stay until the next layout sets them.
    void resetPage();

    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_updateDepth > 0; }

    // Keeps a grid in one update for the life of the object.
    class UpdateBlock {
    public:
        explicit UpdateBlock(PageGrid &grid) : m_grid(grid) { m_grid.beginUpdate(); }
        ~UpdateBlock() { m_grid.endUpdate(); }
        UpdateBlock(const UpdateBlock &) = delete;
        UpdateBlock &operator=(const UpdateBlock &) = delete;

    private:
        PageGrid &m_grid;
    };

signals:
    void cellChanged(int column, int row);
    void pageAboutToBeReset();
    void pageReset();
    void currentCellChanged(int column, int row);
    void columnWidthsChanged();
    // Fixed rows, tab direction, link display, whole-grid wrap or the button changed.
    void pageSettingsChanged();
    void modifiedChanged(bool modified);

private:
    int index(int column, int row) const { return column * m_rows + row; }
    PageCell *writable(int column, int row);
    void changed(int column, int row);
    void settingsChanged();
    void resize(int columns, int rows);
    void unmerge(int column, int row);

    int m_columns = 0;
    int m_rows = 0;
    QVector<PageCell> m_cells;
    QVector<int> m_coveredBy; // index of the merge's top-left cell, or -1
    int m_fixedRows = 0;
    QPoint m_current{0, 0};
    std::array<double, kMaxFractions> m_fractions{};
    bool m_autoWidths = true;
    QVector<int> m_pixelWidths;
    TabDirection m_tabDirection = TabDirection::Down;
    bool m_linkDisplay = false;
    bool m_wordWrapAll = false;
    CellButton m_button;
    bool m_modified = false;
    int m_updateDepth = 0;
};

} // namespace dayloom
