#pragma once

#include "sessioninterfaces.h"

#include <planner/plancatalogue.h>
#include <vault/folderencryption.h>
#include <vault/keyring.h>

#include <QDate>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace dayloom {

class Messages;
class Session;

// The plan folder's encryption as the person meets it: the password asked at
// start, locking by hand or after a while without use, unlocking, turning
// encryption on and off, and changing the password. The pages themselves stay
// the session's; this class locks them away and brings them back.
//   VaultSession vault(session, messages, prompts);
//   if (vault.openFolder()) session.SwitchPlan(dailydiary); // asks for the password first
class VaultSession final : public QObject {
    Q_OBJECT
public:
    VaultSession(Session &session, Messages &messages, PasswordPrompts &prompts, QObject *parent = nullptr);

    // How hard new passwords are made to guess (Moderate; tests take Interactive).
    void setLimits(KdfLimits limits) { m_limits = limits; }

    // The plan folder holds a keyring.
    bool isEncrypted() const;
    // Encrypted, and its key is not at hand: no page is shown.
    bool isLocked() const;
    // Encrypted, but an earlier run left some pages plain.
    bool hasPlainPages() const;

    // At start and after the plan folder changed: a folder with a keyring asks
    // for its password once. False when the folder stays locked (no page shown).
    bool openFolder();
    // Asks for the password (or the recovery key) until it is right or the
    // person cancels; then brings back the page that was on show. A damaged
    // keyring is said to be damaged and ends the asking.
    bool unlock();
    // The page goes through the save prompt (Cancel keeps the folder open),
    // then the key is dropped and the grid emptied. With `askAgain`, the
    // unlock prompt follows at once.
    bool lock(bool askAgain = true);

    // A new password twice, the recovery key shown, then every page encrypted;
    // with a keyring already there (a run that was stopped) the password
    // finishes the job. The page on show is saved first and read again after.
    bool turnOn();
    // The password, then every page decrypted and the keyring removed.
    bool turnOff();
    // The present password and a new one: only the keyring changes.
    bool changePassword();

    // Locks after this long without input; 0 never.
    void setLockMinutes(int minutes);
    void setIdleInterval(std::chrono::milliseconds interval);
    // Key or mouse input: the idle time starts again.
    void noteActivity();
    // Whether the idle lock may run now (no dialog open); asked when the time is up.
    void setMayLockNow(std::function<bool()> mayLock) { m_mayLockNow = std::move(mayLock); }

    static QString lockedStatusText();

signals:
    // The plan folder locked (no page on show) or unlocked.
    void lockedChanged(bool locked);
    // Encryption was turned on or off, or found at start.
    void encryptionChanged(bool encrypted);
    void statusMessage(const QString &text);

private:
    // The closing word of turning encryption on or off: the status line when
    // done, else a message with what stopped it.
    void report(const FolderEncryption::Result &result, const QString &done, const QString &stopped);
    QString folder() const;
    // A folder with a keyring the keychain has not met yet is added to it, locked.
    // False when the keyring is damaged.
    bool registerFolder(const QString &folder, bool tell);
    bool unlockFolder(const QString &folder);
    void showLocked();
    void restorePage();
    // Asks with `ask` until the job no longer finds the password wrong; nothing on Cancel.
    std::optional<FolderEncryption::Result>
    withPassword(PasswordPrompts::Ask ask,
                 const std::function<FolderEncryption::Result(const QString &, const QString &)> &job);
    // Runs one pass over the pages with the progress prompt; returns its outcome.
    template <typename Job> auto withProgress(const QString &label, Job job);
    void afterPagesChanged();
    void offerUnlockFor(const QString &path);
    void lookForKeyring();
    void restartIdle();
    void idleReached();

    Session &m_session;
    Messages &m_messages;
    PasswordPrompts &m_prompts;
    KdfLimits m_limits;
    QTimer m_idle;
    std::chrono::milliseconds m_idleInterval{0};
    std::function<bool()> m_mayLockNow;
    bool m_asking = false;
    bool m_hidden = false;
    bool m_wasEncrypted = false;
    // The page to bring back after unlocking.
    tplantype m_returnKind = dailydiary;
    QDate m_returnDate;
    QString m_returnFile;
};

} // namespace dayloom
