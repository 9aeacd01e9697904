#include "filesearch.h"

#include <planner/cp1252.h>
#include <planner/helpers.h>

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dayloom {

void foldAsciiUpper(char *bytes, qsizetype length)
{
    // Branch-free so the compiler can vectorise it: the loop runs over every byte read.
    auto *p = reinterpret_cast<unsigned char *>(bytes);
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned char c = p[i];
        p[i] = static_cast<unsigned char>(c - (static_cast<unsigned char>(c - 'a') < 26u ? 32 : 0));
    }
}

SearchPattern::SearchPattern(const QString &text, bool caseSensitive) : m_caseSensitive(caseSensitive)
{
    if (text.isEmpty())
        return;
    auto add = [this](QByteArray needle) {
        if (!m_caseSensitive)
            foldAsciiUpper(needle.data(), needle.size());
        if (!m_needles.contains(needle)) {
            m_longest = std::max(m_longest, needle.size());
            m_needles.append(needle);
        }
    };
    if (fitsCp1252(text))
        add(encodeCp1252(text));
    add(text.toUtf8());
}

bool SearchPattern::matchIn(char *chunk, qsizetype length) const
{
    if (!m_caseSensitive)
        foldAsciiUpper(chunk, length);
    for (const QByteArray &needle : m_needles) {
        if (needle.size() <= length && ::memmem(chunk, size_t(length), needle.constData(), size_t(needle.size())))
            return true;
    }
    return false;
}

namespace {

// Reads full chunks; a chunk that is not full ends the file.
qsizetype readChunk(int fd, char *buffer, off_t position)
{
    qsizetype got = 0;
    while (got < kSearchChunkSize) {
        const ssize_t n = ::pread(fd, buffer + got, size_t(kSearchChunkSize - got), position + got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool descriptorContains(int fd, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop)
{
    if (pattern.longest() > kSearchChunkSize)
        return false; // cannot fit in any chunk
    off_t position = 0;
    for (;;) {
        const qsizetype got = readChunk(fd, buffer, position);
        if (got < 0)
            return false;
        if (pattern.matchIn(buffer, got))
            return true;
        if (got < kSearchChunkSize || stop.load(std::memory_order_relaxed))
            return false;
        // Step back so a match straddling the border lies whole in the next chunk.
        position += got - pattern.overlap();
    }
}

bool matchesTxtMask(const char *name)
{
    const size_t length = std::strlen(name);
    return length >= 4 && name[length - 4] == '.' && (name[length - 3] | 0x20) == 't' &&
           (name[length - 2] | 0x20) == 'x' && (name[length - 1] | 0x20) == 't';
}

QDateTime modifiedTime(const struct stat &st)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
}

} // namespace

bool FileContains(const QString &path, const SearchPattern &pattern, const std::atomic_bool &stop)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    bool found = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::vector<char> buffer(kSearchChunkSize);
        found = descriptorContains(fd, pattern, buffer.data(), stop);
    }
    ::close(fd);
    return found;
}

// The walk uses the POSIX directory calls directly: a QFileInfo per entry
// costs more than reading the small plan files themselves.
struct FileSearch::Walk {
    const SearchPattern &pattern;
    const std::atomic_bool &stop;
    const HitFn &onHit;
    const ProgressFn &onProgress;
    bool subfolders;
    std::vector<char> buffer = std::vector<char>(kSearchChunkSize);

    bool stopped() const { return stop.load(std::memory_order_relaxed); }

    // `dirFd` is owned (closed here); `folder` ends with "/".
    void searchFolder(int dirFd, const QByteArray &folder)
    {
        DIR *dir = ::fdopendir(dirFd);
        if (!dir) {
            ::close(dirFd);
            return;
        }
        std::vector<QByteArray> files;
        std::vector<QByteArray> folders;
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            const unsigned char type = entry->d_type;
            if ((type == DT_REG || type == DT_LNK || type == DT_UNKNOWN) && matchesTxtMask(name))
                files.emplace_back(name);
            else if (subfolders && name[0] != '.' && (type == DT_DIR || type == DT_UNKNOWN))
                folders.emplace_back(name);
        }
        // The file system's order is arbitrary; a sorted walk gives the same result every time.
        std::sort(files.begin(), files.end());
        std::sort(folders.begin(), folders.end());

        QString folderText; // decoded once, only when needed
        auto folderName = [&]() -> const QString & {
            if (folderText.isEmpty())
                folderText = QFile::decodeName(folder);
            return folderText;
        };

        const int fd = ::dirfd(dir);
        for (const QByteArray &name : files) {
            if (onProgress)
                onProgress([&] { return QStringLiteral("Current : ") + folderName() + QFile::decodeName(name); });
            examineFile(fd, name, folderName);
            if (stopped())
                break;
        }
        if (!stopped()) {
            for (const QByteArray &name : folders) {
                const int sub = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (sub >= 0)
                    searchFolder(sub, folder + name + '/');
                if (stopped())
                    break;
            }
        }
        ::closedir(dir);
    }

    template <typename FolderName> void examineFile(int dirFd, const QByteArray &name, FolderName &folderName)
    {
        struct stat st {};
        if (pattern.isEmpty()) {
            // An empty search text lists every file, empty ones included.
            if (::fstatat(dirFd, name.constData(), &st, 0) != 0 || !S_ISREG(st.st_mode))
                return;
        } else {
            // O_NONBLOCK: a pipe that happens to be called "x.txt" must not hang the walk.
            const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
            if (fd < 0)
                return;
            const bool found = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
                               descriptorContains(fd, pattern, buffer.data(), stop);
            ::close(fd);
            if (!found)
                return;
        }
        FileSearchHit hit;
        hit.currpath = folderName();
        hit.currfname = QFile::decodeName(name);
        hit.time = modifiedTime(st);
        hit.fsize = st.st_size;
        onHit(hit);
    }
};

FileSearch::FileSearch(const tfilesearchsettings &settings)
    : m_settings(settings), m_pattern(settings.strtofind, settings.casesensitive)
{
}

bool FileSearch::run(const std::atomic_bool &stop, const HitFn &onHit, const ProgressFn &onProgress)
{
    if (m_settings.pathname.isEmpty())
        return !stop;
    QByteArray root = QFile::encodeName(m_settings.pathname);
    if (!root.endsWith('/'))
        root += '/';
    // A missing plan folder is not an error: the search simply finds nothing.
    const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        Walk walk{m_pattern, stop, onHit, onProgress, m_settings.dosubfolders};
        walk.searchFolder(fd, root);
    }
    return !stop.load();
}

QString longTimeFormat(const QLocale &locale)
{
    // Drop the time-zone fields ("t") outside quoted literals.
    QString plain;
    bool quoted = false;
    for (const QChar ch : locale.timeFormat(QLocale::LongFormat)) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || ch != QLatin1Char('t'))
            plain += ch;
    }
    return plain.simplified();
}

QString longTimeText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormat(locale));
}

QString filesFoundText(qint64 count, const QLocale &locale)
{
    return FormatNumber(double(count), 0, locale) +
           (count == 1 ? QStringLiteral(" file found") : QStringLiteral(" files found"));
}

QString matchingFilesText(qint64 count, const QLocale &locale)
{
    if (count == 1)
        return QStringLiteral("1 matching file found");
    return FormatNumber(double(count), 0, locale) + QStringLiteral(" matching files found");
}

} // namespace dayloom
