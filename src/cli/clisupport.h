#pragma once

#include "commands.h"

#include <planner/messages.h>
#include <session/sessioninterfaces.h>

#include <QDate>
#include <optional>

namespace dayloom::cli {

// The program's own messages go to stderr, one per line; questions answer No.
class StderrMessages final : public Messages {
public:
    explicit StderrMessages(QTextStream &err) : m_err(err) {}
    void ShowInfo(const QString &message, const QString &detail = {}) override
    {
        m_err << QString(message).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified() << '\n';
        if (!detail.isEmpty())
            m_err << detail << '\n';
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
