#pragma once

#include <session/sessioninterfaces.h>

#include <QList>
#include <QQueue>
#include <QString>

#include <optional>

namespace dayloom::test {

// Password prompts answered from a queue (an empty queue answers Cancel);
// records what was asked, the errors shown, the recovery keys and the progress.
class ScriptedPasswords final : public PasswordPrompts {
public:
    struct Asked {
        Ask ask;
        QString error;
    };

    void setNextPassword(const QString &password, const QString &newPassword = {})
    {
        m_answers.enqueue(Answer{password, newPassword});
    }
    void setNextCancel() { m_answers.enqueue(std::nullopt); }
    // The progress is cancelled once this many pages are done; -1 never.
    int cancelAfter = -1;

    std::optional<Answer> askPassword(Ask ask, const QString &error) override
    {
        asked.append({ask, error});
        return m_answers.isEmpty() ? std::nullopt : m_answers.dequeue();
    }
    void showRecoveryKey(const QString &recoveryKey) override { recoveryKeys.append(recoveryKey); }
    void beginProgress(const QString &label) override
    {
        progressLabels.append(label);
        ++progressOpen;
    }
    bool stepProgress(int done, int total) override
    {
        lastTotal = total;
        return cancelAfter < 0 || done < cancelAfter;
    }
    void endProgress() override { --progressOpen; }
    void setBusy(bool on) override
    {
        busy += on ? 1 : -1;
        if (on)
            ++busyTimes;
    }

    QStringList errors() const
    {
        QStringList list;
        for (const Asked &a : asked)
            list.append(a.error);
        return list;
    }
    int pendingAnswers() const { return int(m_answers.size()); }

    QList<Asked> asked;
    QStringList recoveryKeys;
    QStringList progressLabels;
    int progressOpen = 0;
    int lastTotal = 0;
    int busy = 0;
    int busyTimes = 0;

private:
    QQueue<std::optional<Answer>> m_answers;
};

} // namespace dayloom::test
