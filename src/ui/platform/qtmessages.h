#pragma once

#include <planner/messages.h>

class QWidget;

namespace dayloom {

// The message routines on message boxes: the message as the box's text and the
// detail as its informative text, so the two stay apart.
class QtMessages final : public Messages {
public:
    explicit QtMessages(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void ShowInfo(const QString &message, const QString &detail = {}) override;
    bool AskVerify(const QString &question, const QString &detail = {}) override;
    bool askVerifyDefaultNo(const QString &question, const QString &detail = {}) override;
    int AskVerifyCancel(const QString &question, const QString &detail = {}) override;
    bool confirm(const Wording &wording, const QString &question, const QString &detail = {},
                 DefaultAnswer answer = DefaultAnswer::Yes) override;
    int confirmOrCancel(const Wording &wording, const QString &question, const QString &detail = {}) override;
    int askChoice(const QString &title, const QString &question, const QString &detail, const QStringList &buttons,
                  int defaultButton, int cancelButton) override;

private:
    QWidget *m_parent;
};

} // namespace dayloom
