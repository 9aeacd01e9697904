#pragma once

// The help file's HTML rendered into a document. Files it names are looked up
// in an empty folder, so only the markup itself is exercised.
#include "fuzzsupport.h"

#include <help/htmlrenderer.h>

#include <QTextCursor>
#include <QTextDocument>

namespace dayloom::fuzz {

inline void htmlrenderCase(const QByteArray &bytes)
{
    const QString html = QString::fromUtf8(bytes);
    HelpRenderSettings settings;
    settings.folderForCSS = scratchFolder() + QStringLiteral("/");
    QTextDocument doc;
    QTextCursor cursor(&doc);
    HelpLinkList links;
    InputHTML(cursor, html, links, settings);
}

} // namespace dayloom::fuzz
