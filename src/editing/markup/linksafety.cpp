#include "linksafety.h"

#include "links.h"

#include <planner/messages.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>

#include <algorithm>

namespace dayloom {

namespace {
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::LinkSafety)
};
} // namespace

QString msgRunProgram()
{
    return Tr::tr("Do you want to run this program?");
}

QString msgOpenOtherLink()
{
    return Tr::tr("Do you want to open this link?");
}

namespace {

// Types the desktop hands to an interpreter or a launcher, even without an
// execute permission (files copied from a stick or a mail often lose it).
bool runsWhenOpened(const QFileInfo &file)
{
    static const QStringList suffixes{
        QStringLiteral("desktop"), QStringLiteral("sh"),  QStringLiteral("bash"),     QStringLiteral("zsh"),
        QStringLiteral("run"),     QStringLiteral("bin"), QStringLiteral("appimage"), QStringLiteral("jar"),
        QStringLiteral("py"),      QStringLiteral("pyw"), QStringLiteral("pl"),       QStringLiteral("rb"),
        QStringLiteral("deb"),     QStringLiteral("rpm"), QStringLiteral("x86_64"),   QStringLiteral("exe"),
        QStringLiteral("com"),     QStringLiteral("bat"), QStringLiteral("cmd"),      QStringLiteral("msi"),
        QStringLiteral("scr"),     QStringLiteral("pif"), QStringLiteral("vbs"),      QStringLiteral("js"),
        QStringLiteral("ps1"),     QStringLiteral("lnk"),
    };
    return suffixes.contains(file.suffix(), Qt::CaseInsensitive);
}

// What the desktop shows rather than runs: documents, pictures, sound and film.
// Decided by the shared MIME database the desktop itself uses, so a script
// named like a text file, or a package, still counts as what it is.
bool isDocumentType(const QMimeType &type)
{
    const QString name = type.name();
    static const QStringList prefixes{
        QStringLiteral("image/"),
        QStringLiteral("audio/"),
        QStringLiteral("video/"),
        QStringLiteral("application/vnd.oasis.opendocument."),
        QStringLiteral("application/vnd.openxmlformats-officedocument."),
    };
    static const QStringList documents{
        QStringLiteral("text/plain"),
        QStringLiteral("text/csv"),
        QStringLiteral("text/markdown"),
        QStringLiteral("text/html"),
        QStringLiteral("text/rtf"),
        QStringLiteral("application/rtf"),
        QStringLiteral("application/pdf"),
        QStringLiteral("application/epub+zip"),
        QStringLiteral("application/msword"),
        QStringLiteral("application/vnd.ms-excel"),
        QStringLiteral("application/vnd.ms-powerpoint"),
        QStringLiteral("application/xhtml+xml"),
        QStringLiteral("application/x-zerosize"),
    };
    return documents.contains(name) ||
           std::any_of(prefixes.begin(), prefixes.end(), [&](const QString &p) { return name.startsWith(p); });
}

bool opensWithoutAsking(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

} // namespace

std::optional<QString> localLinkPath(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!scheme.isEmpty() && scheme != QLatin1String("file"))
        return std::nullopt;
    // "file://localhost/x" names /x; QUrl would make it "//localhost/x", a path that is not there.
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(path);
}

namespace {

// A local file the desktop would run rather than show.
bool isExecutableFile(const QString &path)
{
    // QFileInfo follows symbolic links, so a link to a program counts as the program.
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        return false;
    if (file.isExecutable() || runsWhenOpened(file))
        return true;
    const QFileInfo target(file.canonicalFilePath());
    return runsWhenOpened(target) || !isDocumentType(QMimeDatabase().mimeTypeForFile(target));
}

} // namespace

bool isExecutableLink(const QUrl &url)
{
    const std::optional<QString> path = localLinkPath(url);
    return path && isExecutableFile(*path);
}

bool confirmOpeningLink(const QUrl &url, Messages &messages)
{
    if (opensWithoutAsking(url.scheme().toLower()))
        return true;
    if (const std::optional<QString> path = localLinkPath(url)) {
        if (!isExecutableFile(*path))
            return true;
        return messages.confirm({Tr::tr("Run a program?"), Tr::tr("&Run")}, msgRunProgram(),
                                QDir::toNativeSeparators(*path), DefaultAnswer::No);
    }
    // Another computer's file, or a scheme that hands the address to some program (ssh:, smb:, ...).
    return messages.confirm({Tr::tr("Open the link?"), Tr::tr("&Open")}, msgOpenOtherLink(), url.toDisplayString(),
                            DefaultAnswer::No);
}

bool openLinkTarget(const QString &target, Messages &messages, const UrlOpener &opener)
{
    QUrl url = linkTargetUrl(target);
    if (url.isEmpty() || !confirmOpeningLink(url, messages))
        return false;
    // The desktop opens exactly the file that was checked.
    if (const std::optional<QString> path = localLinkPath(url))
        url = QUrl::fromLocalFile(*path);
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace dayloom
