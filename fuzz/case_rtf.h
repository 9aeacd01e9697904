#pragma once

// RTF from the clipboard or a rich cell, read into a document; what the writer
// makes of that document must read back to the same text.
#include "fuzzsupport.h"

#include <editing/rtf/rtf.h>

#include <QTextCursor>
#include <QTextDocument>

namespace dayloom::fuzz {

inline void rtfCase(const QByteArray &bytes)
{
    QTextDocument doc;
    readRtf(bytes, doc);
    const QString written = writeRtf(doc);
    QTextDocument back;
    readRtf(QStringView(written), back);
    check(back.toPlainText() == doc.toPlainText());

    const QString text = QString::fromUtf8(bytes);
    rtfToPlainText(text);
    richCellPlainText(text);
    QTextDocument pasted;
    QTextCursor cursor(&pasted);
    cursor.insertText(QStringLiteral("ab"));
    cursor.setPosition(1);
    insertRtf(cursor, bytes);
}

} // namespace dayloom::fuzz
