#pragma once

// A file of any bytes turned into an export entry the way "Export all" does:
// the reader either refuses it or gives an entry that names the file.
#include "fuzzsupport.h"

#include <export/exportall.h>
#include <planner/messages.h>

#include <QFile>

namespace dayloom::fuzz {

inline void exportplanCase(const QByteArray &bytes)
{
    static TextMessages messages(ignoreMessage);
    const QString path = scratchFolder() + QStringLiteral("/dailydiary 2024-03-13.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return;
    file.close();
    tfileinfo entry;
    entry.fname = path;
    entry.siz = bytes.size();
    entry.lastwritten = QDateTime(QDate(2024, 3, 13), QTime(9, 30));
    if (exportFileToEntry(entry, messages)) {
        check(bytes.startsWith("DL"));
        check(entry.text.contains(path));
    } else {
        check(entry.text.isEmpty());
    }
}

} // namespace dayloom::fuzz
