/*
 * Declares the FileChooser that uses the platform's dialogs; setParent lets the parent widget be
 * given after construction, for the dialogs opened from then on.
 */
#pragma once

#include <session/sessioninterfaces.h>

class QWidget;

namespace dayloom {

// The save and open dialogs of the platform.
class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    QString getSaveFileName(const QString &folder, const QString &proposedName, const QString &filter) override;
    QString getOpenFileName(const QString &folder, const QString &filter) override;

private:
    // Not owned; null until a parent is given.
    QWidget *m_parent;
};

} // namespace dayloom
