#include "filesearch.h"

#include "orderedwork.h"

#include <editing/rtf/rtf.h>
#include <planner/cp1252.h>
#include <planner/helpers.h>
#include <planner/language.h>
#include <planner/regularfile.h>
#include <vault/pagefiles.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dayloom {

void foldAsciiUpper(char *bytes, qsizetype length)
{
    // It runs over every byte a search reads: sixteen bytes at a time where
    // the processor has SSE2 (every x86-64 has), as the compiler's -O2 does
    // not vectorise the plain loop.
    auto *p = reinterpret_cast<unsigned char *>(bytes);
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i a = _mm_set1_epi8('a');
    const __m128i lastOffset = _mm_set1_epi8(25); // 'z' - 'a'
    const __m128i caseBit = _mm_set1_epi8(32);
    for (; i + 16 <= length; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        // A lower-case letter is 0..25 above 'a', unsigned: no more than 25 is a byte whose minimum with 25 is itself.
        const __m128i offset = _mm_sub_epi8(v, a);
        const __m128i lower = _mm_cmpeq_epi8(_mm_min_epu8(offset, lastOffset), offset);
        v = _mm_sub_epi8(v, _mm_and_si128(lower, caseBit));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p + i), v);
    }
#endif
    for (; i < length; ++i) {
        const unsigned char c = p[i];
        p[i] = static_cast<unsigned char>(c - (static_cast<unsigned char>(c - 'a') < 26u ? 32 : 0));
    }
}

bool containsBytes(QByteArrayView bytes, QByteArrayView needle)
{
    const char *hay = bytes.data();
    const qsizetype length = bytes.size();
    const qsizetype n = needle.size();
    if (n == 0)
        return true;
    if (n > length)
        return false;
    if (n == 1)
        return std::memchr(hay, needle[0], size_t(length)) != nullptr;
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen places at a time are looked at for the needle's first and last
    // bytes; only a place holding both is compared whole, and in text a
    // word's first and last letters are seldom both where they would be.
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    for (; i + n - 1 + 16 <= length; i += 16) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hay + i));
        const __m128i atLast = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hay + i + n - 1));
        auto places =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atFirst, first), _mm_cmpeq_epi8(atLast, last))));
        for (; places; places &= places - 1) {
            const qsizetype at = i + std::countr_zero(places);
            if (std::memcmp(hay + at + 1, needle.data() + 1, size_t(n - 2)) == 0)
                return true;
        }
    }
#endif
    // The places left after the last whole block (all of them without SSE2).
    for (; i + n <= length; ++i)
        if (hay[i] == needle[0] && std::memcmp(hay + i, needle.data(), size_t(n)) == 0)
            return true;
    return false;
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
    : m_caseSensitive(caseSensitive), m_ignoreAccents(ignoreAccents)
{
    if (text.isEmpty())
        return;
    m_text = fold(text);
    if (ignoreAccents)
        return; // compared as decoded text, never as bytes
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

QString SearchPattern::fold(QStringView text) const
{
    if (m_caseSensitive && !m_ignoreAccents)
        return text.toString();
    return foldForFind(text, m_ignoreAccents);
}

bool SearchPattern::matchText(QStringView text) const
{
    return !m_text.isEmpty() && fold(text).contains(m_text);
}

bool SearchPattern::matchIn(char *chunk, qsizetype length) const
{
    if (m_ignoreAccents) {
        // The file's encoding is not known here: its bytes are read both ways.
        const QByteArrayView bytes(chunk, length);
        return matchText(decodeCp1252(bytes)) || matchText(QString::fromUtf8(bytes));
    }
    if (!m_caseSensitive)
        foldAsciiUpper(chunk, length);
    for (const QByteArray &needle : m_needles)
        if (containsBytes(QByteArrayView(chunk, length), needle))
            return true;
    return false;
}

bool holdsRichText(QByteArrayView bytes)
{
    return containsBytes(bytes, QByteArrayView(kRichTextMark, sizeof(kRichTextMark) - 1));
}

QString planFileSearchText(QByteArrayView bytes)
{
    // Line 2 says "UTF-8" in a file written in it; the others are Windows-1252.
    const qsizetype secondLine = bytes.indexOf('\n') + 1;
    const bool utf8 = secondLine > 0 && bytes.sliced(secondLine).startsWith("UTF-8");
    const QString text = utf8 ? QString::fromUtf8(bytes) : decodeCp1252(bytes);
    if (!holdsRichText(bytes))
        return text;
    QString seen;
    seen.reserve(text.size());
    for (qsizetype from = 0; from < text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        end = end < 0 ? text.size() : end + 1;
        const QStringView line = QStringView(text).sliced(from, end - from);
        if (isRtf(line)) {
            // The line breaks of the RTF source were stored as markers; RTF takes them as nothing.
            QString rtf = line.toString();
            rtf.replace(QLatin1String("-_CRLF_-"), QLatin1String("\r\n"));
            seen += rtfToPlainText(rtf);
            seen += QLatin1Char('\n');
        } else {
            seen += line;
        }
        from = end;
    }
    return seen;
}

namespace {

constexpr qsizetype kRichTextMarkLength = sizeof(kRichTextMark) - 1;

// An encrypted page opened in memory, read through the same calls as a file on disk.
class OpenedFile {
public:
    explicit OpenedFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    ~OpenedFile() { wipe(m_bytes); }
    qint64 size() const { return m_bytes.size(); }
    qsizetype readAt(qint64 position, char *buffer, qsizetype length) const
    {
        const qsizetype n = std::clamp<qsizetype>(m_bytes.size() - qsizetype(position), 0, length);
        std::memcpy(buffer, m_bytes.constData() + position, size_t(n));
        return n;
    }

private:
    QByteArray m_bytes;
};

// What a search learns beyond its hits.
struct SearchTally {
    std::atomic<qint64> sealed{0}; // encrypted pages that could not be opened
};

// A file read whole, which a file of a plan file's size allows.
template <typename File> QByteArray wholeFile(File &file)
{
    QByteArray bytes(qsizetype(std::min(file.size(), kPlanFileLimit)), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qsizetype n = file.readAt(got, bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return {}; // found in nothing
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

// A file with rich cells is searched in the text a person sees.
template <typename File> bool richFileContains(File &file, const SearchPattern &pattern)
{
    QByteArray bytes = wholeFile(file);
    const bool found = pattern.matchText(planFileSearchText(bytes));
    wipe(bytes);
    return found;
}

bool fileContains(OpenedFile &file, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop,
                  SearchTally *tally);

// An encrypted page is searched in memory, decrypted with the unlocked key of
// its folder; the plain text is never written anywhere.
bool sealedFileContains(RegularFile &file, const SearchPattern &pattern, char *buffer, qsizetype got,
                        const std::atomic_bool &stop, SearchTally *tally)
{
    // A first chunk that was not full holds the whole file: it is not read again.
    PageBytes page = openPageBytes(got < kSearchChunkSize ? QByteArray(buffer, got) : wholeFile(file), QString());
    if (page.status != PageRead::Ok) {
        if (tally)
            tally->sealed.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    OpenedFile opened(std::move(page.bytes));
    return fileContains(opened, pattern, buffer, stop, tally);
}

bool sealedFileContains(OpenedFile &, const SearchPattern &, char *, qsizetype, const std::atomic_bool &, SearchTally *)
{
    return false; // an encrypted page inside an encrypted page is no plan file
}

// Bytes compared with bytes: the needles are found in the chunks as they are.
template <typename File>
bool bytesContain(File &file, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop,
                  SearchTally *tally)
{
    if (pattern.longest() > kSearchChunkSize)
        return false; // cannot fit in any chunk
    // The chunks overlap by enough for the rich-text mark too, so it is seen across a border.
    const qsizetype overlap = std::max(pattern.overlap(), kRichTextMarkLength - 1);
    qint64 position = 0;
    for (;;) {
        // A chunk that is not full ends the file.
        const qsizetype got = file.readAt(position, buffer, kSearchChunkSize);
        if (got < 0)
            return false;
        if (position == 0 && isEncryptedPage(QByteArrayView(buffer, got)))
            return sealedFileContains(file, pattern, buffer, got, stop, tally);
        if (holdsRichText(QByteArrayView(buffer, got)))
            return richFileContains(file, pattern);
        if (pattern.matchIn(buffer, got))
            return true;
        if (got < kSearchChunkSize || stop.load(std::memory_order_relaxed) || position + got >= kPlanFileLimit)
            return false;
        // Step back so a match straddling the border lies whole in the next chunk.
        position += got - overlap;
    }
}

// Folds the decoded text of one chunk after the end of the previous ones and
// looks for the needle; `tail` keeps as many folded characters as a match
// may take from before the border. The fold drops marks one by one, so a
// letter and its marks may fall on either side of the border.
bool foldedContains(QString &tail, const QString &chunk, const QString &needle)
{
    QString folded = tail + foldForFind(chunk, true);
    if (folded.contains(needle))
        return true;
    tail = folded.right(needle.size() - 1);
    return false;
}

// With accents ignored the file is decoded as it streams by, both as UTF-8
// and as Windows-1252 (its encoding is not known here), and the folded texts
// are searched: a letter may carry any number of marks, so no byte overlap
// would do.
template <typename File>
bool foldedTextContains(File &file, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop,
                        SearchTally *tally)
{
    const QString &needle = pattern.foldedText();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString utf8Tail;
    QString cp1252Tail;
    QByteArray border; // the last bytes of the previous chunk, where a rich-text mark may begin
    qint64 position = 0;
    for (;;) {
        const qsizetype got = file.readAt(position, buffer, kSearchChunkSize);
        if (got < 0)
            return false;
        const QByteArrayView bytes(buffer, got);
        if (position == 0 && isEncryptedPage(bytes))
            return sealedFileContains(file, pattern, buffer, got, stop, tally);
        border.append(bytes.first(std::min(got, kRichTextMarkLength - 1)));
        if (holdsRichText(bytes) || holdsRichText(border))
            return richFileContains(file, pattern);
        if (foldedContains(utf8Tail, utf8.decode(bytes), needle) ||
            foldedContains(cp1252Tail, decodeCp1252(bytes), needle))
            return true;
        if (got < kSearchChunkSize || stop.load(std::memory_order_relaxed) || position + got >= kPlanFileLimit)
            return false;
        border = bytes.last(kRichTextMarkLength - 1).toByteArray();
        position += got;
    }
}

template <typename File>
bool searchIn(File &file, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop, SearchTally *tally)
{
    return pattern.ignoresAccents() ? foldedTextContains(file, pattern, buffer, stop, tally)
                                    : bytesContain(file, pattern, buffer, stop, tally);
}

bool fileContains(OpenedFile &file, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop,
                  SearchTally *tally)
{
    return searchIn(file, pattern, buffer, stop, tally);
}

bool fileContains(RegularFile &file, const SearchPattern &pattern, char *buffer, const std::atomic_bool &stop,
                  SearchTally *tally = nullptr)
{
    if (!file.isOpen() || pattern.isEmpty() || file.size() > kPlanFileLimit)
        return false;
    return searchIn(file, pattern, buffer, stop, tally);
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
    std::atomic<qint64> &tooLarge; // files passed over for their size
    SearchTally &tally;
    std::vector<std::vector<char>> buffers = std::vector<std::vector<char>>(size_t(threads));

    bool stopped() const { return stop.load(std::memory_order_relaxed); }

    // A file too large to be a plan file is not read: a huge log or a sparse
    // disk image named "*.txt" would keep the search busy for minutes. (An
    // empty search text reads nothing and lists every file; the exports walk
    // that way and name such a file as not exported.)
    bool passedOver(qint64 size) const
    {
        if (size <= kPlanFileLimit)
            return false;
        tooLarge.fetch_add(1, std::memory_order_relaxed);
        return true;
    }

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
                    onProgress([&] {
                        return QCoreApplication::translate("dayloom::FileSearch", "Current : %1")
                            .arg(folder + name(item));
                    });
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
        if (file.isOpen() && file.size() > 0 && !passedOver(file.size()) &&
            fileContains(file, pattern, buffer, stop, &tally))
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
        if (file.isOpen() && file.size() > 0 && !passedOver(file.size()) &&
            fileContains(file, pattern, buffer, stop, &tally))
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
    m_tooLarge = 0;
    m_sealed = 0;
    if (m_settings.pathname.isEmpty())
        return !stop;
    std::atomic<qint64> tooLarge{0};
    SearchTally tally;
    const WalkBase base{m_pattern, stop,     onHit, onProgress, m_detail, m_settings.dosubfolders,
                        m_threads, tooLarge, tally};
#ifdef Q_OS_UNIX
    if (!m_portableWalk) {
        QByteArray root = QFile::encodeName(m_settings.pathname);
        if (!root.endsWith('/'))
            root += '/';
        // A missing plan folder is not an error: the search simply finds nothing.
        const int fd = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
            Walk{base}.searchFolder(fd, root);
        m_tooLarge = tooLarge.load();
        m_sealed = tally.sealed.load();
        return !stop.load();
    }
#endif
    QString root = QDir::fromNativeSeparators(m_settings.pathname);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    if (QFileInfo(root).isDir())
        PortableWalk{base}.searchFolder(root);
    m_tooLarge = tooLarge.load();
    m_sealed = tally.sealed.load();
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

// The counts are written by the locale given ("1,234"), the words by the program's language.
QString filesFoundText(qint64 count, const QLocale &locale)
{
    return QCoreApplication::translate("dayloom::FileSearch", "%1 file(s) found", nullptr, countForm(count))
        .arg(FormatNumber(double(count), 0, locale));
}

QString tooLargeFilesText(qint64 count, const QLocale &locale)
{
    if (count <= 0)
        return {};
    return QCoreApplication::translate("dayloom::FileSearch", "%1 file(s) over %2 MB skipped", nullptr,
                                       countForm(count))
        .arg(FormatNumber(double(count), 0, locale), QString::number(kPlanFileLimit >> 20));
}

QString matchingFilesText(qint64 count, const QLocale &locale)
{
    return QCoreApplication::translate("dayloom::FileSearch", "%1 matching file(s) found", nullptr, countForm(count))
        .arg(FormatNumber(double(count), 0, locale));
}

} // namespace dayloom
