/*
 * Stands in for the file dialogs. Each call records its folder, filter and proposed name, counts
 * itself and takes the next queued name, so one queue serves save and open dialogs in call order.
 */
#pragma once

#include <session/sessioninterfaces.h>

#include <QQueue>
#include <QString>

namespace dayloom::test {

// File dialogs answered from a queue; an empty queue answers "cancelled".
class ScriptedFiles final : public FileChooser {
public:
    void setNextFileName(const QString &name) { m_names.enqueue(name); }

    QString getSaveFileName(const QString &folder, const QString &proposedName, const QString &filter) override
    {
        lastFolder = folder;
        lastProposed = proposedName;
        lastFilter = filter;
        ++saveDialogs;
        // An empty queue gives an empty name, which the caller reads as cancelled.
        return m_names.isEmpty() ? QString() : m_names.dequeue();
    }
    QString getOpenFileName(const QString &folder, const QString &filter) override
    {
        lastFolder = folder;
        lastFilter = filter;
        ++openDialogs;
        return m_names.isEmpty() ? QString() : m_names.dequeue();
    }

    QString lastFolder, lastProposed, lastFilter;
    int saveDialogs = 0;
    int openDialogs = 0;

private:
    QQueue<QString> m_names;
};

} // namespace dayloom::test
