#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class QFile;

namespace dayloom {

// A file opened for reading only when it is a regular file. Folders, pipes and
// devices that happen to carry a plan file's name are turned down without ever
// blocking, so a search or an export can walk any folder. Unix builds use the
// system calls directly (the search reads thousands of small files); other
// systems go through QFile.
class RegularFile {
public:
    enum class Status { Open, Missing, NotRegular, Failed };

    explicit RegularFile(const QString &path);
#ifdef Q_OS_UNIX
    // Opened relative to an open folder, as the folder walk does.
    RegularFile(int folderFd, const char *name);
#endif
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    Status status() const
    {
        return m_status;
    }
    bool isOpen() const
    {
        return m_status == Status::Open;
    }
    qint64 size() const
    {
        return m_size;
    }
    // The last write, in local time (worked out only when asked for).
    QDateTime modified() const
    {
        return QDateTime::fromMSecsSinceEpoch(m_modifiedMs);
    }

    // Reads `length` bytes at `position`, fewer only at the end of the file;
    // -1 on a read error.
    qsizetype readAt(qint64 position, char *buffer, qsizetype length);

private:
#ifdef Q_OS_UNIX
    void settle();
#endif

    Status m_status = Status::Failed;
    qint64 m_size = 0;
    qint64 m_modifiedMs = 0;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QFile> m_file;
#endif
};

// Files the program reads by itself (settings, recent files, print settings,
// the help and its style sheets, pictures, plan files) come from folders that
// anything may have been put into: a pipe would block the program for ever,
// a link to a device would fill the memory. They are read only when they are
// regular files of a size that fits their purpose.
inline constexpr qint64 kIniFileLimit = 1 << 20;
// The manual is well under a megabyte; 16 MB leaves room for pictures written into it and its style sheets.
inline constexpr qint64 kHelpFileLimit = qint64(16) << 20;
inline constexpr qint64 kPictureFileLimit = qint64(256) << 20;
// A page of a few thousand cells is well under a megabyte; a larger file is no plan file.
inline constexpr qint64 kPlanFileLimit = qint64(64) << 20;

// The whole file when it is a regular file of at most `limit` bytes; nothing otherwise.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit);
// For readers that open the file themselves (QSettings, QImageReader): true
// when the path holds nothing, or a regular file of at most `limit` bytes.
bool mayReadFile(const QString &path, qint64 limit);

// Linux allows any bytes in a file name; bytes that are no valid UTF-8 come
// out of a folder listing as replacement characters, and that name no longer
// leads to the file. True for such a name whose file cannot be reached by it:
// it is named to the user, never opened as an empty page or skipped unsaid.
bool isUnreachableName(const QString &path);
// "Dayloom cannot open files whose names are not valid text. ..."
QString msgUnreachableName();

// The names of everything in a folder but its sub-folders, hidden ones
// included, in no particular order unless `sorted` (then as QString's < puts
// them). Unlike QDir, which leaves out names that
// are no valid text, such names are listed (with replacement characters), so
// they can be named to the user.
QStringList listFileNames(const QString &folder, bool sorted = false);

#ifdef Q_OS_UNIX
// The last write of a file the system described, in local time.
QDateTime modifiedTime(const struct stat &st);
#endif

} // namespace dayloom
