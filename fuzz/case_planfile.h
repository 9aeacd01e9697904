#pragma once

// A whole plan file's bytes loaded into a page the way the Open command does,
// then saved and loaded again: no typed text may change on the way.
#include "fuzzsupport.h"

#include <pages/pagegrid.h>
#include <pages/planfile.h>
#include <planner/messages.h>
#include <planner/plandates.h>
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
    first.setPlanFolder(folder);
    if (!first.loadplan(path, dateZero()))
        return;
    const QByteArray saved = serializePlan(first.grid(), first.page().currentplan, first.options().dailydiarymenu);

    const QString again = folder + QStringLiteral("/again.txt");
    check(writeAll(again, saved));
    Session second(messages, files);
    second.setPlanFolder(folder);
    check(second.loadplan(again, dateZero()));
    check(second.page().currentplan == first.page().currentplan);
    // Every cell a user can type in comes back as it was, its line breaks as
    // CR LF. (Lines that landed on headings, from a file of another row count,
    // are not stored, and a heading showing the check mark is written as one:
    // those may differ. So may a text holding the line-break marker's own
    // letters, such as "-_CRLF_" before a line break: the format has no escape
    // for it.)
    const auto lines = [](QString text) {
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    };
    const PageGrid &a = first.grid();
    const PageGrid &b = second.grid();
    check(a.columnCount() == b.columnCount() && a.rowCount() == b.rowCount());
    for (int c = 0; c < a.columnCount(); ++c) {
        for (int r = 0; r < a.rowCount(); ++r) {
            const CellKind kind = a.kind(c, r);
            if (kind != CellKind::Heading && kind != CellKind::ReadOnly && !a.isCovered(c, r) &&
                !a.text(c, r).contains(QLatin1String("_CRLF_")))
                check(lines(a.text(c, r)) == lines(b.text(c, r)));
        }
    }
    // From then on saving and loading changes nothing.
    const QByteArray savedAgain = serializePlan(b, second.page().currentplan, second.options().dailydiarymenu);
    check(writeAll(again, savedAgain));
    Session third(messages, files);
    third.setPlanFolder(folder);
    check(third.loadplan(again, dateZero()));
    check(serializePlan(third.grid(), third.page().currentplan, third.options().dailydiarymenu) == savedAgain);
}

} // namespace dayloom::fuzz
