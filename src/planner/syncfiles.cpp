#include "syncfiles.h"

#include <QRegularExpression>
#include <QStringList>

namespace dayloom {

namespace {

const QString kPlanExtension = QStringLiteral(".txt");

// Each pattern matches the name without its ".txt"; group 1 is the page's
// name, the others are named after what they hold. Names may hold any
// character, so "." matches line breaks too and the whole text must match.
QRegularExpression namePattern(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// "NAME.sync-conflict-20240313-181500-ABCDEFG"
const QRegularExpression &syncthingPattern()
{
    static const QRegularExpression re = namePattern(
        QStringLiteral(R"((.+)\.sync-conflict-(?<date>[0-9]{8})-(?<time>[0-9]{6})-(?<origin>[A-Za-z0-9]+))"));
    return re;
}

// "NAME (conflicted copy 2024-03-13 181500)", newer clients with the user:
// "NAME (conflicted copy ann 2024-03-13 181500)". The client replaces
// parentheses in the user's name, so the tag can be found from the end.
const QRegularExpression &nextcloudPattern()
{
    static const QRegularExpression re = namePattern(QStringLiteral(
        R"((.+) \(conflicted copy (?:(?<origin>[^()]+) )?(?<date>[0-9]{4}-[0-9]{2}-[0-9]{2}) (?<time>[0-9]{6})\))"));
    return re;
}

// "NAME_conflict-20240313-181500", written by clients before Nextcloud 2.5
// (and by ownCloud's); the current clients still recognise it.
const QRegularExpression &oldNextcloudPattern()
{
    static const QRegularExpression re =
        namePattern(QStringLiteral(R"((.+)_conflict-(?<date>[0-9]{8})-(?<time>[0-9]{6}))"));
    return re;
}

// "NAME (Ann's MacBook Pro's conflicted copy 2024-03-13)"; a second one of
// the same day is numbered, after the tag or inside it: "... 2024-03-13) (1)",
// "... 2024-03-13 (1))".
const QRegularExpression &dropboxPattern()
{
    static const QRegularExpression re = namePattern(QStringLiteral(
        R"((.+) \((?<origin>[^()]+)['’]s conflicted copy (?<date>[0-9]{4}-[0-9]{2}-[0-9]{2})(?: \([0-9]+\))?\)(?: \([0-9]+\))?)"));
    return re;
}

struct ToolPattern {
    SyncTool tool;
    const QRegularExpression &(*pattern)();
    QString dateFormat;
};

std::optional<ConflictCopy> matchConflictCopy(const QString &stem, const QString &extension, const ToolPattern &tool)
{
    const QRegularExpressionMatch match = tool.pattern().match(stem);
    if (!match.hasMatch())
        return std::nullopt;
    ConflictCopy copy;
    copy.originalName = match.captured(1) + extension;
    copy.tool = tool.tool;
    copy.date = QDate::fromString(match.captured(u"date"), tool.dateFormat);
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

} // namespace

std::optional<ConflictCopy> parseConflictCopyName(const QString &fileName)
{
    if (!fileName.endsWith(kPlanExtension, Qt::CaseInsensitive))
        return std::nullopt;
    const QString stem = fileName.chopped(kPlanExtension.size());
    const QString extension = fileName.right(kPlanExtension.size());
    static const ToolPattern tools[] = {
        {SyncTool::Syncthing, syncthingPattern, QStringLiteral("yyyyMMdd")},
        {SyncTool::Nextcloud, nextcloudPattern, QStringLiteral("yyyy-MM-dd")},
        {SyncTool::Nextcloud, oldNextcloudPattern, QStringLiteral("yyyyMMdd")},
        {SyncTool::Dropbox, dropboxPattern, QStringLiteral("yyyy-MM-dd")},
    };
    // Every tag ends the name, so the outermost one is found: a copy of a copy
    // gives the name of the copy it was made from.
    for (const ToolPattern &tool : tools) {
        if (auto copy = matchConflictCopy(stem, extension, tool))
            return copy;
    }
    return std::nullopt;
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

bool isSyncTemporaryName(const QString &relativePath)
{
    const auto is = [](const QString &name, const char *text) {
        return name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
    };
    const auto starts = [](const QString &name, const char *text) {
        return name.startsWith(QLatin1String(text), Qt::CaseInsensitive);
    };
    const auto ends = [](const QString &name, const char *text) {
        return name.endsWith(QLatin1String(text), Qt::CaseInsensitive);
    };

    const QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    // Folders of the tools' own: everything in them is theirs.
    for (const QString &part : parts) {
        if (is(part, ".stfolder")         // Syncthing's marker of a synced folder (a file in old versions)
            || is(part, ".stversions")    // Syncthing's old versions of changed and deleted files
            || is(part, ".dropbox.cache") // Dropbox's staging area and recently deleted files
        )
            return true;
    }

    const QString &name = parts.last();
    static const QRegularExpression nextcloudDownload(
        QRegularExpression::anchoredPattern(QStringLiteral(R"(\..+\.~[0-9a-f]+)")),
        QRegularExpression::DotMatchesEverythingOption);
    return (starts(name, ".syncthing.") && ends(name, ".tmp"))    // Syncthing's download in progress
           || (starts(name, "~syncthing~") && ends(name, ".tmp")) // the same, as Syncthing names it on Windows
           || ((starts(name, "._sync_") || starts(name, ".sync_")) &&
               name.contains(QLatin1String(".db"),
                             Qt::CaseInsensitive))     // Nextcloud's journal: "._sync_9f3a.db", "...db-wal"
           || starts(name, ".csync_journal.db")        // the journal of older clients
           || starts(name, ".owncloudsync.log")        // Nextcloud's log of the last runs
           || nextcloudDownload.match(name).hasMatch() // Nextcloud's download in progress: ".NAME.~4fa2c1"
           || ends(name, ".part")     // uploads and downloads in progress (Nextcloud's web client and server, browsers)
           || starts(name, ".~lock.") // LibreOffice's lock next to an open file, synced along: ".~lock.budget.ods#"
           || is(name, ".dropbox");   // Dropbox's marker of its root folder
}

} // namespace dayloom
