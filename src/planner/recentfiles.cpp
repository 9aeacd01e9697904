#include "recentfiles.h"

#include "recentfilesini.h"
#include "regularfile.h"
#include "safewrite.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace dayloom {

namespace {

const QString kSection = QStringLiteral("Recent Files");

// A value that cannot be a path (control characters, a damaged file) is skipped.
bool looksLikePath(const QString &value)
{
    if (value.isEmpty())
        return false;
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace

bool sameRecentPath(const QString &a, const QString &b)
{
    if (a.compare(b, Qt::CaseInsensitive) != 0)
        return false;
    if (a == b)
        return true;
#ifdef Q_OS_UNIX
    // On a file system that tells letter case apart, "Food.txt" and "food.txt"
    // may be two files; merging them would open the wrong one from the menu.
    struct stat sa {};
    struct stat sb {};
    const bool hasA = ::stat(QFile::encodeName(a).constData(), &sa) == 0;
    const bool hasB = ::stat(QFile::encodeName(b).constData(), &sb) == 0;
    if (hasA != hasB)
        return false;
    if (hasA)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
    return true;
}

RecentFiles::RecentFiles(QObject *parent) : QObject(parent) {}

void RecentFiles::setMax(int max)
{
    m_max = qMax(1, max);
    if (m_files.size() > m_max) {
        m_files.resize(m_max);
        emit listChanged();
    }
}

void RecentFiles::addfile(const QString &path)
{
    if (path.isEmpty())
        return;
    qsizetype found = -1;
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        if (sameRecentPath(m_files[i], path))
            found = i;
    }
    if (found >= 0) {
        m_files.move(found, 0);
    } else {
        // Only a new entry pushes the oldest out: moving a listed one up must
        // not shorten a full list.
        m_files.prepend(path);
        if (m_files.size() > m_max)
            m_files.resize(m_max);
    }
    emit listChanged();
}

void RecentFiles::readfromIni()
{
    const std::optional<QByteArray> bytes = readRegularFile(m_iniFileName, kIniFileLimit);
    if (!bytes)
        return;
    const QHash<QString, QString> values = readIniSection(*bytes, kSection);
    // From the oldest key up, so "0" ends on top; keys past the most kept are ignored.
    for (int i = m_max - 1; i >= 0; --i) {
        const QString value = values.value(QString::number(i));
        if (looksLikePath(value))
            addfile(value);
    }
}

bool RecentFiles::writetoIni() const
{
    // Nothing to store: an empty list creates no file and leaves an old one be.
    if (m_files.isEmpty())
        return true;
    // Other sections of the file are kept; a file that is no regular one of a sensible size is replaced.
    const QByteArray old = readRegularFile(m_iniFileName, kIniFileLimit).value_or(QByteArray());
    QList<QPair<QString, QString>> values;
    for (qsizetype i = 0; i < m_files.size(); ++i)
        values.append({QString::number(i), m_files[i]});

    // Every byte on the disk or the old file as it was; never through a link.
    return writeFileSafely(m_iniFileName, writeIniValues(old, kSection, values)).ok();
}

} // namespace dayloom
