#pragma once

#include "helplinks.h"

#include <QColor>
#include <QString>

class QTextCursor;

namespace dayloom {

// What the renderer needs to know about the view it renders into.
struct HelpRenderSettings {
    QColor linkColour = QColor(0, 0, 255);
    // The folder of the help file, ending in a separator: style sheets, files
    // and pictures named by a relative path are looked for there too.
    QString folderForCSS;
    // The view's size and the pixels its left and right margins take together;
    // rules and pictures sized in percent follow the view's layout, and use
    // these only in a document that is not laid out in a view.
    int ruleMargin = 0;
    int clientWidth = 600;
    int clientHeight = 400;
    // Font of text that no tag changes; the colour stays the view's own.
    QString fontName;
    int fontSize = 12;
};

// Renders the restricted HTML of the help file at the cursor in one forward
// pass, recording links, anchors, contents markers and picture placeholders
// in `links`. A "<" without a later ">" ends the render; what was inserted
// stays. Pictures are embedded as resources of the cursor's document; rules
// and pictures sized in percent are objects of helpobjects.h.
void InputHTML(QTextCursor &cursor, const QString &html, HelpLinkList &links, const HelpRenderSettings &settings);

} // namespace dayloom
