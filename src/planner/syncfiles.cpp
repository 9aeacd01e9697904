#include "syncfiles.h"

#include "filenaming.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include <span>

namespace dayloom {

namespace {

const QString kPlanExtension = QStringLiteral(".txt");

// Names may hold any character, so "." matches line breaks too and the
// whole text must match ("$" alone would accept a line break after the tag).
QRegularExpression namePattern(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// The tag a tool puts between a page's name and its ".txt". Each pattern
// matches the name without its ".txt": group 1 is the page's name, the named
// groups what the tag tells.
struct ConflictTag {
    SyncTool tool;
    QRegularExpression pattern;
    QString dateFormat;
};

std::span<const ConflictTag> conflictTags()
{
    static const ConflictTag tags[] = {
        // "NAME.sync-conflict-20240313-181500-ABCDEFG"
        {SyncTool::Syncthing,
         namePattern(
             QStringLiteral(R"((.+)\.sync-conflict-(?<date>[0-9]{8})-(?<time>[0-9]{6})-(?<origin>[A-Za-z0-9]+))")),
         QStringLiteral("yyyyMMdd")},
        // "NAME (conflicted copy 2024-03-13 181500)", newer clients with the
        // user: "NAME (conflicted copy ann 2024-03-13 181500)". The client
        // replaces parentheses in the user's name, so the tag is found from the end.
        {SyncTool::Nextcloud,
         namePattern(QStringLiteral(R"((.+) \(conflicted copy (?:(?<origin>[^()]+) )?)"
                                    R"((?<date>[0-9]{4}-[0-9]{2}-[0-9]{2}) (?<time>[0-9]{6})\))")),
         QStringLiteral("yyyy-MM-dd")},
        // "NAME_conflict-20240313-181500", written by clients before Nextcloud
        // 2.5 (and by ownCloud's); the current clients still recognise it.
        {SyncTool::Nextcloud, namePattern(QStringLiteral(R"((.+)_conflict-(?<date>[0-9]{8})-(?<time>[0-9]{6}))")),
         QStringLiteral("yyyyMMdd")},
        // "NAME (Ann's MacBook Pro's conflicted copy 2024-03-13)"; a second one
        // of the same day is numbered, after the tag or inside it:
        // "... 2024-03-13) (1)", "... 2024-03-13 (1))".
        {SyncTool::Dropbox,
         namePattern(QStringLiteral(R"((.+) \((?<origin>[^()]+)['’]s conflicted copy )"
                                    R"((?<date>[0-9]{4}-[0-9]{2}-[0-9]{2})(?: \([0-9]+\))?\)(?: \([0-9]+\))?)")),
         QStringLiteral("yyyy-MM-dd")},
    };
    return tags;
}

std::optional<ConflictCopy> matchConflictTag(const QString &stem, const QString &extension, const ConflictTag &tag)
{
    const QRegularExpressionMatch match = tag.pattern.match(stem);
    if (!match.hasMatch())
        return std::nullopt;
    ConflictCopy copy;
    copy.originalName = match.captured(1) + extension;
    copy.tool = tag.tool;
    copy.date = QDate::fromString(match.captured(u"date"), tag.dateFormat);
    const QString time = match.captured(u"time");
    if (!time.isEmpty())
        copy.time = QTime::fromString(time, QStringLiteral("HHmmss"));
    copy.origin = match.captured(u"origin");
    // "20241332" has the digits but is no date: the name is the user's own.
    if (!copy.date.isValid() || (!time.isEmpty() && !copy.time.isValid()))
        return std::nullopt;
    if (copy.tool == SyncTool::Syncthing && copy.origin == kDayloomConflictDevice)
        copy.tool = SyncTool::Dayloom;
    return copy;
}

bool isName(const QString &name, const char *text)
{
    return name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

bool startsWith(const QString &name, const char *text)
{
    return name.startsWith(QLatin1String(text), Qt::CaseInsensitive);
}

bool endsWith(const QString &name, const char *text)
{
    return name.endsWith(QLatin1String(text), Qt::CaseInsensitive);
}

// Downloads in progress: ".syncthing.NAME.tmp", on Windows "~syncthing~NAME.tmp".
bool isSyncthingWorkFile(const QString &name)
{
    return (startsWith(name, ".syncthing.") || startsWith(name, "~syncthing~")) && endsWith(name, ".tmp");
}

bool isNextcloudWorkFile(const QString &name)
{
    // The client's journal with its database's side files: "._sync_9f3a.db",
    // ".sync_9f3a.db-wal"; older clients kept ".csync_journal.db".
    if ((startsWith(name, "._sync_") || startsWith(name, ".sync_")) &&
        name.contains(QLatin1String(".db"), Qt::CaseInsensitive))
        return true;
    if (startsWith(name, ".csync_journal.db"))
        return true;
    // The log of the last runs: ".owncloudsync.log", ".owncloudsync.log.1".
    if (startsWith(name, ".owncloudsync.log"))
        return true;
    // A download in progress, renamed to NAME when complete: ".NAME.~4fa2c1".
    static const QRegularExpression download(QRegularExpression::anchoredPattern(QStringLiteral(R"(\..+\.~[0-9a-f]+)")),
                                             QRegularExpression::DotMatchesEverythingOption);
    return download.match(name).hasMatch();
}

} // namespace

namespace {

// Whether "conflict" stands in the name, in any case: asked of every name of
// folders of 100,000, where Qt's general case-blind search is slow.
bool mentionsConflict(QStringView name)
{
    static constexpr char16_t kWord[] = u"conflict";
    constexpr qsizetype kLength = 8;
    const char16_t *text = name.utf16();
    for (qsizetype i = 0; i + kLength <= name.size(); ++i) {
        if ((text[i] | 0x20) != u'c')
            continue;
        qsizetype k = 1;
        while (k < kLength && (text[i + k] | 0x20) == kWord[k])
            ++k;
        if (k == kLength)
            return true;
    }
    return false;
}

} // namespace

std::optional<ConflictCopy> parseConflictCopyName(const QString &fileName)
{
    // Every tag says "conflict": folders of thousands of names try the patterns
    // only on the few that do.
    if (!mentionsConflict(fileName) || !fileName.endsWith(kPlanExtension, Qt::CaseInsensitive))
        return std::nullopt;
    const QString stem = fileName.chopped(kPlanExtension.size());
    const QString extension = fileName.right(kPlanExtension.size());
    // Every tag ends the name, so the outermost one is found: a copy of a copy
    // gives the name of the copy it was made from.
    for (const ConflictTag &tag : conflictTags()) {
        if (auto copy = matchConflictTag(stem, extension, tag))
            return copy;
    }
    return std::nullopt;
}

QString pageNameOfCopy(const QString &fileName)
{
    QString page;
    // Each layer is shorter than the one around it, so this ends.
    for (auto copy = parseConflictCopyName(fileName); copy; copy = parseConflictCopyName(page))
        page = copy->originalName;
    return page;
}

QStringList copiesStandingInForPages(const QStringList &pages, const QStringList &copies)
{
    if (copies.isEmpty())
        return {};
    // "folder/name" of a page without its label
    const auto pageKey = [](const QString &path, const QString &name) {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        return path.left(slash + 1) + StripLabel(name);
    };
    QSet<QString> present;
    for (const QString &page : pages)
        present.insert(pageKey(page, page.mid(page.lastIndexOf(QLatin1Char('/')) + 1)));
    const auto when = [](const ConflictCopy &copy) {
        return QDateTime(copy.date, copy.time.isValid() ? copy.time : QTime(0, 0));
    };
    QHash<QString, std::pair<QString, QDateTime>> newest;
    for (const QString &path : copies) {
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        const auto copy = parseConflictCopyName(name);
        const QString page = pageNameOfCopy(name);
        if (!copy || page.isEmpty())
            continue;
        const QString key = pageKey(path, page);
        if (present.contains(key))
            continue;
        const auto found = newest.constFind(key);
        if (found == newest.cend() || when(*copy) > found->second)
            newest.insert(key, {path, when(*copy)});
    }
    QStringList standIns;
    for (const auto &[path, written] : std::as_const(newest))
        standIns.append(path);
    std::sort(standIns.begin(), standIns.end());
    return standIns;
}

bool isConflictCopyName(const QString &fileName)
{
    return parseConflictCopyName(fileName).has_value();
}

QString makeConflictCopyName(const QString &fileName, const QDateTime &when)
{
    const QString tag = QStringLiteral(".sync-conflict-") +
                        when.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-' + kDayloomConflictDevice;
    // The tag goes before the last extension of the name, never into a
    // dotted folder, and a name without one (or only a leading dot) ends with it.
    const qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= nameStart)
        return fileName + tag;
    return fileName.left(dot) + tag + fileName.mid(dot);
}

QStringList conflictCopiesAmong(const QString &fileName, const QStringList &names)
{
    struct Found {
        QDateTime when;
        QString name;
    };
    std::vector<Found> found;
    for (const QString &name : names) {
        const auto copy = parseConflictCopyName(name);
        if (copy && copy->originalName == fileName)
            found.push_back({QDateTime(copy->date, copy->time.isValid() ? copy->time : QTime(0, 0)), name});
    }
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.when != b.when ? a.when < b.when : a.name < b.name; });
    QStringList copies;
    for (const Found &each : found)
        copies << each.name;
    return copies;
}

QStringList conflictCopiesOf(const QString &filePath)
{
    const QFileInfo file(filePath);
    if (file.fileName().isEmpty())
        return {};
    const QDir folder = file.absoluteDir();
    QStringList copies = conflictCopiesAmong(file.fileName(), listFileNames(folder.path()));
    for (QString &copy : copies)
        copy = folder.filePath(copy);
    return copies;
}

bool moveFileToTrash(const QString &path)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The home trash lives in the data folder, which Qt will not make; an
    // account that never ran a desktop program may not have it yet.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
#endif
    return QFile::moveToTrash(path);
}

bool isSyncTemporaryName(const QString &relativePath)
{
    // Folders of the tools' own: everything in them is theirs.
    static const char *const toolFolders[] = {
        ".stfolder",      // Syncthing's marker of a synced folder (a file in old versions)
        ".stversions",    // Syncthing's old versions of changed and deleted files
        ".dropbox.cache", // Dropbox's staging area and recently deleted files
    };
    const QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        for (const char *folder : toolFolders) {
            if (isName(part, folder))
                return true;
        }
    }
    if (parts.isEmpty())
        return false;
    const QString &name = parts.last();
    if (isSyncthingWorkFile(name) || isNextcloudWorkFile(name))
        return true;
    // Uploads and downloads in progress: Nextcloud's web client and server, browsers.
    if (endsWith(name, ".part"))
        return true;
    // LibreOffice's lock beside an open file, synced along with it: ".~lock.budget.ods#".
    if (startsWith(name, ".~lock."))
        return true;
    // Dropbox's marker of its root folder.
    return isName(name, ".dropbox");
}

} // namespace dayloom
