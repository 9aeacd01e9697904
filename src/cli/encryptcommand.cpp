/*
 * The encrypt, decrypt and change-password commands. Each checks its words, checks that the plan
 * folder is a directory, reads passwords from stdin through readPasswordLine and passes the work
 * to FolderEncryption. Its Result is reported on failure. Usage errors exit with 2, failures with
 * 1 and success with 0.
 */
#include "clisupport.h"
#include "passwordinput.h"

#include <planner/safewrite.h>
#include <vault/folderencryption.h>
#include <vault/keychain.h>
#include <vault/keyring.h>
#include <vault/pagefiles.h>

#include <QFileInfo>

namespace dayloom::cli {

namespace {

// Only marked for translation here; usage translates the text through Tr::tr when it prints it.
const char kEncryptUsage[] = QT_TRANSLATE_NOOP(
    "dayloom::cli",
    "Usage: dayloom-cli [--plan-folder DIR] encrypt --password-stdin [--strength interactive|moderate|sensitive]\n"
    "       dayloom-cli [--plan-folder DIR] decrypt --password-stdin\n"
    "       dayloom-cli [--plan-folder DIR] change-password [--strength interactive|moderate|sensitive]\n");

// Prints the problem, if any, before the usage text and returns kExitUsage, so callers can return
// the call directly.
int usage(const Context &ctx, const QString &problem = {})
{
    if (!problem.isEmpty())
        ctx.err << problem << '\n';
    ctx.err << Tr::tr(kEncryptUsage);
    return kExitUsage;
}

// "Encrypting 120/400" on one line, rewritten in place; only for a person
// watching a terminal, never into a log or a pipe.
FolderEncryption::Progress progressOn(const Context &ctx, const QString &what)
{
    // Descriptor 2 is stderr; when it is not a terminal the callback is left empty.
    if (!isTerminal(2))
        return {};
    // ctx is captured by reference, so the callback must not outlive the Context. The final call,
    // e.g. "Encrypting 400/400", ends the line.
    return [&ctx, what](int done, int total) {
        ctx.err << '\r' << what << ' ' << done << '/' << total << (done == total ? "\n" : "") << Qt::flush;
        return true;
    };
}

bool folderMissing(const Context &ctx)
{
    // False both for a missing path and for a path that is a file.
    if (QFileInfo(ctx.planFolder).isDir())
        return false;
    ctx.err << Tr::tr("No plan folder at %1").arg(escapedText(ctx.planFolder, Escape::Line)) << '\n';
    return true;
}

// No value both when no line was read and when the line was empty; each case prints its own
// message first.
std::optional<Password> newPassword(const Context &ctx)
{
    std::optional<Password> password = readPasswordLine(ctx.err, Tr::tr("New password: "));
    if (!password)
        ctx.err << Tr::tr("No password on stdin.") << '\n';
    else if (password->text().isEmpty()) {
        ctx.err << Tr::tr("The new password is empty.") << '\n';
        password.reset();
    }
    return password;
}

} // namespace

// A new folder gets its keyring first, and its recovery key is printed before
// any page is touched: a run stopped midway has shown it already, and the run
// that finishes the job opens the keyring that is there.
int runEncrypt(const Context &ctx, const QStringList &args)
{
    QStringList words = args;
    // removeAll returns how many were removed, so the flag counts wherever it stands, even
    // repeated.
    const bool fromStdin = words.removeAll(QStringLiteral("--password-stdin")) > 0;
    const auto strength = takeStrength(ctx, words);
    if (!strength)
        return kExitUsage;
    // Leftover words or a missing flag lead to usage; only the missing flag gets its own
    // explanatory line.
    if (!words.isEmpty() || !fromStdin)
        return usage(ctx,
                     fromStdin ? QString() : Tr::tr("encrypt reads the password from stdin: give --password-stdin"));
    if (folderMissing(ctx))
        return kExitFailure;

    const std::optional<Password> password = newPassword(ctx);
    if (!password)
        return kExitFailure;
    FolderEncryption encryption(ctx.planFolder);
    FolderEncryption::Result result;
    // An existing keyring means an earlier run stopped midway or the folder was set up before, and
    // turnOn takes the password and strength for it.
    if (Keyring::existsIn(ctx.planFolder)) {
        result = encryption.turnOn(password->text(), KdfLimits::of(*strength), progressOn(ctx, Tr::tr("Encrypting")));
        if (result.outcome == FolderEncryption::Outcome::Done)
            ctx.err << Tr::tr(
                           "The plan folder already had a keyring: the rest of its pages were encrypted with its key.")
                    << '\n';
    } else {
        FolderEncryption::Result made = encryption.createKeyring(password->text(), KdfLimits::of(*strength));
        // A keyring that could not be made stops the command before any page is touched.
        if (made.outcome != FolderEncryption::Outcome::Done)
            return reportFailure(ctx, made);
        // Streamed as it is: no copy of the key is left in memory by a formatted text.
        ctx.out << Tr::tr("Recovery key: ") << made.recoveryKey << '\n'
                << Tr::tr("Keep it somewhere safe: it unlocks the plan folder if the password is forgotten.") << '\n'
                << Qt::flush;
        // Wiped right after it has been streamed.
        wipe(made.recoveryKey);
        // The pages are encrypted with the key of the keyring just made, without deriving it from
        // the password again.
        result = encryption.encryptPages(made.key, progressOn(ctx, Tr::tr("Encrypting")));
    }
    if (result.outcome != FolderEncryption::Outcome::Done)
        return reportFailure(ctx, result);
    // %n picks the plural form for the number of pages changed.
    ctx.out << Tr::tr("Encrypted %n page(s).", nullptr, result.changed) << '\n';
    return kExitOk;
}

int runDecrypt(const Context &ctx, const QStringList &args)
{
    QStringList words = args;
    const bool fromStdin = words.removeAll(QStringLiteral("--password-stdin")) > 0;
    if (!words.isEmpty() || !fromStdin)
        return usage(ctx,
                     fromStdin ? QString() : Tr::tr("decrypt reads the password from stdin: give --password-stdin"));
    if (folderMissing(ctx))
        return kExitFailure;
    const std::optional<Password> password = readPasswordLine(ctx.err, Tr::tr("Password: "));
    if (!password) {
        ctx.err << Tr::tr("No password on stdin.") << '\n';
        return kExitFailure;
    }
    FolderEncryption encryption(ctx.planFolder);
    const FolderEncryption::Result result = encryption.turnOff(password->text(), progressOn(ctx, Tr::tr("Decrypting")));
    if (result.outcome != FolderEncryption::Outcome::Done)
        return reportFailure(ctx, result);
    ctx.out << Tr::tr("Decrypted %n page(s).", nullptr, result.changed) << '\n';
    return kExitOk;
}

int runChangePassword(const Context &ctx, const QStringList &args)
{
    QStringList words = args;
    // Ignored rather than refused, so giving the flag is not a usage error.
    words.removeAll(QStringLiteral("--password-stdin")); // stdin is where both come from anyway
    const auto strength = takeStrength(ctx, words);
    if (!strength)
        return kExitUsage;
    if (!words.isEmpty())
        return usage(ctx);
    if (folderMissing(ctx))
        return kExitFailure;
    // Read in order, the old password from the first line and the new one from the second.
    const std::optional<Password> old = readPasswordLine(ctx.err, Tr::tr("Password: "));
    if (!old) {
        ctx.err << Tr::tr("No password on stdin: give the old and the new password on two lines.") << '\n';
        return kExitFailure;
    }
    const std::optional<Password> changed = newPassword(ctx);
    if (!changed)
        return kExitFailure;
    FolderEncryption encryption(ctx.planFolder);
    const FolderEncryption::Result result =
        encryption.changePassword(old->text(), changed->text(), KdfLimits::of(*strength));
    if (result.outcome != FolderEncryption::Outcome::Done)
        return reportFailure(ctx, result);
    ctx.out << Tr::tr("Password changed; the pages are as they were.") << '\n';
    return kExitOk;
}

} // namespace dayloom::cli
