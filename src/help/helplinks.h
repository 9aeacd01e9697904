#pragma once

#include <QList>
#include <QString>

namespace dayloom {

// What a recorded item of a rendered help document is.
enum THelpLinkKind : quint8 {
    hlkURL = 0,      // a link target: web or mail address, "#anchor", anything else
    hlkContents = 1, // a contents title
    hlkAnchor = 2,   // a named anchor
    hlkFile = 3,     // "file:///" and a path
    hlkImage = 4,    // the source of a picture that could not be shown
};

struct THelpLinkRec {
    qint32 Start = 0;  // character index where the item begins
    qint32 Length = 0; // characters covered; 0 for a point
    quint8 Kind = hlkURL;
};

struct HelpLink {
    QString text;
    THelpLinkRec rec;
    // A contents title as the list shows it, when the marker gives one
    // (<a name="Contents:Search" title="Suchen"> in a translated manual);
    // `text` stays the title that topics are opened by.
    QString caption;
};

// The link list of a help view, in document order.
using HelpLinkList = QList<HelpLink>;

} // namespace dayloom
