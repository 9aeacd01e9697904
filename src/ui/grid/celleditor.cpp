/*
 * Makes and reads the page grid's in-place editors. createCellEditor turns an EditorKind into its
 * widget, and cellEditorKind turns a widget back into its kind. cellEditorText and
 * setCellEditorText move text in and out of any of these widgets. NumberCellEditor checks each
 * typed key against its NumberRule before the line edit sees it.
 */
#include "celleditor.h"

#include <QApplication>
#include <QKeyEvent>

namespace dayloom {

PlainCellEditor::PlainCellEditor(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
}

NumberCellEditor::NumberCellEditor(EditorKind kind, QWidget *parent, const QLocale &locale)
    : PlainCellEditor(parent), m_kind(kind), m_rule(NumberRule::forKind(kind, locale))
{
}

void NumberCellEditor::keyPressEvent(QKeyEvent *event)
{
    // Ctrl combinations skip the rule and go straight to the line edit.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        PlainCellEditor::keyPressEvent(event);
        return;
    }
    // What is selected is replaced by the key, so the minus rule looks at the text without it.
    QString rest = text();
    int caret = cursorPosition();
    if (hasSelectedText()) {
        // Example: in "12-5" with "-5" selected, the rule sees rest "12" and caret 2.
        caret = selectionStart();
        rest.remove(caret, selectedText().size());
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    // Printable keys and single control characters below 0x20 are checked. Keys with no text, such
    // as the arrows, pass unchecked.
    if (printable || (typed.size() == 1 && typed.at(0).unicode() < 0x20)) {
        if (const QString why = m_rule.refusal(typed, rest, caret); !why.isEmpty()) {
            QApplication::beep();
            emit keyRefused(why);
            // The refused key is accepted here, so it goes no further.
            event->accept();
            return;
        }
    }
    PlainCellEditor::keyPressEvent(event);
}

QWidget *createCellEditor(EditorKind kind, QWidget *parent)
{
    switch (kind) {
    case EditorKind::None:
        return nullptr;
    case EditorKind::Plain:
        return new PlainCellEditor(parent);
    case EditorKind::Rich:
        return new RichCellEditor(parent);
    case EditorKind::Date:
        return new DateCellEditor(parent);
    case EditorKind::WholeNumber:
    case EditorKind::Amount:
    case EditorKind::SignedAmount:
        return new NumberCellEditor(kind, parent);
    }
    // Reached only for a value outside the listed kinds.
    return nullptr;
}

EditorKind cellEditorKind(const QWidget *editor)
{
    // NumberCellEditor is tested before PlainCellEditor because it derives from it and would
    // otherwise count as Plain.
    if (auto *number = qobject_cast<const NumberCellEditor *>(editor))
        return number->kind();
    if (qobject_cast<const DateCellEditor *>(editor))
        return EditorKind::Date;
    if (qobject_cast<const RichCellEditor *>(editor))
        return EditorKind::Rich;
    if (qobject_cast<const PlainCellEditor *>(editor))
        return EditorKind::Plain;
    return EditorKind::None;
}

QString cellEditorText(const QWidget *editor)
{
    if (auto *rich = qobject_cast<const RichCellEditor *>(editor))
        return rich->cellText();
    // The QLineEdit cast covers the plain, number and date editors alike.
    if (auto *line = qobject_cast<const QLineEdit *>(editor))
        return line->text();
    return {};
}

void setCellEditorText(QWidget *editor, const QString &text)
{
    if (auto *rich = qobject_cast<RichCellEditor *>(editor))
        rich->loadCellText(text);
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
}

} // namespace dayloom
