#pragma once

#include <editing/formatcommands.h>

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QTextCharFormat;

namespace dayloom {

class CellUndoHistory;
class GridView;
class MainActions;
class Messages;
class RichCellEditor;
class Session;

// The Edit menu and toolbar commands on the plan page. Each acts on the editor open at the moment: the plain
// (one-line) editor, the rich editor of the diary, or, with none open, the grid's selected cells. Owns the
// grid's undo history, which is emptied whenever the page is built or loaded again, so undo never writes one
// page's texts into another page. The date editor takes no formatting.
class EditCommands final : public QObject {
    Q_OBJECT
public:
    EditCommands(GridView &view, Session &session, Messages &messages, QObject *parent = nullptr);
    ~EditCommands() override;

    // Connects the Edit actions to the commands, and the pressed state of Bold, Italic and Underline on the
    // toolbar to the rich editor's selection.
    void connectActions(MainActions &actions);

    // Formatting (tags in the plain editor and whole cells; attributes or literal tags in the rich editor).
    void bold();
    void italic();
    void underline();
    void strikeOut();
    void highlight();
    void growText();
    void insertLink();
    void ApplyTag(const QString &request);

    // Clipboard, delete and undo.
    void cut();
    void copy();
    void paste();
    void deleteCells();
    void selectAll();
    void undo();
    void redo();

    // The options changed: an open rich editor takes up "Show URLs" and "Spell checking" at once.
    void settingsChanged();

    // The folder "Insert image" starts in; the last one a picture came from while the program runs.
    QString lastImageFolder() const { return m_imageFolder; }
    // The open dialog of "Insert image" for rich editors opened from now on (tests script it).
    void setImageFileDialog(std::function<QString(const QString &, const QString &, const QString &)> dialog);

    CellUndoHistory &undoHistory() { return *m_history; }
    // Which editor the commands act on now.
    OpenEditor openEditor() const;
    // The selected block of cells (the current cell when nothing is selected).
    QRect selectedCells() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The rich editor's selection has these attributes now (the toolbar buttons show them pressed).
    void richStyleChanged(bool bold, bool italic, bool underline);

private:
    class PageCells;

    QLineEdit *lineEditor() const;
    RichCellEditor *richEditor() const;
    void editorOpened(QWidget *editor);
    void richFormatChanged(const QTextCharFormat &format);
    void toggleAttribute(int attribute, const QString &tag);
    // Cells changed outside an editor: the page is modified and finance pages count again.
    void cellsChanged();
    void restoreCell(const std::optional<QPoint> &cell);

    GridView &m_view;
    Session &m_session;
    Messages &m_messages;
    std::unique_ptr<PageCells> m_cells;
    std::unique_ptr<PageCells> m_formattable;
    std::unique_ptr<CellUndoHistory> m_history;
    QString m_imageFolder;
    std::function<QString(const QString &, const QString &, const QString &)> m_imageDialog;
};

} // namespace dayloom
