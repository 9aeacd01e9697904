/*
 * Builds the main window around one Session and keeps it in step with it. setUp reads the start
 * date and the stored settings, starts listing the first page's folder, makes the actions,
 * widgets, menus, toolbar and status bar, restores the window's placement, and only then connects
 * the session, the actions, the vault and the reminders. The first page is not built in the
 * constructor: the first show event starts a 10 ms single-shot timer, so the window is on screen
 * before the vault asks for a password and the diary is built. The destructor writes the recent
 * files and the settings back.
 */
#include "mainwindow.h"

#include "entrytreeview.h"
#include "leftpanel.h"
#include "mainactions.h"
#include "plancalendar.h"
#include "recentmenu.h"

#include <editing/markup/linksafety.h>
#include <pages/finance.h>
#include <planner/datapaths.h>
#include <planner/helpers.h>
#include <planner/plaintext.h>
#include <planner/plandates.h>
#include <planner/windowplacement.h>
#include <ui/dialogs/aboutdialog.h>
#include <ui/dialogs/optionsdialog.h>
#include <ui/find/findwindow.h>
#include <ui/find/findwindowhost.h>
#include <ui/find/hitnavigator.h>
#include <ui/grid/editcommands.h>
#include <ui/grid/gridview.h>
#include <ui/platform/announcement.h>
#include <ui/platform/focusring.h>
#include <ui/platform/inputwatch.h>
#include <ui/platform/panelcycle.h>
#include <ui/print/pageprinting.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <buildinfo.h>

namespace dayloom {

namespace {
constexpr int kStatusPanelWidth = 180;
// The window's left margin beside the calendar panel, and before an undated page, which has none.
constexpr int kPanelMargin = 4;
// Replaces kPanelMargin as the left margin whenever onPageKindShown gets a kind that isn't dated.
constexpr int kUndatedPageMargin = 10;
// Handed to restorePlacement together with the saved placement and the screen's available area.
const QSize kDesignedSize(1218, 860);
} // namespace

// Each bound is inclusive. For example, 96 gives 1.0, 110 gives 1.0, 111 and 120 give 1.25, 144
// gives 1.5, and anything above 170, such as 192, gives 2.0.
double scaleFactorForDpi(double dpi)
{
    if (dpi <= 110)
        return 1.0;
    if (dpi <= 134)
        return 1.25;
    if (dpi <= 170)
        return 1.5;
    return 2.0;
}

// m_messages binds to the caller's Messages, or else to m_ownMessages. This works because
// m_ownMessages and m_ownFiles are declared before m_messages and m_session. m_vault comes after
// m_session, m_messages and m_prompts, so everything it is given already exists.
MainWindow::MainWindow(const QString &startArgument, Messages *messages, FileChooser *files, QWidget *parent)
    : QMainWindow(parent), m_ownMessages(this), m_ownFiles(this), m_messages(messages ? *messages : m_ownMessages),
      m_session(m_messages, files ? *files : m_ownFiles), m_prompts(this), m_vault(m_session, m_messages, m_prompts)
{
    setUp(startArgument);
}

MainWindow::~MainWindow()
{
    // QObject children are deleted only by the QWidget base destructor, after members such as
    // m_vault have gone. Deleting the watch here stops it from reporting input to a destroyed
    // vault.
    delete m_inputWatch;
    // Written once, when the window goes.
    m_recent.writetoIni();
    // normalGeometry keeps the restored size of a maximised window, and the maximised flag is
    // stored beside it.
    m_settings.window = capturePlacement(normalGeometry(), isMaximized());
    // The session holds the live values of these five options, since the Options dialog changes
    // them there. The other fields are already current in m_settings.
    m_settings.starthour = m_session.options().starthour;
    m_settings.dailydiarymenu = m_session.options().dailydiarymenu;
    m_settings.spellchecking = m_session.options().spellchecking;
    m_settings.showurls = m_session.options().showurls;
    m_settings.deffont = m_session.options().deffont;
    // With no settings store, nothing is written.
    if (auto store = openSettingsStore())
        writeregistry(m_settings, *store);
}

void MainWindow::setUp(const QString &startArgument)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed, which gives a scale of 1.0.
    m_scalefactor = scaleFactorForDpi(screen ? screen->logicalDotsPerInch() : 96);
    if (!startArgument.isEmpty()) {
        // An unreadable date is ignored: the program just opens on today's diary.
        if (const auto date = readStartDate(startArgument)) {
            m_startarg = startArgument;
            m_startdate = *date;
        }
    }
    if (auto store = openSettingsStore())
        m_settings = ReadRegistry(*store);
    // The first page's folder is listed on a worker while the widgets are made.
    m_session.setPlanFolder(planFolderFor(m_settings));
    m_session.prefetchEntries(dailydiary, m_startarg.isEmpty() ? QDate::currentDate() : m_startdate);

    m_actions = new MainActions(this);
    createWidgets();
    setWindowTitle(QString::fromUtf8(buildinfo::kProgramName));
    // Never smaller than the calendar and the page's first column need, in
    // whatever font: squeezed below that, the title ran into the calendar.
    setMinimumSize(QSize(650, 371).expandedTo(minimumSizeHint()));

    // Needs m_grid, which createWidgets has just made. Reminder settings are applied only once
    // m_notifier exists.
    applySettings();

    // Without a screen, a 1280×1024 area stands in for the available geometry.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const Placement placement = restorePlacement(m_settings.window, kDesignedSize, available);
    setGeometry(placement.rect);
    if (placement.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);

    // The cap is set before usePlanFolder reads the list from the folder's ini file.
    m_recent.setMax(14);
    usePlanFolder();

    m_inputWatch = new InputWatch(this);
    // Answering a dialog about the problem is no action on the page.
    connect(m_inputWatch, &InputWatch::action, this, [this](QWidget *window) {
        // Input in another window, such as a message box, leaves the problem and its sign on show.
        if (window == this)
            clearProblem();
    });
    connectSession();
    connectActions();
    connectVault();
    connectReminders();

    // Each sbstatus restarts this timer, so a new message gets its full 3 s. sbproblem stops it,
    // so a problem is not wiped.
    m_statusTimer.setInterval(3000);
    m_statusTimer.setSingleShot(true);
    connect(&m_statusTimer, &QTimer::timeout, this, [this] { m_statusPanel1->setText(QStringLiteral(" ")); });
    // Started only by the first showEvent. It calls showFirstPage once the event loop has run.
    m_startTimer.setInterval(10);
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &MainWindow::showFirstPage);
}

void MainWindow::createWidgets()
{
    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    // The left margin is changed later by onPageKindShown. The other three margins stay fixed.
    columns->setContentsMargins(kPanelMargin, 4, 6, 4);
    columns->setSpacing(6);

    m_leftPanel = new LeftPanel(m_session, m_messages, central);
    m_leftPanel->setObjectName(QStringLiteral("leftPanel"));
    columns->addWidget(m_leftPanel);

    auto *page = new QVBoxLayout;
    page->setSpacing(4);
    auto *header = new QHBoxLayout;
    m_titleLabel = new QLabel(central);
    m_titleLabel->setObjectName(QStringLiteral("plantitlelabel"));
    // The title and the status line show names from files: never read as HTML.
    m_titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPointSize(12);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setMinimumWidth(180);
    header->addWidget(m_titleLabel);
    header->addStretch();
    page->addLayout(header);
    // Under the menu bar, across the window: it stays in its place whether the
    // left panel shows or not.
    m_toolbar = new QToolBar(tr("Toolbar"), this);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_actions->buildToolBar(m_toolbar);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    m_toolbar->toggleViewAction()->setVisible(false); // no way to lose it from a context menu

    m_grid = new GridView(m_session, central);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_session.setEditors(m_grid);
    // A link that would run a program asks first: plan files come from anywhere.
    m_grid->setLinkOpener([this](const QString &target) { openLinkTarget(target, m_messages); });
    // A stretch of 1 here gives the grid all spare height. A stretch of 1 in the columns gives the
    // page all width beside the left panel.
    page->addWidget(m_grid, 1);
    columns->addLayout(page, 1);
    setCentralWidget(central);

    m_recentMenu = new RecentMenu(m_recent, this);
    // The Go menu's saved-entry items belong to the left panel and are only placed in the menu.
    m_actions->buildMenus(menuBar(), m_recentMenu,
                          {m_leftPanel->previousSavedAction(), m_leftPanel->nextSavedAction()});

    m_statusPanel0 = new QLabel(this);
    m_statusPanel1 = new QLabel(QStringLiteral(" "), this);
    m_statusPanel1->setObjectName(QStringLiteral("statuspanel1"));
    m_statusPanel0->setTextFormat(Qt::PlainText);
    m_statusPanel1->setTextFormat(Qt::PlainText);
    // At least its designed width, and as wide as a longer message needs, so none is cut.
    m_statusPanel1->setMinimumWidth(kStatusPanelWidth);
    m_statusPanel1->setAccessibleDescription(tr("Status"));
    m_statusSign = new QLabel(this);
    m_statusSign->setObjectName(QStringLiteral("statussign"));
    m_statusSign->setAccessibleName(tr("Problem"));
    m_statusSign->hide();
    // Panel 0 stretches and shows the busy status. The sign, then panel 1, then the Resolve button
    // are added to the right as permanent widgets, in that order.
    statusBar()->addWidget(m_statusPanel0, 1);
    statusBar()->addPermanentWidget(m_statusSign);
    statusBar()->addPermanentWidget(m_statusPanel1);
    m_resolveButton = new QPushButton(tr("Resolve..."), this);
    m_resolveButton->setObjectName(QStringLiteral("resolveButton"));
    m_resolveButton->setToolTip(tr("A sync tool kept two versions of this page: merge them"));
    // A click on Resolve leaves keyboard focus where it was, typically in the grid.
    m_resolveButton->setFocusPolicy(Qt::NoFocus);
    m_resolveButton->hide();
    statusBar()->addPermanentWidget(m_resolveButton);
    setUpPanelKeys();
}

void MainWindow::setUpPanelKeys()
{
    // The grid keeps Tab for its cells; Ctrl+Tab leaves it, as it leaves any widget that takes Tab.
    m_panelCycle =
        new PanelCycle(this, {QKeySequence(Qt::CTRL | Qt::Key_Tab)},
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_Backtab),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    // Each widget is its own stop in the cycle: calendar, entry tree, then page.
    m_panelCycle->setPanels({{m_leftPanel->calendar()}, {m_leftPanel->treeView()}, {m_grid}});
    const QList<QWidget *> panels{m_leftPanel->calendar(), m_leftPanel->treeView(), m_grid};
    // Each FocusRing has its panel as parent, so the panel owns it and deletes it.
    for (QWidget *panel : panels)
        new FocusRing(panel);
}

void MainWindow::applySettings()
{
    // Starting from the current options keeps any field that the settings don't carry.
    SessionOptions options = m_session.options();
    options.starthour = m_settings.starthour;
    options.deffont = m_settings.deffont;
    options.spellchecking = m_settings.spellchecking;
    options.showurls = m_settings.showurls;
    options.dailydiarymenu = m_settings.dailydiarymenu;
    options.savewithoutasking = m_settings.savewithoutasking;
    options.bringforwardtasks = m_settings.bringForwardTasks;
    // An unset clock24 follows the locale's time format.
    options.clock24 = m_settings.clock24.value_or(localeUses24Hours());
    m_session.setOptions(options);
    if (m_notifier)
        applyReminderSettings();
    m_vault.setLockMinutes(m_settings.lockMinutes);
    m_grid->setDirectEdit(m_settings.directedit);
    applyGridFont();
}

void MainWindow::applyGridFont()
{
    showGridFont(m_settings.font, m_settings.deffont);
}

void MainWindow::showGridFont(const GridFont &font, bool desktopFont)
{
    // Without a font of the person's choice the grid takes the desktop's; a
    // chosen one that this computer lacks (settings from another) falls back to it.
    bool missing = false;
    const QFont qfont = gridDisplayFont(font, desktopFont, &missing);
    // With the desktop font, the default GridFont colour is used. The row height comes from the
    // chosen font and the scale factor.
    m_grid->setGridFont(qfont, desktopFont ? GridFont{}.color : font.color, gridRowHeight(qfont, 1, m_scalefactor));
    // The fallback is reported once per run, however often the font is applied again.
    if (missing && !m_fontFallbackSaid) {
        m_fontFallbackSaid = true;
        sbproblem(tr("The font \"%1\" is not installed here: the desktop's font is used instead.").arg(font.name));
    }
}

void MainWindow::onEditFinished()
{
    // Recalculation is skipped while the page is being built or loaded, so filling cells does not
    // trigger it.
    if (isFinance(m_session.page().currentplan) && !m_session.page().building && !m_session.page().loading)
        Recalculate(m_session.grid(), m_session.page().currentplan);
}

void MainWindow::connectSession()
{
    Session &s = m_session;
    connect(&s, &Session::statusMessage, this, &MainWindow::showStatus);
    // The title names the page, with a leading "•" while it has unsaved changes.
    const auto showTitle = [this] {
        // For example, a modified page shows "• " followed by the session's caption.
        const bool modified = m_session.grid().isModified();
        setWindowTitle(plainWindowTitle((modified ? QStringLiteral("• ") : QString()) + m_session.caption()));
    };
    connect(&s, &Session::captionChanged, this, showTitle);
    connect(&s.grid(), &PageGrid::modifiedChanged, this, showTitle);
    connect(&s, &Session::planTitleChanged, m_titleLabel, &QLabel::setText);
    connect(&s, &Session::busyStatusChanged, m_statusPanel0, &QLabel::setText);
    connect(&s, &Session::pageKindShown, this, &MainWindow::onPageKindShown);
    connect(&s, &Session::layoutRequested, this, &MainWindow::fitColumns);
    connect(&s, &Session::recentFileLeft, &m_recent, &RecentFiles::addfile);
    // The Resolve button and the File menu's command follow the same flag.
    connect(&s.conflicts(), &ConflictCopies::copyShown, this, [this](bool present) {
        m_resolveButton->setVisible(present);
        m_actions->resolveConflict->setEnabled(present);
    });
    connect(m_resolveButton, &QPushButton::clicked, this, [this] { resolveConflict(); });
    connect(m_grid, &GridView::editFinished, this, &MainWindow::onEditFinished);
    connect(m_recentMenu, &RecentMenu::filePicked, this, [this](const QString &path) {
        // Cancel at the save prompt keeps the current page. Otherwise the file is loaded with
        // dateZero() as its date.
        if (m_session.checksave(m_session.page().currentfile) != mrCancel)
            m_session.loadplan(path, dateZero());
    });
}

void MainWindow::connectActions()
{
    MainActions &a = *m_actions;
    // Each plan action's data holds its tplantype value, which is cast back when it fires.
    for (QAction *plan : a.plans)
        connect(plan, &QAction::triggered, this,
                [this, plan] { m_session.SwitchPlan(tplantype(plan->data().toInt())); });
    connect(a.open, &QAction::triggered, &m_session, &Session::open);
    connect(a.save, &QAction::triggered, &m_session, &Session::save);
    connect(a.saveAs, &QAction::triggered, &m_session, &Session::saveAs);
    connect(a.clear, &QAction::triggered, &m_session, &Session::clearPage);
    connect(a.exit, &QAction::triggered, this, &QWidget::close);
    connect(a.reload, &QAction::triggered, &m_session, &Session::reloadPage);
    connect(a.resolveConflict, &QAction::triggered, this, [this] { resolveConflict(); });
    connect(a.today, &QAction::triggered, &m_session, &Session::gotoToday);
    connect(a.previousPeriod, &QAction::triggered, this, [this] { m_session.stepPeriod(-1); });
    connect(a.nextPeriod, &QAction::triggered, this, [this] { m_session.stepPeriod(1); });
    connect(a.fileProperties, &QAction::triggered, m_leftPanel, &LeftPanel::showFileProperties);
    connect(a.options, &QAction::triggered, this, &MainWindow::showOptions);
    connect(a.find, &QAction::triggered, this, &MainWindow::showFind);
    // Must exist before stepHit runs, because stepHit calls it unconditionally. It reports its
    // progress through sbstatus.
    m_hitNavigator = std::make_unique<HitNavigator>(m_session, *m_grid, m_messages,
                                                    [this](const QString &message) { sbstatus(message); });
    // Before any result was opened, F3 brings up the Find window: the open one, else a new one.
    const auto stepHit = [this](int direction) {
        if (m_hitNavigator->step(direction))
            return;
        if (!m_find) {
            showFind();
            return;
        }
        // m_find is a QPointer, so it becomes null once the Find window is deleted. A closed
        // window therefore leads to showFind rather than to a dangling raise.
        m_find->raise();
        m_find->activateWindow();
    };
    connect(a.findNext, &QAction::triggered, this, [stepHit] { stepHit(1); });
    connect(a.findPrevious, &QAction::triggered, this, [stepHit] { stepHit(-1); });
    connect(a.exportAll, &QAction::triggered, this, &MainWindow::exportAll);
    connect(a.exportPages, &QAction::triggered, this, &MainWindow::exportPages);
    connect(a.help, &QAction::triggered, this, [this] { showHelpTopic(QString()); });
    // Created before the print and printer-setup actions are connected, since both use it.
    m_printing = new PagePrinting(this);
    connect(a.print, &QAction::triggered, this, &MainWindow::printPage);
    connect(a.printerSetup, &QAction::triggered, this, [this] { m_printing->setUpPrinter(this); });
    connect(a.about, &QAction::triggered, this,
            [this] { showAboutBox(this, m_session.page().plandir, [this] { showHelpTopic(QString()); }); });
    connect(m_grid, &GridView::drawGraphRequested, this, &MainWindow::drawGraph);
    connect(m_grid, &GridView::keyRefused, this, &MainWindow::sbproblem);
    connect(m_grid, &GridView::linkHovered, this, &MainWindow::sbstatus);
    m_editCommands = new EditCommands(*m_grid, m_session, m_messages, this);
    m_editCommands->connectActions(a);
    // findChildren searches recursively, so this also picks up the actions that MainActions and
    // the child widgets own.
    addActions(findChildren<QAction *>()); // shortcuts work while the menu bar is hidden too
}

void MainWindow::usePlanFolder()
{
    m_session.setPlanFolder(planFolderFor(m_settings));
    QDir().mkpath(m_session.page().plandir); // a failure shows when saving
    // Each plan folder keeps its own recent-files list.
    m_recent.setIniFileName(JoinPath(m_session.page().plandir, QStringLiteral("recent files.ini")));
    m_recent.readfromIni();
}

void MainWindow::onPageKindShown(tplantype kind)
{
    // The left panel shows and hides itself with the kind; without it the
    // page keeps 10 pixels from the window's left edge.
    m_actions->showFormatButtons(!isFinance(kind));
    m_actions->showDatedCommands(isDated(kind));
    if (QLayout *columns = centralWidget()->layout()) {
        QMargins margins = columns->contentsMargins();
        // For example, a dated diary gets a 4 px left margin, and an undated page gets 10 px.
        margins.setLeft(isDated(kind) ? kPanelMargin : kUndatedPageMargin);
        columns->setContentsMargins(margins);
    }
}

void MainWindow::sbstatus(const QString &message)
{
    m_statusSign->hide();
    // The message is shortened for display and padded with a space on each side.
    announce(m_statusPanel1, QLatin1Char(' ') + shortForDisplay(message) + QLatin1Char(' '));
    m_statusTimer.start();
}

void MainWindow::sbproblem(const QString &message)
{
    // Stopping the timer keeps a problem on show until clearProblem runs.
    m_statusTimer.stop();
    m_statusSign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(16, 16));
    m_statusSign->show();
    announce(m_statusPanel1, QLatin1Char(' ') + shortForDisplay(message) + QLatin1Char(' '));
}

void MainWindow::showStatus(const QString &message, StatusKind kind)
{
    if (kind == StatusKind::Problem)
        sbproblem(message);
    else
        sbstatus(message);
}

void MainWindow::clearProblem()
{
    // A plain status message is left to its timer. Only a shown problem is cleared here.
    if (m_statusSign->isHidden())
        return;
    m_statusSign->hide();
    m_statusPanel1->setText(QStringLiteral(" "));
}

void MainWindow::fitColumns()
{
    // Guards against calls that arrive before createWidgets has made the grid.
    if (!m_grid)
        return;
    m_grid->applyColumnWidths();
    // The session is told the width only after the column widths have been applied.
    m_session.setGridWidth(m_grid->width());
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitColumns();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Later shows, such as a restore from the tray, do not rebuild the first page.
    if (!m_started) {
        m_started = true;
        m_startTimer.start();
    }
}

void MainWindow::showFirstPage()
{
    // An encrypted folder asks for its password before the first page is built.
    if (!m_vault.openFolder())
        return;
    m_session.SwitchPlan(dailydiary);
    if (!m_startarg.isEmpty()) {
        // Only a readable start date reaches this point. Its diary is built after today's, and the
        // date is then selected in the entry tree.
        m_session.BuildPage(dailydiary, m_startdate, false, true);
        m_session.SelectDateNode(m_startdate);
    }
}

void MainWindow::bringToFront(const QString &argument)
{
    // A second start with a date ("New diary for today") shows that day's diary here.
    if (const auto date = argument.isEmpty() || m_session.page().nopage ? std::nullopt : readStartDate(argument))
        m_session.showDatedPage(dailydiary, *date);
    // Clears the minimised bit and marks the window active, keeping the other state bits.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Cancel at the save prompt leaves the window open.
    if (m_session.checksave(m_session.page().currentfile) == mrCancel) {
        event->ignore();
        return;
    }
    // In tray mode the window only hides; the close event is still ignored.
    if (closesToTray()) {
        // The changes are saved or left as asked; the program stays for the reminders.
        event->ignore();
        hide();
        return;
    }
    event->accept();
}

} // namespace dayloom
