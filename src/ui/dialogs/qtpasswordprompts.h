#pragma once

#include <session/sessioninterfaces.h>

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace dayloom {

// The password prompts on dialogs: PasswordDialog, RecoveryKeyDialog, a
// progress dialog and the busy cursor.
class QtPasswordPrompts final : public PasswordPrompts {
public:
    explicit QtPasswordPrompts(QWidget *parent) : m_parent(parent) {}
    ~QtPasswordPrompts() override;

    std::optional<Answer> askPassword(Ask ask, const QString &error) override;
    void showRecoveryKey(const QString &recoveryKey) override;
    void beginProgress(const QString &label) override;
    bool stepProgress(int done, int total) override;
    void endProgress() override;
    void setBusy(bool busy) override;

private:
    QWidget *m_parent;
    QPointer<QProgressDialog> m_progress;
    int m_busy = 0;
};

} // namespace dayloom
