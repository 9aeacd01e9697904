#include "linksafety.h"

#include "links.h"

#include <planner/messages.h>

#include <QDesktopServices>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace dayloom {

namespace {

// Types the desktop hands to an interpreter or a launcher, even without an
// execute permission (files copied from a stick or a mail often lose it).
bool runsWhenOpened(const QFileInfo &file)
{
    static const QStringList suffixes{
        QStringLiteral("desktop"), QStringLiteral("sh"),       QStringLiteral("bash"), QStringLiteral("run"),
        QStringLiteral("bin"),     QStringLiteral("appimage"), QStringLiteral("jar"),  QStringLiteral("py"),
        QStringLiteral("pl"),      QStringLiteral("exe"),      QStringLiteral("com"),  QStringLiteral("bat"),
        QStringLiteral("cmd"),     QStringLiteral("msi"),      QStringLiteral("scr"),  QStringLiteral("pif"),
        QStringLiteral("vbs"),     QStringLiteral("js"),       QStringLiteral("ps1"),  QStringLiteral("lnk"),
    };
    return suffixes.contains(file.suffix(), Qt::CaseInsensitive);
}

} // namespace

bool isExecutableLink(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return false;
    // QFileInfo follows symbolic links, so a link to a program counts as the program.
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return false;
    return file.isExecutable() || runsWhenOpened(file);
}

bool confirmOpeningLink(const QUrl &url, Messages &messages)
{
    if (!isExecutableLink(url))
        return true;
    return messages.AskVerifyDefaultNo(msgRunProgram, QDir::toNativeSeparators(url.toLocalFile()));
}

bool openLinkTarget(const QString &target, Messages &messages, const UrlOpener &opener)
{
    const QUrl url = linkTargetUrl(target);
    if (url.isEmpty() || !confirmOpeningLink(url, messages))
        return false;
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace dayloom
