/*
 * Reads passwords from stdin for the encryption commands and for --password-stdin, wiping copies
 * of the secret as it goes. readLine reads byte by byte into a buffer that is wiped when it grows
 * and again after conversion, and Password wipes its text when destroyed and when move-assigned.
 * readPasswordLine shows a prompt and turns echo off only when stdin is a terminal.
 * unlockFromStdin reads a password and passes it to FolderEncryption::unlock. takeStrength and
 * encryptedFolderHolding help the commands pick the key strength and the folder to unlock.
 */
#include "passwordinput.h"

#include "clisupport.h"

#include <vault/secretkey.h>

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace dayloom::cli {

namespace {

#ifndef Q_OS_WIN
// Echo off on the terminal for as long as this lives.
class EchoOff final {
public:
    explicit EchoOff(int fd) : m_fd(fd)
    {
        // If tcgetattr fails, nothing is changed and m_off stays false, so the destructor leaves
        // the terminal alone.
        if (tcgetattr(m_fd, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also drops input that was typed before the prompt and not yet read.
        m_off = tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        // Only settings this object changed are put back, as they were saved.
        if (m_off)
            tcsetattr(m_fd, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    int m_fd;
    termios m_saved{};
    bool m_off = false;
};
#endif

// One byte of stdin; false at its end or on an error. Byte by byte, so
// nothing after the line is taken into a buffer: the next line is the next
// password's.
bool readByte(char &c)
{
#ifdef Q_OS_WIN
    return _read(0, &c, 1) == 1;
#else
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got == 1)
            return true;
        // A read cut short by a signal is tried again; end of input (0) or any other error ends
        // the line.
        if (got < 0 && errno == EINTR)
            continue;
        return false;
    }
#endif
}

// Appends a byte; when the buffer is full it moves to a larger one and the
// old one is wiped, so no copy of the password is left behind in freed memory.
void append(QByteArray &line, char c)
{
    // The buffer doubles when full; starting from 256 reserved bytes, the 257th byte moves the
    // line into a 512-byte buffer.
    if (line.size() == line.capacity()) {
        QByteArray larger;
        larger.reserve(line.capacity() * 2);
        larger.append(line);
        wipe(line);
        line = std::move(larger);
    }
    line.append(c);
}

std::optional<Password> readLine()
{
    QByteArray line;
    line.reserve(256);
    char c = 0;
    // Tells an empty line ("\n" alone gives an empty password) from stdin ending before any byte
    // (nullopt).
    bool any = false;
    while (readByte(c)) {
        any = true;
        if (c == '\n')
            break;
        append(line, c);
    }
    if (!any)
        return std::nullopt;
    // Only a "\r" just before "\n" is removed: "secret\r\n" gives "secret". A last line without
    // "\n" keeps a trailing "\r".
    if (c == '\n' && line.endsWith('\r'))
        line.chop(1);
    Password password(QString::fromUtf8(line));
    // The raw bytes are wiped as soon as the QString holds them.
    wipe(line);
    return password;
}

} // namespace

Password::~Password()
{
    wipe(m_text);
}

Password::Password(Password &&other) noexcept : m_text(std::move(other.m_text)) {}

Password &Password::operator=(Password &&other) noexcept
{
    // Without this check, a self-move would wipe the very text it is about to keep.
    if (this != &other) {
        wipe(m_text);
        m_text = std::move(other.m_text);
    }
    return *this;
}

bool isTerminal(int fd)
{
#ifdef Q_OS_WIN
    return _isatty(fd);
#else
    return isatty(fd);
#endif
}

std::optional<Password> readPasswordLine(QTextStream &err, const QString &prompt)
{
    // Piped or redirected input gets no prompt and no terminal change.
    if (!isTerminal(0))
        return readLine();
    // The prompt goes to stderr and is flushed before reading, so it shows even when stdout is
    // redirected.
    err << prompt << Qt::flush;
#ifndef Q_OS_WIN
    // Echo stays off until the function returns, after the line has been read.
    EchoOff quiet(STDIN_FILENO);
#endif
    std::optional<Password> password = readLine();
    // Prints the newline that the unechoed Enter key did not.
    err << '\n' << Qt::flush;
    return password;
}

std::optional<KeyStrength> takeStrength(const Context &ctx, QStringList &args)
{
    KeyStrength strength = KeyStrength::Moderate;
    // Every --strength pair is handled, so the last one given wins. Both words are removed from
    // args, and --i makes the loop look again at the same index. A --strength with no value reads
    // an empty string and is rejected.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) != QLatin1String("--strength"))
            continue;
        const QString value = args.value(i + 1);
        if (value == QLatin1String("interactive"))
            strength = KeyStrength::Interactive;
        else if (value == QLatin1String("moderate"))
            strength = KeyStrength::Moderate;
        else if (value == QLatin1String("sensitive"))
            strength = KeyStrength::Sensitive;
        else {
            ctx.err << Tr::tr("--strength takes interactive, moderate or sensitive") << '\n';
            return std::nullopt;
        }
        args.remove(i, 2);
        --i;
    }
    return strength;
}

QString encryptedFolderHolding(const QString &path)
{
    // If the path is not a folder (a file, or nothing there), the search starts at its parent
    // folder.
    QDir folder(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(folder.path()).isDir())
        folder.setPath(QFileInfo(folder.path()).path());
    // Tries the folder itself, then each parent; cdUp fails at the root, and that ends the search.
    do {
        if (Keyring::existsIn(folder.path()))
            return folder.path();
    } while (folder.cdUp());
    return {};
}

int unlockFromStdin(const Context &ctx, const QString &folder)
{
    const std::optional<Password> password = readPasswordLine(ctx.err, Tr::tr("Password: "));
    if (!password) {
        ctx.err << Tr::tr("No password on stdin.") << '\n';
        return kExitFailure;
    }
    FolderEncryption encryption(folder);
    const FolderEncryption::Result result = encryption.unlock(password->text());
    // A folder without a keyring is only noted on stderr; kExitOk lets the command go on reading
    // plain pages.
    if (result.outcome == FolderEncryption::Outcome::NotEncrypted) {
        ctx.err << describeOutcome(result.outcome) << '\n';
        return kExitOk;
    }
    return result.outcome == FolderEncryption::Outcome::Done ? kExitOk : reportFailure(ctx, result);
}

int reportFailure(const Context &ctx, const FolderEncryption::Result &result)
{
    // Each failed page is escaped so it stays on one line.
    for (const QString &page : result.failed)
        ctx.err << escapedText(page, Escape::Line) << '\n';
    ctx.err << describeOutcome(result.outcome) << '\n';
    return kExitFailure;
}

} // namespace dayloom::cli
