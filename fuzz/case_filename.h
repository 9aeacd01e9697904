#pragma once

// File names from anywhere (a folder listing, the recent-files list, the
// command line) through the name parser.
#include "fuzzsupport.h"

#include <planner/filenaming.h>
#include <planner/messages.h>

namespace dayloom::fuzz {

inline void filenameCase(const QByteArray &bytes)
{
    static TextMessages messages(ignoreMessage);
    // The name lives in a folder that holds nothing, so only the name is read.
    const QString name = QString::fromUtf8(bytes);
    const QString path = scratchFolder() + QStringLiteral("/") + name;

    TExtraFileInfo info;
    ParseFname(path, info, messages);
    ParseFname(name, info, messages);
    GetDateFromFilename(path, messages);

    const QString stripped = StripLabel(path);
    // A name without a label stays as it is.
    check(StripLabel(stripped) == stripped);
    if (info.hasLabel())
        withLabel(stripped, info);

    QString text = name;
    NextWord(text);
}

} // namespace dayloom::fuzz
