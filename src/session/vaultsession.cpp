/*
 * Ties a plan folder's encryption to the Session's page road. Keyrings are registered with the
 * Keychain, passwords are asked through PasswordPrompts, and FolderEncryption jobs turn encryption
 * on or off or change the password, always after the save prompt where pages change. Locking
 * remembers the page on show and hides it with Session::showNoPage; unlocking brings it back with
 * loadplan or BuildPage. A single-shot idle timer locks the folder after the set minutes, and
 * m_asking keeps a second prompt or lock from starting while one runs. Session's queued pageLocked
 * and its pageReady drive offerUnlockFor and lookForKeyring.
 */
#include "vaultsession.h"

#include "session.h"

#include <planner/messages.h>
#include <planner/safewrite.h>
#include <vault/folderencryption.h>
#include <vault/keychain.h>
#include <vault/pagefiles.h>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace dayloom {

using Ask = PasswordPrompts::Ask;
using Outcome = FolderEncryption::Outcome;

QString VaultSession::lockedStatusText()
{
    return msgFolderLocked();
}

namespace {

QString turnOnStopped()
{
    return VaultSession::tr("Stopped before every page was encrypted. The pages done stay encrypted and encryption "
                            "stays on: press OK in Options with \"Encrypt files with a password\" ticked to encrypt "
                            "the rest.");
}

QString turnOffStopped()
{
    return VaultSession::tr("Stopped before every page was decrypted. The pages done are plain again, but encryption "
                            "stays on: untick \"Encrypt files with a password\" in Options again to decrypt the rest.");
}

// NewerVersion gets its own message; every other failing status is reported as a damaged keyring.
QString keyringProblem(Keyring::Status status)
{
    return status == Keyring::Status::NewerVersion ? msgNewerEncryption() : describeOutcome(Outcome::KeyringDamaged);
}

} // namespace

// The moderate KDF limits are used both for a new keyring and for a changed password.
VaultSession::VaultSession(Session &session, Messages &messages, PasswordPrompts &prompts, QObject *parent)
    : QObject(parent), m_session(session), m_messages(messages), m_prompts(prompts),
      m_limits(KdfLimits::of(KeyStrength::Moderate))
{
    // Single shot: idleReached fires once, and every later run is started explicitly.
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, &VaultSession::idleReached);
    // Asked once the road that met the locked page has ended.
    connect(&m_session, &Session::pageLocked, this, &VaultSession::offerUnlockFor, Qt::QueuedConnection);
    // Each finished page gives a keyring that arrived meanwhile a chance to be noticed.
    connect(&m_session, &Session::pageReady, this, &VaultSession::lookForKeyring);
    // Idle lock after 15 minutes unless the window sets another value.
    setLockMinutes(15);
}

QString VaultSession::folder() const
{
    return m_session.page().plandir;
}

bool VaultSession::isEncrypted() const
{
    // Either a keyring in the folder or the Keychain's record of the folder as encrypted is
    // enough.
    return Keyring::existsIn(folder()) || Keychain::stateOf(folder()).encrypted;
}

bool VaultSession::isLocked() const
{
    const Keychain::FolderState state = Keychain::stateOf(folder());
    // The Keychain's lock state decides for a folder it knows; an unregistered folder with a
    // keyring counts as locked.
    return state.encrypted ? state.locked() : Keyring::existsIn(folder());
}

bool VaultSession::hasPlainPages() const
{
    // Only a folder with a keyring can have pages left plain; any_of stops at the first page that
    // reads Ok unencrypted.
    if (!Keyring::existsIn(folder()))
        return false;
    const QStringList pages = FolderEncryption(folder()).pageFiles();
    return std::any_of(pages.begin(), pages.end(), [](const QString &page) {
        const PageBytes read = readPageBytes(page);
        return read.status == PageRead::Ok && !read.encrypted;
    });
}

// Returns whether the folder can be used: true with no keyring or a readable one, false for any
// other keyring status, which records the folder as locked with an empty key id and, when `tell`,
// names the keyring file in a message.
bool VaultSession::registerFolder(const QString &folder, bool tell)
{
    Keyring keyring;
    const Keyring::Status status = Keyring::read(folder, keyring);
    switch (status) {
    case Keyring::Status::Missing:
        return true;
    case Keyring::Status::Ok: {
        const Keychain::FolderState known = Keychain::stateOf(folder);
        // A folder not yet known as encrypted, or known under another key id, is recorded anew as
        // locked with this keyring's id.
        if (!known.encrypted || known.keyId != keyring.keyId())
            Keychain::addLockedFolder(folder, keyring.keyId());
        return true;
    }
    default:
        // Nothing is written into a folder whose key cannot be had.
        Keychain::addLockedFolder(folder, {});
        if (tell)
            m_messages.ShowInfo(keyringProblem(status), Keyring::pathIn(folder));
        return false;
    }
}

bool VaultSession::openFolder()
{
    const bool readable = registerFolder(folder(), true);
    // Emitted before either branch, so the window's encryption state is current even when the page
    // is then hidden or a password asked.
    emit encryptionChanged(isEncrypted());
    if (!readable) {
        showLocked();
        return false;
    }
    // A readable but locked folder asks for its password at once; that answer is openFolder's
    // result.
    if (isLocked())
        return unlock();
    restartIdle();
    return true;
}

// Asks again after each WrongPassword, showing msgWrongPassword above the fields; nullopt only on
// Cancel. Any other outcome, failure included, is returned as it is.
std::optional<FolderEncryption::Result>
VaultSession::withPassword(Ask ask,
                           const std::function<FolderEncryption::Result(const QString &, const QString &)> &job)
{
    QString error;
    for (;;) {
        std::optional<PasswordPrompts::Answer> answer = m_prompts.askPassword(ask, error);
        if (!answer)
            return std::nullopt;
        // Wipes both passwords after each try, also when the loop asks again.
        const auto forget = qScopeGuard([&] {
            wipe(answer->password);
            wipe(answer->newPassword);
        });
        FolderEncryption::Result result = job(answer->password, answer->newPassword);
        if (result.outcome != Outcome::WrongPassword)
            return result;
        error = msgWrongPassword();
    }
}

// The progress callback swaps the busy cursor for a progress dialog at its first step; a job that
// never steps only has its busy cursor cleared. A false from stepProgress is handed back to the
// job to stop it.
template <typename Job> auto VaultSession::withProgress(const QString &label, Job job)
{
    // The key is derived before the first page: a busy cursor until then.
    bool begun = false;
    m_prompts.setBusy(true);
    const FolderEncryption::Progress progress = [&](int done, int total) {
        if (!begun) {
            begun = true;
            m_prompts.setBusy(false);
            m_prompts.beginProgress(label);
        }
        return m_prompts.stepProgress(done, total);
    };
    auto result = job(progress);
    if (begun)
        m_prompts.endProgress();
    else
        m_prompts.setBusy(false);
    return result;
}

bool VaultSession::unlockFolder(const QString &folder)
{
    if (m_asking)
        return false;
    // m_asking stays true until return, so lock, idleReached, offerUnlockFor and lookForKeyring
    // start nothing meanwhile; a nested call returns false.
    QScopedValueRollback asking(m_asking, true);
    const auto result = withPassword(Ask::Unlock, [&](const QString &password, const QString &) {
        m_prompts.setBusy(true);
        FolderEncryption::Result opened = FolderEncryption(folder).unlock(password);
        m_prompts.setBusy(false);
        return opened;
    });
    if (!result)
        return false;
    // Any outcome other than these two is shown with the keyring's path and leaves the folder
    // locked.
    switch (result->outcome) {
    case Outcome::Done:
        return true;
    case Outcome::NotEncrypted: // the keyring went meanwhile: decrypted on another computer
        Keychain::forget(folder);
        return true;
    default:
        m_messages.ShowInfo(describeOutcome(result->outcome), Keyring::pathIn(folder));
        return false;
    }
}

bool VaultSession::unlock()
{
    // An unlocked folder skips the prompt; a cancelled or failed unlock hides the page again.
    if (isLocked() && !unlockFolder(folder())) {
        showLocked();
        return false;
    }
    // The window's commands come back before the page, which sets some of them.
    emit lockedChanged(false);
    emit encryptionChanged(isEncrypted());
    // Only a page hidden by showLocked is brought back.
    if (m_hidden)
        restorePage();
    restartIdle();
    return true;
}

bool VaultSession::lock(bool askAgain)
{
    const PageState &page = m_session.page();
    // Refused while a prompt runs, a page is loading or being built, or the folder is not
    // encrypted.
    if (m_asking || page.loading || page.building || !isEncrypted())
        return false;
    // Cancel at the save prompt keeps the folder open and restarts the idle countdown, so the lock
    // is tried again later.
    if (!page.nopage && m_session.checksave(page.currentfile) == mrCancel) {
        restartIdle();
        return false;
    }
    // Every key goes, also that of a page opened from another encrypted folder.
    Keychain::lockAll();
    showLocked();
    // With askAgain the password is asked straight away, as after an idle lock.
    if (askAgain)
        unlock();
    return true;
}

void VaultSession::showLocked()
{
    m_idle.stop();
    // The return point is taken only on the first hide and only from a page with a file, so a page
    // without one leaves the earlier return point in place.
    if (!m_hidden) {
        const PageState &page = m_session.page();
        if (!page.nopage && !page.currentfile.isEmpty()) {
            m_returnKind = page.currentplan;
            m_returnDate = page.pagedate;
            m_returnFile = page.currentfile;
        }
        m_hidden = true;
        m_session.showNoPage(lockedStatusText());
    }
    // Both signals are sent on every call, also when the page was already hidden.
    emit lockedChanged(true);
    emit statusMessage(lockedStatusText());
}

void VaultSession::restorePage()
{
    m_hidden = false;
    // An undated page comes back from its file if that still exists and loads; otherwise the
    // remembered kind and date are rebuilt.
    if (!m_returnFile.isEmpty() && !isDated(m_returnKind) && QFileInfo(m_returnFile).isFile() &&
        m_session.loadplan(m_returnFile, dateZero()))
        return;
    // Nothing was on show yet (locked at start): the first page.
    if (!m_returnDate.isValid() || isDateZero(m_returnDate)) {
        m_session.SwitchPlan(m_returnKind);
        return;
    }
    m_session.setCurrentPlan(m_returnKind);
    // Building with focus and load, then selecting the date's tree node, mirrors showing a dated
    // page.
    m_session.BuildPage(m_returnKind, m_returnDate, true, true);
    if (isDated(m_returnKind))
        m_session.SelectDateNode(m_returnDate);
}

void VaultSession::report(const FolderEncryption::Result &result, const QString &done, const QString &stopped)
{
    // PagesFailed lists the failed pages separated by '\r'; other failures name the keyring file.
    switch (result.outcome) {
    case Outcome::Done:
        emit statusMessage(done);
        break;
    case Outcome::Cancelled:
        m_messages.ShowInfo(stopped);
        break;
    case Outcome::PagesFailed:
        m_messages.ShowInfo(describeOutcome(result.outcome), result.failed.join(QLatin1Char('\r')));
        break;
    default:
        m_messages.ShowInfo(describeOutcome(result.outcome), Keyring::pathIn(folder()));
        break;
    }
}

bool VaultSession::turnOn()
{
    const QString planFolder = folder();
    // Refused while asking or when the folder is locked; the save prompt comes first so the page
    // on disk is current before its file is rewritten.
    if (m_asking || isLocked())
        return false;
    if (m_session.checksave(m_session.page().currentfile) == mrCancel)
        return false;
    QScopedValueRollback asking(m_asking, true);
    std::optional<FolderEncryption::Result> result;
    FolderEncryption encryption(planFolder);
    const auto encryptPages = [&](const VaultKey &key) {
        return withProgress(
            tr("Encrypting the pages of the plan folder..."),
            [&](const FolderEncryption::Progress &progress) { return encryption.encryptPages(key, progress); });
    };
    if (Keyring::existsIn(planFolder)) {
        // An earlier run stopped: the folder's own password finishes it.
        result = withPassword(Ask::FinishTurnOn, [&](const QString &password, const QString &) {
            FolderEncryption::Result opened = encryption.unlock(password);
            // A failed unlock's result goes back to withPassword, so a wrong password is asked
            // again.
            return opened.outcome == Outcome::Done ? encryptPages(opened.key) : opened;
        });
    } else {
        std::optional<PasswordPrompts::Answer> answer = m_prompts.askPassword(Ask::NewPassword, {});
        if (!answer)
            return false;
        const auto forget = qScopeGuard([&] {
            wipe(answer->password);
            wipe(answer->newPassword);
        });
        // The keyring first, so that the recovery key is kept before any page depends on it.
        m_prompts.setBusy(true);
        // The NewPassword ask puts the typed password in newPassword.
        FolderEncryption::Result made = encryption.createKeyring(answer->newPassword, m_limits);
        m_prompts.setBusy(false);
        if (made.outcome != Outcome::Done) {
            m_messages.ShowInfo(describeOutcome(made.outcome), made.failed.join(QLatin1Char('\r')));
            return false;
        }
        // The keyring now exists, so the window shows encryption on before the pages are done.
        emit encryptionChanged(true);
        m_prompts.showRecoveryKey(made.recoveryKey);
        // The recovery key is cleared once shown; it is not kept in memory.
        wipe(made.recoveryKey);
        result = encryptPages(made.key);
    }
    // Emitted again because a stopped or failed job leaves the state the disk now has.
    emit encryptionChanged(isEncrypted());
    if (!result)
        return false;
    report(*result, tr("The plan folder is encrypted."), turnOnStopped());
    restartIdle();
    afterPagesChanged();
    // True only when every page was encrypted; a stopped run leaves encryption on for a later
    // finish.
    return result->outcome == Outcome::Done;
}

bool VaultSession::turnOff()
{
    const QString planFolder = folder();
    if (m_asking || isLocked() || !Keyring::existsIn(planFolder))
        return false;
    if (m_session.checksave(m_session.page().currentfile) == mrCancel)
        return false;
    std::optional<FolderEncryption::Result> result;
    {
        // The scope ends m_asking before the report and the reload below.
        QScopedValueRollback asking(m_asking, true);
        result = withPassword(Ask::TurnOff, [&](const QString &password, const QString &) {
            return withProgress(tr("Decrypting the pages of the plan folder..."),
                                [&](const FolderEncryption::Progress &progress) {
                                    return FolderEncryption(planFolder).turnOff(password, progress);
                                });
        });
    }
    if (!result)
        return false;
    report(*result, tr("The plan folder is no longer encrypted."), turnOffStopped());
    emit encryptionChanged(isEncrypted());
    restartIdle();
    afterPagesChanged();
    // Like turnOn, true only when every page was decrypted.
    return result->outcome == Outcome::Done;
}

bool VaultSession::changePassword()
{
    const QString planFolder = folder();
    if (m_asking || isLocked() || !Keyring::existsIn(planFolder))
        return false;
    std::optional<FolderEncryption::Result> result;
    {
        QScopedValueRollback asking(m_asking, true);
        result = withPassword(Ask::ChangePassword, [&](const QString &password, const QString &newPassword) {
            m_prompts.setBusy(true);
            FolderEncryption::Result changed =
                FolderEncryption(planFolder).changePassword(password, newPassword, m_limits);
            m_prompts.setBusy(false);
            return changed;
        });
    }
    if (!result)
        return false;
    // Any failure other than a wrong password is shown with the keyring's path.
    if (result->outcome != Outcome::Done) {
        m_messages.ShowInfo(describeOutcome(result->outcome), Keyring::pathIn(planFolder));
        return false;
    }
    emit statusMessage(tr("The password was changed."));
    return true;
}

void VaultSession::afterPagesChanged()
{
    // The page on show was saved (or its changes left) before the pages changed.
    if (!m_session.page().nopage && !m_session.page().loading && !m_session.page().building)
        m_session.reloadPage();
}

void VaultSession::offerUnlockFor(const QString &path)
{
    if (m_asking || m_hidden)
        return;
    // The keyring lies in the page's folder or in one above it (the plan folder).
    QString keyringFolder;
    // Walks up from the page's folder until a keyring is found or cdUp fails at the root.
    for (QDir dir = QFileInfo(path).absoluteDir();;) {
        if (Keyring::existsIn(dir.path())) {
            keyringFolder = dir.path();
            break;
        }
        if (!dir.cdUp())
            break;
    }
    if (keyringFolder.isEmpty() || !registerFolder(keyringFolder, true))
        return;
    // The password is asked only when the Keychain reports the page's path as locked.
    if (Keychain::stateOf(path).locked() && !unlockFolder(keyringFolder))
        return;
    emit encryptionChanged(isEncrypted());
    restartIdle();
    // The page on show is read again; another page is opened as undated, after the save prompt.
    if (path == m_session.page().currentfile)
        m_session.reloadPage();
    else if (m_session.checksave(m_session.page().currentfile) != mrCancel)
        m_session.loadplan(path, dateZero());
}

void VaultSession::lookForKeyring()
{
    // A keyring that came from another computer: pages saved from now on are
    // sealed, and those that arrive sealed need the password.
    if (m_asking || m_hidden || Keychain::stateOf(folder()).encrypted || !Keyring::existsIn(folder()))
        return;
    // Deferred until the current road ends; the conditions are checked again because a prompt or a
    // hide may have come meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (m_asking || m_hidden || Keychain::stateOf(folder()).encrypted)
            return;
        if (!registerFolder(folder(), true)) {
            emit encryptionChanged(true);
            // An unreadable keyring hides the page without offering an unlock.
            lock(false);
            return;
        }
        emit encryptionChanged(true);
        if (isLocked() && !unlockFolder(folder())) {
            showLocked();
            return;
        }
        restartIdle();
        m_session.reloadPage();
    });
}

void VaultSession::setLockMinutes(int minutes)
{
    // Negative minutes become 0, which turns the idle lock off.
    setIdleInterval(std::chrono::minutes(qMax(0, minutes)));
}

void VaultSession::setIdleInterval(std::chrono::milliseconds interval)
{
    m_idleInterval = interval;
    restartIdle();
}

void VaultSession::noteActivity()
{
    // Only a running countdown is restarted, so activity never starts the idle lock; start() with
    // no argument reuses the last interval.
    if (m_idle.isActive())
        m_idle.start();
}

void VaultSession::restartIdle()
{
    // Counts down only with a positive interval, a page not hidden and a folder that is encrypted
    // and unlocked.
    if (m_idleInterval.count() > 0 && !m_hidden && isEncrypted() && !isLocked())
        m_idle.start(m_idleInterval);
    else
        m_idle.stop();
}

void VaultSession::idleReached()
{
    const PageState &page = m_session.page();
    // A busy session or a veto from m_mayLockNow postpones the lock by one full interval.
    if (m_asking || page.loading || page.building || (m_mayLockNow && !m_mayLockNow())) {
        m_idle.start();
        return;
    }
    lock(true);
}

} // namespace dayloom
