#pragma once

#include "richcelleditor.h"

#include <pages/cellrules.h>

#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

class QCalendarWidget;

namespace dayloom {

// The in-place editors of the page grid, one per EditorKind. Each shows the
// cell's stored text (tags included) and gives back the text to store.

// One line; Enter ends the edit (the delegate sees it).
class PlainCellEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit PlainCellEditor(QWidget *parent = nullptr);
};

// A number cell's editor: the keys its NumberRule takes. A refused key beeps,
// is dropped and says why (keyRefused, for the status line); keys without text
// (arrows, Delete, Home) and Ctrl shortcuts pass.
class NumberCellEditor final : public PlainCellEditor {
    Q_OBJECT
public:
    explicit NumberCellEditor(EditorKind kind, QWidget *parent = nullptr, const QLocale &locale = QLocale());
    EditorKind kind() const { return m_kind; }
    const NumberRule &rule() const { return m_rule; }

signals:
    void keyRefused(const QString &why);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    EditorKind m_kind;
    NumberRule m_rule;
};

// A text box with a drop-down calendar. Any text may be typed; a date picked
// in the calendar is written as the locale's short date with four-digit year.
class DateCellEditor final : public QLineEdit {
    Q_OBJECT
public:
    explicit DateCellEditor(QWidget *parent = nullptr, const QLocale &locale = QLocale());

    void showCalendar();
    QCalendarWidget *calendar() const { return m_calendar; }
    bool isCalendarShown() const;
    // The date the text stands for, invalid when it is none.
    QDate date() const;

    // "M/d/yy" -> "M/d/yyyy": the locale's short date, the year in full.
    static QString shortDateFormat(const QLocale &locale);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pick(const QDate &date);

    QLocale m_locale;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};

// The editor widget for a kind (None gives nullptr).
QWidget *createCellEditor(EditorKind kind, QWidget *parent);
EditorKind cellEditorKind(const QWidget *editor);
// The text an editor holds now, and the text a cell gets into an editor.
QString cellEditorText(const QWidget *editor);
void setCellEditorText(QWidget *editor, const QString &text);

} // namespace dayloom
