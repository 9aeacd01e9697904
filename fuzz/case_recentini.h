/*
 * Reads any bytes as a "Recent Files" ini section, then writes two values into that section and
 * reads them back. The lookups use lower-case keys, so the values written as "File1" and "Count"
 * must come back under "file1" and "count".
 */
#pragma once

// "recent files.ini" as any bytes: read, and edited without losing what the
// edit sets.
#include "fuzzsupport.h"

#include <planner/recentfilesini.h>

namespace dayloom::fuzz {

inline void recentiniCase(const QByteArray &bytes)
{
    const QByteArray content = bytes;
    // This first read only has to end without a crash; its result is dropped.
    readIniSection(content, QStringLiteral("Recent Files"));
    const QList<QPair<QString, QString>> values{{QStringLiteral("File1"), QStringLiteral("/home/a/plan one.txt")},
                                                {QStringLiteral("Count"), QStringLiteral("1")}};
    const QByteArray edited = writeIniValues(content, QStringLiteral("Recent Files"), values);
    const QHash<QString, QString> read = readIniSection(edited, QStringLiteral("Recent Files"));
    check(read.value(QStringLiteral("file1")) == values[0].second);
    check(read.value(QStringLiteral("count")) == values[1].second);
}

} // namespace dayloom::fuzz
