#pragma once

#include <planner/messages.h>

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace dayloom::test {

// Records every message and question, and answers questions from a queue.
// An unexpected question (empty queue) is recorded and answered Cancel / No.
class ScriptedMessages final : public Messages {
public:
    struct Shown {
        enum Kind { Info, Verify, VerifyCancel, Choice } kind;
        QString message;
        QString detail;
    };

    void setNextAnswer(int answer) { m_answers.enqueue(answer); }
    void setNextAnswer(bool yes) { m_answers.enqueue(yes ? mrYes : mrNo); }

    void ShowInfo(const QString &message, const QString &detail = {}) override;
    bool AskVerify(const QString &question, const QString &detail = {}) override;
    int AskVerifyCancel(const QString &question, const QString &detail = {}) override;
    // Answered with the next queued number as the button's index.
    int askChoice(const QString &title, const QString &question, const QString &detail, const QStringList &buttons,
                  int defaultButton, int cancelButton) override;

    const QList<Shown> &shown() const { return m_shown; }
    // Just the main texts, in order: handy for QCOMPARE against a list.
    QStringList texts() const;
    int unansweredQuestions() const { return m_unanswered; }
    int pendingAnswers() const { return m_answers.size(); }
    void clear()
    {
        m_shown.clear();
        m_answers.clear();
        m_unanswered = 0;
    }

private:
    int nextAnswer(int fallback);

    QList<Shown> m_shown;
    QQueue<int> m_answers;
    int m_unanswered = 0;
};

} // namespace dayloom::test
