/*
 * Decides whether an export may write at a chosen path, and moves a finished folder export into
 * place. checkExportTarget sorts the path into New, Empty, Earlier or Refused. It knows an earlier
 * folder export by its marker file, which lists the names that export wrote, and an earlier file
 * export by a signature callback run on the file's first bytes. placeExportFolder acts on that
 * verdict: it moves the work folder in, and sets an earlier export aside to be cleared by
 * removeExportFolder. writeFailureText reads errno, so it must run straight after the call that
 * failed.
 */
#include "exporttarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>

namespace dayloom {

namespace {

// Gives the helpers below tr() under the ExportTarget context, so their messages are translated.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::ExportTarget)
};

QString msgLink()
{
    return Tr::tr("That is a link; an export does not write through links. Choose a new file or folder.");
}
QString msgPlanFolder()
{
    return Tr::tr("That is the plan folder or a folder that holds it. Choose another place for the export.");
}
QString msgFolderForFile()
{
    return Tr::tr("That is a folder; this export writes one file. Choose a file name.");
}
QString msgFileForFolder()
{
    return Tr::tr("That is a file; this export writes a folder. Choose a new or empty folder.");
}
QString msgOtherFiles()
{
    return Tr::tr("That folder holds files no export wrote; an export writes only into a new or empty folder, "
                  "or over an earlier export. Nothing was changed.");
}
QString msgOtherFile()
{
    return Tr::tr("That file was not written by an export; an export replaces only an earlier export. "
                  "Nothing was changed.");
}
QString msgOther()
{
    return Tr::tr("That is no file or folder an export can write.");
}

// The files a marker lists; none when the folder has no readable marker.
std::optional<QSet<QString>> markedFiles(const QString &folder)
{
    QFile marker(QDir(folder).filePath(kExportMarkerName));
    if (!marker.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 1 MiB (1 << 20 bytes) is read; names past that size are not listed.
    const QByteArray data = marker.read(1 << 20);
    // A wrong first line counts the same as no marker, so the folder is treated as foreign.
    if (!data.startsWith(kExportMarkerFirstLine))
        return std::nullopt;
    QSet<QString> files;
    // Empty pieces are skipped, such as the one after the final '\n'.
    for (const QByteArray &line : data.mid(kExportMarkerFirstLine.size()).split('\n'))
        if (!line.isEmpty())
            files.insert(QString::fromUtf8(line));
    return files;
}

// Everything in a folder, hidden entries and sub-folders included.
QStringList entriesOf(const QString &folder)
{
    // Hidden and System are included so a folder holding only dot-files or sockets does not pass
    // as empty.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool holdsOrIs(const QString &folder, const QString &planFolder)
{
    if (planFolder.isEmpty())
        return false;
    // Canonical paths resolve links and "..", and are empty for a path that does not exist; that
    // case gives false.
    const QString outer = QFileInfo(folder).canonicalFilePath();
    const QString inner = QFileInfo(planFolder).canonicalFilePath();
    if (outer.isEmpty() || inner.isEmpty())
        return false;
    // The added '/' keeps "/home/ab" from counting as inside "/home/a". A root that already ends
    // in '/' is used as it is.
    return inner == outer || inner.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

QString asideName(const QString &target)
{
    const QFileInfo info(target);
    for (;;) {
        const QString name = info.absolutePath() + QStringLiteral("/.dayloom-export-old-") +
                             QString::number(QRandomGenerator::global()->generate(), 36);
        // exists() follows links and is false for a dangling one, so isSymLink is checked as well.
        // The random base-36 name stays in the target's own folder.
        if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink())
            return name;
    }
}

} // namespace

ExportTargetCheck checkExportTarget(const QString &path, ExportShape shape, const ExportFileSignature &signature,
                                    const QString &planFolder)
{
    const QFileInfo info(path);
    // Checked before exists(), which would follow the link.
    if (info.isSymLink())
        return {ExportTargetCheck::Refused, msgLink()};
    if (!info.exists())
        return {ExportTargetCheck::New, {}};
    if (info.isDir()) {
        // Comes before the shape test, so a file export aimed at the plan folder also gets this
        // message.
        if (holdsOrIs(path, planFolder))
            return {ExportTargetCheck::Refused, msgPlanFolder()};
        if (shape == ExportShape::File)
            return {ExportTargetCheck::Refused, msgFolderForFile()};
        const QStringList entries = entriesOf(path);
        if (entries.isEmpty())
            return {ExportTargetCheck::Empty, {}};
        const auto marked = markedFiles(path);
        if (!marked)
            return {ExportTargetCheck::Refused, msgOtherFiles()};
        for (const QString &entry : entries) {
            const QFileInfo file(QDir(path).filePath(entry));
            // Each entry other than the marker must be listed and be a plain file. A listed name
            // that is missing does no harm.
            if (entry != kExportMarkerName && (!marked->contains(entry) || file.isDir() || file.isSymLink()))
                return {ExportTargetCheck::Refused, msgOtherFiles()};
        }
        return {ExportTargetCheck::Earlier, {}};
    }
    // Anything that is neither a folder nor a regular file, such as a device, ends here.
    if (!info.isFile())
        return {ExportTargetCheck::Refused, msgOther()};
    if (shape == ExportShape::Folder)
        return {ExportTargetCheck::Refused, msgFileForFolder()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {ExportTargetCheck::Refused, file.errorString()};
    // The signature sees at most the first 4096 bytes. A null signature refuses every existing
    // file.
    const QByteArray head = file.read(4096);
    if (!signature || !signature(head))
        return {ExportTargetCheck::Refused, msgOtherFile()};
    return {ExportTargetCheck::Earlier, {}};
}

bool writeExportMarker(const QString &folder, const QStringList &files, QString &error)
{
    // Marker format: the first line, then each name ending in '\n'. An empty list writes only the
    // first line.
    QByteArray data = kExportMarkerFirstLine.toByteArray();
    for (const QString &name : files)
        data += name.toUtf8() + '\n';
    QFile marker(QDir(folder).filePath(kExportMarkerName));
    // The failure text is taken at once, while errno still holds the cause.
    if (!marker.open(QIODevice::WriteOnly) || marker.write(data) != data.size() || !marker.flush()) {
        error = writeFailureText(marker);
        return false;
    }
    marker.close();
    // close() flushes again and can still fail, so its error is checked separately.
    if (marker.error() != QFileDevice::NoError) {
        error = writeFailureText(marker);
        return false;
    }
    return true;
}

void removeExportFolder(const QString &folder)
{
    const auto marked = markedFiles(folder);
    // Without a readable marker nothing is removed, so a folder this code did not write stays
    // untouched.
    if (!marked)
        return;
    QDir dir(folder);
    for (const QString &name : *marked)
        if (!name.contains(u'/') && name != QLatin1String("..") && name != QLatin1String("."))
            dir.remove(name);
    dir.remove(kExportMarkerName);
    QDir().rmdir(folder); // only when nothing else is left
}

bool placeExportFolder(const QString &work, const QString &target, ExportTargetCheck::Verdict verdict, QString &error)
{
    const QString cannot = Tr::tr("Cannot put the export in place.");
    switch (verdict) {
    case ExportTargetCheck::New:
        // New leaves the switch and reaches the plain rename at the end.
        break;
    case ExportTargetCheck::Empty:
        // The empty folder is removed so the work folder can take its name. If that rename then
        // fails, mkdir brings the empty folder back.
        if (!QDir().rmdir(target)) {
            error = cannot;
            return false;
        }
        if (!QDir().rename(work, target)) {
            QDir().mkdir(target);
            error = cannot;
            return false;
        }
        return true;
    case ExportTargetCheck::Earlier: {
        // The earlier export is renamed, not deleted. If the new one cannot move in, it is renamed
        // back. Its listed files are removed only after the new one is in place.
        const QString aside = asideName(target);
        if (!QDir().rename(target, aside)) {
            error = cannot;
            return false;
        }
        if (!QDir().rename(work, target)) {
            QDir().rename(aside, target);
            error = cannot;
            return false;
        }
        removeExportFolder(aside);
        return true;
    }
    case ExportTargetCheck::Refused:
        error = cannot;
        return false;
    }
    if (!QDir().rename(work, target)) {
        error = cannot;
        return false;
    }
    return true;
}

bool isDiskFullText(const QString &errorString)
{
    // Matches the system texts for ENOSPC and EDQUOT, for callers that hold only an error string.
    return errorString == qt_error_string(ENOSPC) || errorString == qt_error_string(EDQUOT);
}

QString writeFailureText(const QFileDevice &file)
{
    // Called right after the failed call: a buffered flush reports "Unknown error", errno still knows.
    const int code = errno;
    const QString reason = file.errorString();
    // Either the errno or the error text can show a full disk.
    if (code == ENOSPC || code == EDQUOT || isDiskFullText(reason))
        return msgDiskFull();
    // An empty reason becomes "Cannot write" followed by the file's name.
    return reason.isEmpty() ? Tr::tr("Cannot write %1").arg(file.fileName()) : reason;
}

} // namespace dayloom
