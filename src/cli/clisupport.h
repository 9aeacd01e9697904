#pragma once

#include "commands.h"

#include <planner/messages.h>
#include <session/sessioninterfaces.h>

#include <QDate>
#include <optional>

namespace dayloom::cli {

// How text from plan files and file names is written out. A terminal takes
// control characters as commands (ESC starts sequences that move the cursor,
// clear the screen or write the clipboard), and a line break inside a name
// would fake a line of output; such characters are written as escapes:
// "\t", "\n", "\r" and "\x1b" for the others below 0x20, DEL and 0x80 to
// 0x9F, "\u202e" for the marks that reorder or break lines.
enum class Escape {
    Line,      // one line of output: every control character escaped
    CellLines, // a cell in a table: its line breaks and tabs kept, the table lays them out
    Field,     // a field of a record (find, list, show --tsv): as Line, and "\\" for a backslash
};
QString escapedText(QStringView text, Escape how);

// The program's own messages go to stderr, one per line; questions answer No.
class StderrMessages final : public Messages {
public:
    explicit StderrMessages(QTextStream &err) : m_err(err) {}
    void ShowInfo(const QString &message, const QString &detail = {}) override
    {
        m_err << escapedText(QString(message).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified(), Escape::Line)
              << '\n';
        if (!detail.isEmpty())
            m_err << escapedText(detail, Escape::Line) << '\n';
    }
    bool AskVerify(const QString &question, const QString &detail = {}) override
    {
        ShowInfo(question, detail);
        return false;
    }
    int AskVerifyCancel(const QString &question, const QString &detail = {}) override
    {
        ShowInfo(question, detail);
        return mrCancel;
    }

private:
    QTextStream &m_err;
};

// No dialogs on the command line.
class NoFileChooser final : public FileChooser {
public:
    QString getSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString getOpenFileName(const QString &, const QString &) override { return {}; }
};

// YYYY-MM-DD or YYYYMMDD; no value for anything else.
std::optional<QDate> parseDateArgument(const QString &text);

} // namespace dayloom::cli
