#pragma once
// Takes the addresses the program hands the desktop, so a test sees what would
// have opened and nothing is started: register it with
// QDesktopServices::setUrlHandler(scheme, &catcher, "open").

#include <QList>
#include <QObject>
#include <QUrl>

namespace dayloom::test {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace dayloom::test
