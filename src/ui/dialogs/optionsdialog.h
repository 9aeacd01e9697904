#pragma once

#include <planner/settings.h>

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dayloom {

class Messages;

// Default row height of the grid for a font: the height of "Ap" in it + the
// grid line width + the scaled 5-pixel padding.
int gridRowHeight(const QFont &font, int gridLineWidth, double scalefactor);

// What the dialog asks of the main window.
struct OptionsCallbacks {
    // ApplyGridFont: the grid takes the font and colour and its row height from
    // gridRowHeight. Called at once by the font buttons; Cancel does not undo it.
    std::function<void(const GridFont &font, bool desktopFont)> applyGridFont;
    // Opens the help at a topic; the dialog asks for "Options".
    std::function<void(const QString &topic)> showHelp;
    // Asks for a font; empty on Cancel. Unset: the standard font dialog.
    std::function<std::optional<QFont>(const QFont &current)> chooseFont;
    // Asks for a folder, starting at `current`; empty on Cancel. Unset: the standard folder dialog.
    std::function<QString(const QString &current)> chooseFolder;
    // Where a refused plan folder is explained. Unset: message boxes.
    Messages *messages = nullptr;
};

// "Options": edits the settings in place. The font buttons change the font and
// `deffont` at once; OK stores the rest; Cancel stores nothing more.
// `richEditors` is false only where the rich cell editor lacks spell checking
// and link detection (Windows before 8): the group is then disabled.
class OptionsDialog final : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Settings &settings, OptionsCallbacks callbacks, bool richEditors = true, QWidget *parent = nullptr);

    // After OK: "Food menu editor" was switched, so a daily diary on show must
    // be rebuilt in the new layout with its saved text.
    bool foodMenuChanged() const { return m_foodMenuChanged; }
    // After OK: the plan folder is another one (planFolderFor of the settings),
    // so the window must switch its plan folder and recent files list.
    bool planFolderChanged() const { return m_planFolderChanged; }

    // Whether the plan folder is encrypted now: the box "Encrypt files with a password" starts so.
    void setEncrypted(bool encrypted);
    // After OK: the box was switched, so encryption is to be turned on (true) or off.
    std::optional<bool> encryptionSwitched() const { return m_encryptionSwitched; }
    // After OK: the box is ticked (a folder left half encrypted is finished then).
    bool encryptionWanted() const;

    // After OK: "Start with the desktop session" as ticked (the window writes the autostart entry).
    bool startWithSession() const;
    void setStartWithSession(bool on);

    void accept() override;

private:
    void changeFont();
    void setDefaultFont();
    void showSample();
    void browsePlanFolder();
    // Checks the typed plan folder and creates it; false, with a message, when it cannot serve.
    bool takePlanFolder();

    Settings &m_settings;
    OptionsCallbacks m_callbacks;
    bool m_richEditors;
    bool m_foodMenuChanged = false;
    bool m_planFolderChanged = false;
    bool m_encrypted = false;
    std::optional<bool> m_encryptionSwitched;

    QCheckBox *m_hints;
    QSpinBox *m_lockMinutes;
    QCheckBox *m_directEdit;
    QCheckBox *m_saveWithoutAsking;
    QComboBox *m_startHour;
    QLineEdit *m_planFolder;
    QLabel *m_sample;
    QCheckBox *m_foodMenu;
    QGroupBox *m_richEditorsGroup;
    QCheckBox *m_showUrls;
    QCheckBox *m_spellChecking;
    QGroupBox *m_planningGroup;
    QCheckBox *m_remind;
    QComboBox *m_remindMinutes;
    QCheckBox *m_keepInTray;
    QCheckBox *m_startWithSession;
    QCheckBox *m_bringForward;
    QCheckBox *m_clock24;
    QComboBox *m_language;
    QLabel *m_languageNote;
};

} // namespace dayloom
