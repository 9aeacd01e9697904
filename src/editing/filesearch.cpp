#include "filesearch.h"

#include "orderedwork.h"

#include <planner/cp1252.h>
#include <planner/helpers.h>
#include <planner/regularfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

QString foldForFind(QStringView text, bool ignoreAccents, QList<qsizetype> *origin)
{
    QString folded;
    folded.reserve(text.size());
    if (origin) {
        origin->clear();
        origin->reserve(text.size());
    }
    const auto append = [&](QChar c, qsizetype from) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(char16_t(c.unicode() - 32));
        folded += c;
        if (origin)
            origin->append(from);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (ignoreAccents && c.unicode() >= 0x80) {
            // Marks typed apart from their letter go; a letter with its accent
            // built in is taken apart and its marks go.
            if (c.category() == QChar::Mark_NonSpacing)
                continue;
            if (c.decompositionTag() == QChar::Canonical) {
                for (const QChar part : QString(c).normalized(QString::NormalizationForm_D))
                    if (part.category() != QChar::Mark_NonSpacing)
                        append(part, i);
                continue;
            }
        }
        append(c, i);
    }
    return folded;
}

TextFinder::TextFinder(const QString &needle, bool ignoreAccents)
    : m_needle(foldForFind(needle, ignoreAccents)), m_ignoreAccents(ignoreAccents)
{
}

QList<TextFinder::Hit> TextFinder::findAll(QStringView text, qsizetype limit) const
{
    QList<Hit> hits;
    if (m_needle.isEmpty())
        return hits;
    QList<qsizetype> origin;
    const QString folded = foldForFind(text, m_ignoreAccents, &origin);
    for (qsizetype at = folded.indexOf(m_needle); at >= 0 && (limit <= 0 || hits.size() < limit);
         at = folded.indexOf(m_needle, at + m_needle.size())) {
        const qsizetype last = at + m_needle.size() - 1;
        // The hit ends after the last character it takes, with any marks that followed it.
        const qsizetype end = std::max(last + 1 < origin.size() ? origin[last + 1] : text.size(), origin[last] + 1);
        hits.append({origin[at], end - origin[at]});
    }
    return hits;
}

SearchPattern::SearchPattern(const QString &text, bool caseSensitive, bool ignoreAccents)
    : m_caseSensitive(caseSensitive)
{
    if (text.isEmpty())
        return;
    if (ignoreAccents) {
        // A base letter may stand for up to four bytes of UTF-8, or a letter
        // and its marks: the chunks overlap by as much.
        m_folded = foldForFind(text, true);
        m_needles.append(m_folded.toUtf8());
        m_longest = std::min<qsizetype>(m_folded.size() * 8, kSearchChunkSize / 2);
        return;
    }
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
    if (!m_folded.isEmpty()) {
        // The file's encoding is not known here: its bytes are read both ways.
        const QByteArrayView bytes(chunk, length);
        return foldForFind(decodeCp1252(bytes), true).contains(m_folded) ||
               foldForFind(QString::fromUtf8(bytes), true).contains(m_folded);
    }
    if (!m_caseSensitive)
        foldAsciiUpper(chunk, length);
    for (const QByteArray &needle : m_needles) {
        if (needle.size() > length)
            continue;
#ifdef Q_OS_UNIX
        if (::memmem(chunk, size_t(length), needle.constData(), size_t(needle.size())))
            return true;
#else
        if (std::string_view(chunk, size_t(length)).find(std::string_view(needle.constData(), size_t(needle.size()))) !=
            std::string_view::npos)
            return true;
#endif
    }
    return false;
}

namespace {

bool fileContains(RegularFile &file, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop)
{
    if (!file.isOpen() || pattern.longest() > kSearchChunkSize)
        return false; // nothing to read, or cannot fit in any chunk
    qint64 position = 0;
    for (;;) {
        // A chunk that is not full ends the file.
        const qsizetype got = file.readAt(position, buffer, kSearchChunkSize);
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

#ifdef Q_OS_UNIX
bool matchesTxtMask(const char *name)
{
    const size_t length = std::strlen(name);
    return length >= 4 && name[length - 4] == '.' && (name[length - 3] | 0x20) == 't' &&
           (name[length - 2] | 0x20) == 'x' && (name[length - 1] | 0x20) == 't';
}
#endif

} // namespace

bool FileContains(const QString &path, const SearchPattern &pattern, const std::atomic_bool &stop)
{
    RegularFile file(path);
    if (!file.isOpen())
        return false;
    std::vector<char> buffer(kSearchChunkSize);
    return fileContains(file, pattern, buffer.data(), stop);
}

// What both walks share: reading a folder's files side by side and reporting
// progress and hits in the files' order.
struct FileSearch::WalkBase {
    const SearchPattern &pattern;
    const std::atomic_bool &stop;
    const HitFn &onHit;
    const ProgressFn &onProgress;
    const DetailFn &detail;
    bool subfolders;
    int threads;
    std::vector<std::vector<char>> buffers = std::vector<std::vector<char>>(size_t(threads));

    bool stopped() const { return stop.load(std::memory_order_relaxed); }

    static FileSearchHit hitOf(const QString &folder, const QString &name, const QDateTime &time, qint64 size)
    {
        FileSearchHit hit;
        hit.currpath = folder;
        hit.currfname = name;
        hit.time = time;
        hit.fsize = size;
        return hit;
    }

    // `examine(item, buffer)` looks at one file on any thread; `name(item)` gives its name for the caption.
    template <typename Examine, typename Name>
    void examineFiles(const QString &folder, qsizetype count, const Examine &examine, const Name &name)
    {
        std::vector<std::optional<FileSearchHit>> found(static_cast<size_t>(count));
        runInOrder(
            count, threads, stop,
            [&](qsizetype item, int worker) {
                auto &buffer = buffers[size_t(worker)];
                if (buffer.empty())
                    buffer.resize(kSearchChunkSize);
                auto &hit = found[size_t(item)];
                hit = examine(item, buffer.data());
                if (hit && detail)
                    detail(*hit);
            },
            [&](qsizetype item) {
                if (onProgress)
                    onProgress([&] { return QStringLiteral("Current : ") + folder + name(item); });
                auto &hit = found[size_t(item)];
                if (hit) {
                    onHit(*hit);
                    hit.reset();
                }
            });
    }
};

// The walk of other systems, through QDir: the same order and the same rules.
struct FileSearch::PortableWalk : WalkBase {
    // `folder` ends with "/".
    void searchFolder(const QString &folder)
    {
        const QDir dir(folder);
        const QStringList files =
            dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        examineFiles(
            folder, files.size(),
            [&](qsizetype item, char *buffer) { return examineFile(folder, files[item], buffer); },
            [&](qsizetype item) { return files[item]; });
        if (!subfolders || stopped())
            return;
        const QStringList folders =
            dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
        for (const QString &name : folders) {
            if (name.startsWith(QLatin1Char('.')))
                continue;
            searchFolder(folder + name + QLatin1Char('/'));
            if (stopped())
                return;
        }
    }

    std::optional<FileSearchHit> examineFile(const QString &folder, const QString &name, char *buffer) const
    {
        if (pattern.isEmpty()) {
            // An empty search text lists every file, empty ones included.
            const QFileInfo info(folder + name);
            if (info.isFile())
                return hitOf(folder, name, info.lastModified(), info.size());
            return std::nullopt;
        }
        RegularFile file(folder + name);
        if (file.isOpen() && file.size() > 0 && fileContains(file, pattern, buffer, stop))
            return hitOf(folder, name, file.modified(), file.size());
        return std::nullopt;
    }
};

#ifdef Q_OS_UNIX
// The walk uses the POSIX directory calls directly: a QFileInfo per entry
// costs more than reading the small plan files themselves.
struct FileSearch::Walk : WalkBase {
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

        const int fd = ::dirfd(dir);
        if (!files.empty()) {
            const QString folderName = QFile::decodeName(folder);
            examineFiles(
                folderName, qsizetype(files.size()),
                [&](qsizetype item, char *buffer) { return examineFile(fd, folderName, files[size_t(item)], buffer); },
                [&](qsizetype item) { return QFile::decodeName(files[size_t(item)]); });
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

    std::optional<FileSearchHit> examineFile(int dirFd, const QString &folder, const QByteArray &name,
                                             char *buffer) const
    {
        if (pattern.isEmpty()) {
            // An empty search text lists every file, empty ones included.
            struct stat st {};
            if (::fstatat(dirFd, name.constData(), &st, 0) == 0 && S_ISREG(st.st_mode))
                return hitOf(folder, QFile::decodeName(name), modifiedTime(st), st.st_size);
            return std::nullopt;
        }
        RegularFile file(dirFd, name.constData());
        if (file.isOpen() && file.size() > 0 && fileContains(file, pattern, buffer, stop))
            return hitOf(folder, QFile::decodeName(name), file.modified(), file.size());
        return std::nullopt;
    }
};
#endif

FileSearch::FileSearch(const tfilesearchsettings &settings)
    : m_settings(settings), m_pattern(settings.strtofind, settings.casesensitive, settings.ignoreaccents),
      m_threads(readerThreadCount())
{
}

bool FileSearch::run(const std::atomic_bool &stop, const HitFn &onHit, const ProgressFn &onProgress)
{
    if (m_settings.pathname.isEmpty())
        return !stop;
    const WalkBase base{m_pattern, stop, onHit, onProgress, m_detail, m_settings.dosubfolders, m_threads};
#ifdef Q_OS_UNIX
    if (!m_portableWalk) {
        QByteArray root = QFile::encodeName(m_settings.pathname);
        if (!root.endsWith('/'))
            root += '/';
        // A missing plan folder is not an error: the search simply finds nothing.
        const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
            Walk{base}.searchFolder(fd, root);
        return !stop.load();
    }
#endif
    QString root = QDir::fromNativeSeparators(m_settings.pathname);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    if (QFileInfo(root).isDir())
        PortableWalk{base}.searchFolder(root);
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
