/*
 * Each message or question is appended to the record before any answer is taken, so shown() and
 * texts() keep the order of the calls.
 */
#include "scriptedmessages.h"

namespace dayloom::test {

void ScriptedMessages::ShowInfo(const QString &message, const QString &detail)
{
    m_shown.append({Shown::Info, message, detail});
}

bool ScriptedMessages::AskVerify(const QString &question, const QString &detail)
{
    m_shown.append({Shown::Verify, question, detail});
    // Both a queued mrCancel and an empty queue, which falls back to No, read as false here.
    return nextAnswer(mrNo) == mrYes;
}

int ScriptedMessages::AskVerifyCancel(const QString &question, const QString &detail)
{
    m_shown.append({Shown::VerifyCancel, question, detail});
    return nextAnswer(mrCancel);
}

int ScriptedMessages::askChoice(const QString &, const QString &question, const QString &detail, const QStringList &,
                                int, int cancelButton)
{
    m_shown.append({Shown::Choice, question, detail});
    return nextAnswer(cancelButton);
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const Shown &s : m_shown)
        out << s.message;
    return out;
}

int ScriptedMessages::nextAnswer(int fallback)
{
    if (m_answers.isEmpty()) {
        // A question with no queued answer is counted and gets its own fallback: No, Cancel or the
        // caller's cancel button.
        ++m_unanswered;
        return fallback;
    }
    return m_answers.dequeue();
}

} // namespace dayloom::test
