#include "editcommands.h"

#include "celleditor.h"
#include "editcommandscells.h"
#include "gridview.h"
#include "richcelleditor.h"

#include <editing/cellundohistory.h>
#include <planner/helpers.h>
#include <session/session.h>
#include <ui/platform/filedialogs.h>
#include <ui/shell/mainactions.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace dayloom {

namespace {

// Only the toolbar buttons show the pressed state; the menu items carry no check marks.
void showPressed(QAction *action, bool pressed)
{
    for (QObject *user : action->associatedObjects()) {
        if (auto *button = qobject_cast<QToolButton *>(user)) {
            button->setCheckable(true);
            button->setChecked(pressed);
        }
    }
}

} // namespace

EditCommands::EditCommands(GridView &view, Session &session, Messages &messages, QObject *parent)
    : QObject(parent), m_view(view), m_session(session), m_messages(messages),
      m_cells(std::make_unique<PageCells>(session.grid(), PageCells::Clipboard)),
      m_formattable(std::make_unique<PageCells>(session.grid(), PageCells::Formatting)),
      m_history(std::make_unique<CellUndoHistory>(*m_cells))
{
    m_imageFolder = picturesFolder();
    // Steps name cell positions only: a page built or loaded anew makes them meaningless.
    connect(&session.grid(), &PageGrid::pageReset, this, [this] { m_history->clear(); });
    connect(&view, &GridView::cellTextEdited, this,
            [this](int column, int row, const QString &before, const QString &after) {
                if (!m_session.page().building && !m_session.page().loading)
                    m_history->recordEdit(column, row, before, after);
            });
    // Delete clears a whole selection as one step: one Undo brings every cell back.
    connect(&view, &GridView::cellsCleared, this, [this](const QList<CellChange> &changes) {
        if (!m_session.page().building && !m_session.page().loading)
            m_history->record(QStringLiteral("Delete"), changes);
    });
    connect(&view, &GridView::editorOpened, this, &EditCommands::editorOpened);
}

EditCommands::~EditCommands() = default;

void EditCommands::connectActions(MainActions &a)
{
    const auto on = [this](QAction *action, void (EditCommands::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };
    on(a.bold, &EditCommands::bold);
    on(a.italic, &EditCommands::italic);
    on(a.underline, &EditCommands::underline);
    on(a.strikeOut, &EditCommands::strikeOut);
    on(a.highlight, &EditCommands::highlight);
    on(a.growText, &EditCommands::growText);
    on(a.link, &EditCommands::insertLink);
    on(a.deleteCell, &EditCommands::deleteCells);
    on(a.cut, &EditCommands::cut);
    on(a.copy, &EditCommands::copy);
    on(a.paste, &EditCommands::paste);
    on(a.selectAll, &EditCommands::selectAll);
    on(a.undo, &EditCommands::undo);
    on(a.redo, &EditCommands::redo);
    QPointer<QAction> bold = a.buttonFor(a.bold), italic = a.buttonFor(a.italic), underline = a.buttonFor(a.underline);
    connect(this, &EditCommands::richStyleChanged, this, [bold, italic, underline](bool b, bool i, bool u) {
        if (bold)
            showPressed(bold, b);
        if (italic)
            showPressed(italic, i);
        if (underline)
            showPressed(underline, u);
    });
}

void EditCommands::setImageFileDialog(std::function<QString(const QString &, const QString &, const QString &)> dialog)
{
    m_imageDialog = std::move(dialog);
}

QLineEdit *EditCommands::lineEditor() const
{
    return qobject_cast<QLineEdit *>(m_view.openEditor());
}

RichCellEditor *EditCommands::richEditor() const
{
    return qobject_cast<RichCellEditor *>(m_view.openEditor());
}

OpenEditor EditCommands::openEditor() const
{
    switch (m_view.openEditorKind()) {
    case EditorKind::None:
        return OpenEditor::None;
    case EditorKind::Rich:
        return OpenEditor::Rich;
    case EditorKind::Date:
        return OpenEditor::Date;
    case EditorKind::Plain:
    case EditorKind::WholeNumber:
    case EditorKind::Amount:
    case EditorKind::SignedAmount:
        break;
    }
    return OpenEditor::Plain;
}

QRect EditCommands::selectedCells() const
{
    QRect block;
    const PageGrid &grid = m_session.grid();
    if (QItemSelectionModel *selection = m_view.selectionModel()) {
        for (const QModelIndex &index : selection->selectedIndexes()) {
            // A merged cell counts once, as its owner with all it covers; a
            // covered cell of it must not stretch the block past its edge.
            const QPoint owner = grid.mergeOwner(index.column(), index.row());
            const PageCell &cell = grid.cell(owner.x(), owner.y());
            block |= QRect(owner, QSize(std::max(1, cell.spanColumns), std::max(1, cell.spanRows)));
        }
    }
    if (block.isEmpty()) {
        const QPoint current = m_session.grid().currentCell();
        block = QRect(current, QSize(1, 1));
    }
    return block;
}

void EditCommands::editorOpened(QWidget *editor)
{
    editor->installEventFilter(this);
    auto *rich = qobject_cast<RichCellEditor *>(editor);
    if (!rich)
        return;
    rich->setMessages(&m_messages);
    rich->setImageFolder(m_imageFolder);
    if (m_imageDialog)
        rich->setFileDialog(m_imageDialog);
    connect(rich, &RichCellEditor::imageFolderChanged, this, [this](const QString &folder) { m_imageFolder = folder; });
    connect(rich, &QTextEdit::currentCharFormatChanged, this, &EditCommands::richFormatChanged);
}

bool EditCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The editors' own line-editing keys (Ctrl+K, Ctrl+U and the like on this desktop) must not swallow the
    // formatting commands' shortcuts: the override is refused, so the window's actions get the keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        static const QList<int> formatting{Qt::Key_B, Qt::Key_I, Qt::Key_U, Qt::Key_K, Qt::Key_H, Qt::Key_G, Qt::Key_L};
        if (key->modifiers() == Qt::ControlModifier && formatting.contains(key->key())) {
            event->ignore();
            return true;
        }
        // Undo and Redo go to the window's commands too, whichever of their keys is pressed: they undo in the
        // editor while it has typing of its own to undo, and the page's steps after that.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_R)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditCommands::settingsChanged()
{
    if (RichCellEditor *rich = richEditor()) {
        rich->setShowUrls(m_session.options().showurls);
        rich->setSpellChecking(m_session.options().spellchecking);
    }
}

void EditCommands::richFormatChanged(const QTextCharFormat &format)
{
    emit richStyleChanged(hasRichAttribute(format, RichAttribute::Bold),
                          hasRichAttribute(format, RichAttribute::Italic),
                          hasRichAttribute(format, RichAttribute::Underline));
}

void EditCommands::toggleAttribute(int attribute, const QString &tag)
{
    RichCellEditor *rich = richEditor();
    if (!rich) {
        ApplyTag(tag);
        return;
    }
    QTextCursor cursor = rich->textCursor();
    toggleRichAttribute(cursor, RichAttribute(attribute));
    rich->setTextCursor(cursor);
    // The cursor's format may stay the same object while the attribute changed: tell the buttons anyway.
    richFormatChanged(cursor.hasSelection() ? rich->currentCharFormat() : cursor.charFormat());
    rich->setFocus(Qt::OtherFocusReason);
    m_session.grid().setModified(true);
}

void EditCommands::bold()
{
    toggleAttribute(int(RichAttribute::Bold), tagBold);
}
void EditCommands::italic()
{
    toggleAttribute(int(RichAttribute::Italic), tagItalic);
}
void EditCommands::underline()
{
    toggleAttribute(int(RichAttribute::Underline), tagUnderline);
}
void EditCommands::strikeOut()
{
    ApplyTag(tagStrike);
}
void EditCommands::highlight()
{
    ApplyTag(tagHighlight);
}
void EditCommands::growText()
{
    ApplyTag(tagGrow);
}
void EditCommands::insertLink()
{
    ApplyTag(linkRequest);
}

void EditCommands::ApplyTag(const QString &request)
{
    FormattingContext context;
    context.editor = openEditor();
    context.messages = &m_messages;
    context.locale = QLocale();
    bool modified = false;
    switch (context.editor) {
    case OpenEditor::Date:
        return;
    case OpenEditor::Plain: {
        // A message the command shows takes the focus; should the editor be
        // closed meanwhile, there is nothing left to write back into.
        QPointer<QLineEdit> line = lineEditor();
        if (!line)
            return;
        TextSelection edit;
        edit.text = line->text();
        edit.start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        edit.length = line->hasSelectedText() ? line->selectedText().size() : 0;
        context.plainEditor = &edit;
        modified = dayloom::ApplyTag(context, request);
        if (!line)
            break;
        if (edit.text != line->text()) {
            // Replacing through the selection keeps the editor's own undo.
            line->selectAll();
            line->insert(edit.text);
        }
        line->setCursorPosition(int(edit.caret()));
        line->update();
        line->setFocus(Qt::OtherFocusReason);
        break;
    }
    case OpenEditor::Rich: {
        QPointer<RichCellEditor> rich = richEditor();
        if (!rich)
            return;
        QTextCursor cursor = rich->textCursor();
        context.richEditor = &cursor;
        modified = dayloom::ApplyTag(context, request);
        if (!rich)
            break;
        rich->setTextCursor(cursor);
        rich->setFocus(Qt::OtherFocusReason);
        break;
    }
    case OpenEditor::None: {
        if (m_session.page().loading || m_session.page().building)
            return;
        context.cells = m_formattable.get();
        context.selection = selectedCells();
        // Formatting is a step of the undo history like typing: what the cells held before is kept.
        QList<CellChange> changes;
        const QRect &block = context.selection;
        for (int column = block.left(); column <= block.right(); ++column)
            for (int row = block.top(); row <= block.bottom(); ++row)
                changes.append({column, row, m_cells->cellText(column, row), {}});
        modified = dayloom::ApplyTag(context, request);
        for (CellChange &change : changes)
            change.after = m_cells->cellText(change.column, change.row);
        m_history->record(request, changes);
        if (modified)
            cellsChanged();
        return;
    }
    }
    if (modified)
        m_session.grid().setModified(true);
}

} // namespace dayloom
