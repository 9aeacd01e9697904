#pragma once

// A whole plan file's bytes loaded into a page the way the Open command does,
// then saved and loaded again: the second save must give the same bytes.
#include "fuzzsupport.h"

#include <planner/messages.h>
#include <planner/plandates.h>
#include <session/planfile.h>
#include <session/session.h>
#include <session/sessioninterfaces.h>

#include <QFile>

namespace dayloom::fuzz {

class NoFiles final : public FileChooser {
public:
    QString getSaveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString getOpenFileName(const QString &, const QString &) override { return {}; }
};

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline void planfileCase(const QByteArray &bytes)
{
    static TextMessages messages(ignoreMessage);
    static NoFiles files;
    const QString folder = scratchFolder();
    const QString path = folder + QStringLiteral("/plan.txt");
    if (!writeAll(path, bytes))
        return;

    Session first(messages, files);
    first.plandir = folder;
    if (!first.loadplan(path, dateZero()))
        return;
    const QByteArray saved = serializePlan(first.grid(), first.currentplan, first.dailydiarymenu);

    const QString again = folder + QStringLiteral("/again.txt");
    check(writeAll(again, saved));
    Session second(messages, files);
    second.plandir = folder;
    check(second.loadplan(again, dateZero()));
    check(second.currentplan == first.currentplan);
    check(serializePlan(second.grid(), second.currentplan, second.dailydiarymenu) == saved);
}

} // namespace dayloom::fuzz
