#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace dayloom {

// The save and open dialogs. Both answer an empty text when cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString getSaveFileName(const QString &folder, const QString &proposedName, const QString &filter) = 0;
    virtual QString getOpenFileName(const QString &folder, const QString &filter) = 0;
};

// What the session needs from the view of the page: its open cell editors.
class PageEditors {
public:
    virtual ~PageEditors() = default;
    // An open cell editor holds edits that have not reached the cell yet.
    virtual bool hasUnsavedEdit() const = 0;
    // Ends any edit in progress; its text goes into the cell.
    virtual void endEdit() = 0;
    // Hides the drop-down date editor and spin editors without keeping their text.
    virtual void hideEditors() = 0;
};

// What an encrypted plan folder asks of the person: passwords, the recovery
// key to keep, and patience. The widgets answer with dialogs; tests script it.
class PasswordPrompts {
public:
    enum class Ask {
        Unlock,         // the password or the recovery key of a locked folder
        FinishTurnOn,   // the password, to encrypt the pages an earlier run left plain
        TurnOff,        // the password, to decrypt every page
        NewPassword,    // a new password, typed twice
        ChangePassword, // the present password (or the recovery key) and a new one typed twice
    };
    struct Answer {
        QString password;    // the one asked for, or the present one
        QString newPassword; // NewPassword, ChangePassword
    };
    virtual ~PasswordPrompts() = default;
    // Nothing on Cancel. `error` ("Wrong password") stands above the fields.
    virtual std::optional<Answer> askPassword(Ask ask, const QString &error) = 0;
    // Shows a new folder's recovery key, once; returns when the person has kept it.
    virtual void showRecoveryKey(const QString &recoveryKey) = 0;
    // A job over every page: `step` before each page and once at the end; false stops the job.
    virtual void beginProgress(const QString &label) = 0;
    virtual bool stepProgress(int done, int total) = 0;
    virtual void endProgress() = 0;
    // Deriving a key from a password takes about a second.
    virtual void setBusy(bool busy) = 0;
};

// The filter of both file dialogs.
inline QString planFileFilter()
{
    return QCoreApplication::translate("dayloom::Session", "TXT files (*.txt)");
}

} // namespace dayloom
