#pragma once

#include <planner/recentfiles.h>
#include <planner/settings.h>
#include <session/planning/appointments.h>
#include <session/session.h>
#include <session/vaultsession.h>
#include <ui/dialogs/qtpasswordprompts.h>
#include <ui/platform/qtfilechooser.h>
#include <ui/platform/qtmessages.h>

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLabel;
class QPushButton;
class QSystemTrayIcon;
class QToolBar;
class QWidget;

namespace dayloom {

class DesktopNotifier;
class EditCommands;
class FindWindow;
class FindWindowHost;
class HitNavigator;
class InputWatch;
class GridView;
class LeftPanel;
class MainActions;
class PanelCycle;
class PagePrinting;
class TssHelpDialog;
class RecentMenu;

// The main window `Tdayloomform`: assembles the page, the left panel, menus,
// toolbar and status bar around one Session, and forwards commands to it.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // `startArgument`: the single command-line argument, a date to open after
    // today's diary. `messages` and `files` replace the dialogs (tests script them).
    explicit MainWindow(const QString &startArgument = {}, Messages *messages = nullptr, FileChooser *files = nullptr,
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    Session &session() { return m_session; }
    // The plan folder's encryption: lock, unlock, password (tests set its key limits).
    VaultSession &vault() { return m_vault; }
    // The reminders of today's appointments (tests move its clock).
    ReminderSchedule &reminders() { return m_reminders; }
    MainActions &actions() { return *m_actions; }
    // F6, Shift+F6, Ctrl+Tab and Ctrl+Shift+Tab: calendar, entry tree and page in turn.
    PanelCycle &panelCycle() { return *m_panelCycle; }
    Messages &messages() { return m_messages; }
    double scalefactor() const { return m_scalefactor; }

    // A second start asked for us: restore if minimised, raise, activate; a
    // date argument of that start opens that day's diary.
    void bringToFront(const QString &argument = {});
    // A message in the status bar's second panel for three seconds.
    void sbstatus(const QString &message);
    // A problem (a refused key, a page not saved): it stays, with its sign, until the next key or click.
    void sbproblem(const QString &message);
    void showStatus(const QString &message, StatusKind kind);
    void clearProblem();
    // Window layout after every page change and resize: column widths.
    void fitColumns();
    // Merges the page on show with one of its conflict copies (the oldest when none is named).
    void resolveConflict(const QString &copy = {});

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUp(const QString &startArgument);
    void createWidgets();
    void setUpPanelKeys();
    void connectActions();
    void connectSession();
    void applySettings();
    // The plan folder of the settings, with its recent-files list.
    void usePlanFolder();
    void applyGridFont();
    void showGridFont(const GridFont &font, bool desktopFont);
    void onEditFinished();
    void showFirstPage();
    void onPageKindShown(tplantype kind);
    // Commands (mainwindowcommands.cpp).
    void showOptions();
    void showFind();
    void exportAll();
    // Tools, Export...: the export dialog, then the chosen export.
    void exportPages();
    void showHelpTopic(const QString &topic);
    // Before an export of an encrypted folder: its output is plain; false when the person stops.
    bool exportMayBePlain();
    // The encrypted plan folder (mainwindowvault.cpp).
    void connectVault();
    // Reminders, the tray and starting with the desktop session (mainwindowreminders.cpp).
    void connectReminders();
    void applyReminderSettings();
    // True when closing only hides the window in the tray.
    bool closesToTray() const;
    // Locked: no page, and only the commands that do not need one.
    void showLockedView(bool locked);
    void printPage();
    void drawGraph();

    QtMessages m_ownMessages;
    QtFileChooser m_ownFiles;
    Messages &m_messages;
    Session m_session;
    QtPasswordPrompts m_prompts;
    VaultSession m_vault;
    ReminderSchedule m_reminders;
    Settings m_settings;
    RecentFiles m_recent;
    MainActions *m_actions = nullptr;
    PanelCycle *m_panelCycle = nullptr;
    RecentMenu *m_recentMenu = nullptr;
    std::unique_ptr<FindWindowHost> m_findHost;
    QPointer<FindWindow> m_find;
    TssHelpDialog *m_help = nullptr;
    PagePrinting *m_printing = nullptr;
    EditCommands *m_editCommands = nullptr;
    std::unique_ptr<HitNavigator> m_hitNavigator;

    LeftPanel *m_leftPanel = nullptr;
    QLabel *m_titleLabel = nullptr; // plantitlelabel
    QToolBar *m_toolbar = nullptr;
    GridView *m_grid = nullptr;
    QLabel *m_statusPanel0 = nullptr;
    QLabel *m_statusPanel1 = nullptr;
    QLabel *m_statusSign = nullptr;         // beside a problem's message
    QPushButton *m_resolveButton = nullptr; // shown while the page has a conflict copy
    QSystemTrayIcon *m_tray = nullptr;      // while "Keep running in the tray" is on
    DesktopNotifier *m_notifier = nullptr;
    bool m_quitting = false; // the tray's Quit: closing really ends the program

    QTimer m_statusTimer; // clears the status line 3 s after a message
    QTimer m_startTimer;  // shows the first page once the window is up
    double m_scalefactor = 1.0;
    QString m_startarg;
    QDate m_startdate;
    bool m_started = false;
    bool m_fontFallbackSaid = false; // a missing chosen font is said once a run
    // Commands switched off while the folder is locked, with their state before.
    QHash<QAction *, bool> m_enabledBeforeLock;
    // Key and mouse input restarts the idle lock; gone before the vault it tells.
    InputWatch *m_inputWatch = nullptr;
};

// The display scale for a monitor's dots per inch: 1, 1.25, 1.5 or 2.
double scaleFactorForDpi(double dpi);

} // namespace dayloom
