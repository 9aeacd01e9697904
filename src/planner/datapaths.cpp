/*
 * Finds the program's shipped data files and chooses where it writes its own. dataFolders builds
 * an ordered list of existing folders, without duplicates: the program folder, the installed share
 * folder beside it, then the standard generic data locations. findDataFile, findManual and
 * dataFilePath search that list in order, so an earlier folder wins. writableDataFile writes
 * beside the program only when no installed share folder exists and the program folder is
 * writable; otherwise it uses the user's data folder, seeded once from a shipped copy.
 * expandFolder and planFolderFor turn a typed folder into a full path, falling back to the default
 * plan folder.
 */
#include "datapaths.h"

#include "filenaming.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace dayloom {

namespace {

// <program>/../share/dayloom: the layout `cmake --install` and distribution packages make.
QString installedDataFolder(const QString &programFolder)
{
    // cleanPath resolves the "..": a program folder "/usr/bin/" gives "/usr/share/dayloom".
    return QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("../share/") + kDataFolderName));
}

void addFolder(QStringList &folders, const QString &folder)
{
    if (folder.isEmpty())
        return;
    // Cleaned absolute paths are compared, so "/opt/x/" and "/opt/x" count as one folder; a folder
    // that does not exist is never listed.
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (!folders.contains(clean) && QFileInfo(clean).isDir())
        folders << clean;
}

} // namespace

QStringList dataFolders(const QString &programFolder)
{
    QStringList folders;
    addFolder(folders, programFolder);
    addFolder(folders, installedDataFolder(programFolder));
    for (const QString &base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        addFolder(folders, JoinPath(base, kDataFolderName));
    return folders;
}

QString findDataFile(const QString &name, const QString &programFolder)
{
    if (name.isEmpty())
        return {};
    for (const QString &folder : dataFolders(programFolder)) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isFile())
            return file.filePath();
    }
    return {};
}

QString findManual(const QString &language, const QString &programFolder)
{
    const QString english = QString::fromLatin1(kManualFileName);
    QStringList names;
    // Only a plain language code names a folder: a setting never leads elsewhere.
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    // "en" adds no folder because the English manual is the fallback anyway; for "de" the names
    // are "de/dayloom help.html", then "dayloom help.html".
    if (language != QLatin1String("en") && code.match(language).hasMatch())
        names << language + u'/' + english;
    names << english;
    // Folders form the outer loop, so an English manual in an earlier folder beats a translated
    // one in a later folder.
    for (const QString &folder : dataFolders(programFolder)) {
        for (const QString &name : names) {
            const QFileInfo file(QDir(folder).filePath(name));
            if (file.isFile())
                return file.filePath();
        }
    }
    return {};
}

QString dataFilePath(const QString &name, const QString &programFolder)
{
    const QString found = findDataFile(name, programFolder);
    // Without a match the path still names the program folder, with no check that it exists.
    return found.isEmpty() ? QDir::cleanPath(JoinPath(programFolder, name)) : found;
}

QString writableDataFile(const QString &name, const QString &programFolder)
{
    // An existing share folder beside the program means an installed layout, even when the program
    // folder itself is writable.
    const bool installed = QFileInfo(installedDataFolder(programFolder)).isDir();
    const QFileInfo program(programFolder);
    if (!installed && program.isDir() && program.isWritable())
        return QDir::cleanPath(JoinPath(programFolder, name));

    const QString userBase = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString userFolder = QDir::cleanPath(JoinPath(userBase, kDataFolderName));
    // The result of mkpath is not checked; the target path is returned either way.
    QDir().mkpath(userFolder);
    const QString target = QDir(userFolder).filePath(name);
    if (!QFileInfo::exists(target)) {
        // The first run starts from the shipped defaults; later runs keep the user's changes.
        const QString shipped = findDataFile(name, programFolder);
        // The permissions are only changed when the copy succeeded.
        if (!shipped.isEmpty() && QFileInfo(shipped).absoluteFilePath() != QFileInfo(target).absoluteFilePath() &&
            QFile::copy(shipped, target)) {
            // A shipped copy may be read-only; the user's own must not be.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
    }
    return target;
}

QString expandFolder(const QString &typed)
{
    QString folder = typed.trimmed();
    if (folder.isEmpty())
        return {};
    // Only "~" alone or "~/..." is expanded; "~ann/x" stays as typed and so counts as relative.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    // A relative path keeps its separators and any "..": it is neither cleaned nor converted.
    if (QDir::isRelativePath(folder))
        return folder;
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

QString planFolderFor(const Settings &settings)
{
    const QString folder = expandFolder(settings.planFolder);
    // A relative folder would move with the working directory: only a full path counts.
    return folder.isEmpty() || QDir::isRelativePath(folder) ? defaultPlanFolder() : folder;
}

} // namespace dayloom
