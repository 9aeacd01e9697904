/*
 * Creates each main-window QAction once, as a public member, and puts those same objects into the
 * menu bar and the toolbar, so enabling or hiding a shared command changes every place it appears.
 * The formatting, period and print toolbar entries instead get separate button actions from
 * addButton, which forward a trigger to their command and copy its enabled state; buttonFor and
 * commandOf map between a button and its command. buildMenus and buildToolBar are called after
 * construction, and showDatedCommands and showFormatButtons hide only the buttons that
 * buildToolBar has already listed. Each plan kind gets an action keyed by its kind that carries
 * the kind as data.
 */
#include "mainactions.h"

#include <ui/platform/inkicon.h>

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace dayloom {

namespace {

// A theme icon where the desktop has one, our own drawing otherwise.
QIcon toolbarIcon(const QString &name)
{
    // Maps our icon names to desktop theme names; names without an entry, such as "highlight",
    // "link" or "clear", only ever use our own drawing.
    static const QHash<QString, QString> themeNames{
        {QStringLiteral("open"), QStringLiteral("document-open")},
        {QStringLiteral("save"), QStringLiteral("document-save")},
        {QStringLiteral("cut"), QStringLiteral("edit-cut")},
        {QStringLiteral("copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("undo"), QStringLiteral("edit-undo")},
        {QStringLiteral("redo"), QStringLiteral("edit-redo")},
        {QStringLiteral("bold"), QStringLiteral("format-text-bold")},
        {QStringLiteral("italic"), QStringLiteral("format-text-italic")},
        {QStringLiteral("underline"), QStringLiteral("format-text-underline")},
        {QStringLiteral("print"), QStringLiteral("document-print")},
        {QStringLiteral("go-previous"), QStringLiteral("go-previous")},
        {QStringLiteral("go-next"), QStringLiteral("go-next")},
        {QStringLiteral("today"), QStringLiteral("go-jump-today")},
    };
    // Always built from the resource SVG of the same name, so it can serve as the fallback below.
    const QIcon own = paletteInkIcon(QStringLiteral(":/icons/%1.svg").arg(name));
    const QString themed = themeNames.value(name);
    // Example: "save" looks up the theme's "document-save" and falls back to our drawing if the
    // theme lacks it; "link" has no entry, so it returns our drawing directly.
    return themed.isEmpty() ? own : QIcon::fromTheme(themed, own);
}

} // namespace

MainActions::MainActions(QObject *parent) : QObject(parent)
{
    // Arguments are object name, text, shortcut, icon name and tooltip; make leaves any empty one
    // unset.
    open = make("Open1", tr("&Open"), QStringLiteral("Ctrl+O"), QStringLiteral("open"), tr("Open file"));
    save = make("Save1", tr("&Save"), QStringLiteral("Ctrl+S"), QStringLiteral("save"), tr("Save"));
    saveAs = make("SaveAs1", tr("Save &As..."), QStringLiteral("Ctrl+Shift+S"), {}, tr("Save under a new name"));
    reload = make("Reload1", tr("Re&load"), QStringLiteral("F5"), {}, tr("Read the page again from its file"));
    resolveConflict = make("ResolveConflict1", tr("Resol&ve conflict..."), {}, {},
                           tr("Merge the page with the conflict copy a sync tool put beside it"));
    // Starts disabled, so the command appears in the File menu but cannot be chosen until it is
    // enabled.
    resolveConflict->setEnabled(false);
    print = make("Print1", tr("&Print"), QStringLiteral("Ctrl+P"), QStringLiteral("print"), tr("Print"));
    printerSetup = make("PrinterSetup1", tr("Printer Set&up"));
    changePassword = make("ChangeUserPassword1", tr("&Change User Password"));
    // The password, lock and unlock commands stay hidden until showEncryptionCommands decides from
    // the folder's state.
    changePassword->setVisible(false);
    lock = make("Lock1", tr("Loc&k"), {}, {}, tr("Lock the plan folder: its password opens it again"));
    unlock = make("Unlock1", tr("U&nlock..."), {}, {}, tr("Type the plan folder's password to show its pages"));
    lock->setVisible(false);
    unlock->setVisible(false);
    fileProperties = make("Fileproperties1", tr("&File properties"));
    exit = make("Quit1", tr("E&xit"), QStringLiteral("Ctrl+Q"));

    // Ctrl+Home stays the grid's first cell.
    today = make("Today1", tr("&Today"), QStringLiteral("Alt+Home"), QStringLiteral("today"), tr("Today"));
    // Ctrl+PgUp and Ctrl+PgDown step one period back or forward.
    previousPeriod = make("PreviousPeriod1", tr("&Previous"), QStringLiteral("Ctrl+PgUp"),
                          QStringLiteral("go-previous"), tr("Previous"));
    nextPeriod = make("NextPeriod1", tr("&Next"), QStringLiteral("Ctrl+PgDown"), QStringLiteral("go-next"), tr("Next"));

    bold = make("Bold1", tr("&Bold"), QStringLiteral("Ctrl+B"), QStringLiteral("bold"), tr("Bold"));
    italic = make("Italic1", tr("&Italic"), QStringLiteral("Ctrl+I"), QStringLiteral("italic"), tr("Italic"));
    underline =
        make("Underline1", tr("&Underline"), QStringLiteral("Ctrl+U"), QStringLiteral("underline"), tr("Underline"));
    strikeOut = make("Strikeout1", tr("&Strike-out"), QStringLiteral("Ctrl+K"));
    highlight =
        make("Highlight1", tr("&Highlight"), QStringLiteral("Ctrl+H"), QStringLiteral("highlight"), tr("Highlight"));
    growText = make("Growtext1", tr("&Grow text"), QStringLiteral("Ctrl+G"));
    link = make("LinkURL1", tr("&Link/URL"), QStringLiteral("Ctrl+L"), QStringLiteral("link"),
                tr("Link to URL, file, or email"));
    // The grid answers the Delete key itself; the item only shows the key.
    deleteCell = make("Delete1", tr("&Delete   Del"));
    cut = make("Cut1", tr("&Cut"), QStringLiteral("Ctrl+X"), QStringLiteral("cut"), tr("Cut to clipboard"));
    copy = make("Copy1", tr("C&opy"), QStringLiteral("Ctrl+C"), QStringLiteral("copy"), tr("Copy to clipboard"));
    paste = make("Paste1", tr("&Paste"), QStringLiteral("Ctrl+V"), QStringLiteral("paste"), tr("Paste from clipboard"));
    selectAll = make("SelectAll1", tr("Select &All"), QStringLiteral("Ctrl+A"));
    undo = make("Undo1", tr("U&ndo"), QStringLiteral("Ctrl+Z"), QStringLiteral("undo"), tr("Undo"));
    redo = make("Redo1", tr("&Redo"), QStringLiteral("Ctrl+R"), QStringLiteral("redo"), tr("Redo"));
    // Replaces the single shortcut that make set with two. Ctrl+R stays first, and Ctrl+Shift+Z is
    // added as a second way.
    redo->setShortcuts({QKeySequence(QStringLiteral("Ctrl+R")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});

    find = make("Find1", tr("&Find"), QStringLiteral("Ctrl+F"));
    findNext = make("FindNext1", tr("Find &next"), QStringLiteral("F3"));
    findPrevious = make("FindPrevious1", tr("Find &previous"), QStringLiteral("Shift+F3"));
    exportPages = make("ExportPages1", tr("E&xport..."));
    exportAll = make("Export1", tr("&Export/archive all to text file"));
    options = make("Options1", tr("&Options"));
    help = make("Help2", tr("&Help"), QStringLiteral("F1"));
    about = make("About1", tr("&About"));

    // Only a toolbar button; the shortcut makes it reachable from the keyboard too.
    clear = make("clearbtn", tr("Clear current form"), QStringLiteral("Ctrl+Shift+Del"), QStringLiteral("clear"),
                 tr("Clear current form"));
    // These three are created hidden and stay hidden here, even though buildToolBar places them on
    // the toolbar.
    alignLeft = make("LeftAlign", tr("Align Left"));
    alignCenter = make("CenterAlign", tr("Center"));
    alignRight = make("RightAlign", tr("Align Right"));
    for (QAction *a : {alignLeft, alignCenter, alignRight})
        a->setVisible(false);

    // One action per catalogue entry, named "plan_" followed by the entry's name, with the kind
    // stored as an int so a handler can read it back. A kind listed twice keeps only the later
    // action in plans.
    for (const PlanInfo &info : planCatalogue()) {
        QAction *action = new QAction(planMenuCaption(info.kind), this);
        action->setObjectName(QStringLiteral("plan_") + QString::fromLatin1(info.name));
        action->setData(int(info.kind));
        plans[info.kind] = action;
    }
}

// Every action is parented to this object, so it lives as long as MainActions does.
QAction *MainActions::make(const char *objectName, const QString &text, const QString &shortcut, const QString &icon,
                           const QString &hint)
{
    // An empty text, shortcut, icon or hint argument leaves that property at Qt's default.
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    if (!icon.isEmpty())
        action->setIcon(toolbarIcon(icon));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    return action;
}

// The auto parameter makes this a template, so any range of plan kinds the menu lists can be
// passed.
void MainActions::addPlanMenu(QMenu *menu, const auto &kinds)
{
    for (tplantype kind : kinds)
        menu->addAction(plans[kind]);
}

// recentMenu is only retitled and inserted; its items are filled elsewhere. savedEntries go at the
// bottom of the Go menu, after a separator.
void MainActions::buildMenus(QMenuBar *bar, QMenu *recentMenu, const QList<QAction *> &savedEntries)
{
    QMenu *file = bar->addMenu(tr("&File"));
    file->addActions({open, save, saveAs, reload, resolveConflict});
    file->addSeparator();
    file->addActions({print, printerSetup});
    file->addSeparator();
    file->addActions({changePassword, lock, unlock});
    file->addSeparator();
    recentMenu->setTitle(tr("&Recent"));
    file->addMenu(recentMenu);
    file->addSeparator();
    file->addAction(fileProperties);
    file->addSeparator();
    file->addAction(exit);

    QMenu *edit = bar->addMenu(tr("&Edit"));
    edit->addActions({bold, italic, underline, strikeOut, highlight, growText, link});
    edit->addSeparator();
    edit->addAction(deleteCell);
    edit->addSeparator();
    edit->addActions({cut, copy, paste, selectAll});
    edit->addSeparator();
    edit->addActions({undo, redo});

    bar->addMenu(tr("&Search"))->addActions({find, findNext, findPrevious});

    // The Plans menu holds the top kinds, a separator, a Home submenu, and then the bottom kinds
    // after that submenu.
    QMenu *plansMenu = bar->addMenu(tr("&Plans"));
    addPlanMenu(plansMenu, kPlansMenuTop);
    plansMenu->addSeparator();
    addPlanMenu(plansMenu->addMenu(tr("&Home")), kPlansHomeMenu);
    addPlanMenu(plansMenu, kPlansMenuBottom);
    addPlanMenu(bar->addMenu(tr("&Records")), kRecordsMenu);
    addPlanMenu(bar->addMenu(tr("Fi&nance")), kFinanceMenu);

    QMenu *go = bar->addMenu(tr("&Go"));
    go->addActions({today, previousPeriod, nextPeriod});
    go->addSeparator();
    go->addActions(savedEntries);

    QMenu *tools = bar->addMenu(tr("&Tools"));
    tools->addActions({exportPages, exportAll, options});
    QMenu *helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->addActions({help, about});
}

// The button is parented to the toolbar and stores its command in data for commandOf. The enabled
// state flows one way only, from command to button. Example: "Bold1" gets a button named
// "Bold1Button".
QAction *MainActions::addButton(QToolBar *toolbar, QAction *command)
{
    auto *button = new QAction(command->icon(), command->iconText(), toolbar);
    button->setToolTip(command->toolTip());
    button->setObjectName(command->objectName() + QStringLiteral("Button"));
    button->setData(QVariant::fromValue(command));
    button->setEnabled(command->isEnabled());
    // A click on the button runs the command, so its handlers see the same trigger a menu choice
    // would give.
    connect(button, &QAction::triggered, command, &QAction::trigger);
    connect(command, &QAction::enabledChanged, button, &QAction::setEnabled);
    toolbar->addAction(button);
    m_buttons.append(button);
    return button;
}

void MainActions::buildToolBar(QToolBar *toolbar)
{
    // These are the shared commands themselves, so no toolbar-only hiding applies to them.
    toolbar->addActions({clear, open, save});
    toolbar->addSeparator();
    toolbar->addActions({cut, copy, paste});
    toolbar->addSeparator();
    toolbar->addActions({undo, redo});
    // The formatting and period buttons are buttons of their own, so that
    // hiding them leaves the menu items alone.
    m_formatButtons = {toolbar->addSeparator()};
    for (QAction *command : {bold, italic, underline})
        m_formatButtons.append(addButton(toolbar, command));
    m_formatButtons.append(toolbar->addSeparator());
    m_formatButtons.append(addButton(toolbar, highlight));
    m_formatButtons.append(toolbar->addSeparator());
    m_formatButtons.append(addButton(toolbar, link));
    // Added as shared actions; they were created hidden.
    toolbar->addActions({alignLeft, alignCenter, alignRight});
    // The dated group also begins with its separator, for the same reason as the format group.
    m_datedButtons = {toolbar->addSeparator()};
    for (QAction *command : {previousPeriod, today, nextPeriod})
        m_datedButtons.append(addButton(toolbar, command));
    // This separator and the print button belong to neither list, so they are never hidden.
    toolbar->addSeparator();
    addButton(toolbar, print);
    // A button shows only its icon; the screen reader says the command's name instead.
    for (QAction *action : toolbar->actions()) {
        // widgetForAction can return null for an action with no widget; separators are skipped
        // because they have no name to say.
        if (QWidget *button = toolbar->widgetForAction(action); button && !action->isSeparator())
            button->setAccessibleName(action->iconText());
    }
    // The overflow button that Qt adds when the toolbar is too narrow; findChild may return null,
    // in which case nothing is named.
    if (auto *more = toolbar->findChild<QWidget *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More tools"));
}

// Example: encrypted and unlocked shows password and Lock; encrypted and locked shows password and
// Unlock; not encrypted hides all three.
void MainActions::showEncryptionCommands(bool encrypted, bool locked)
{
    changePassword->setVisible(encrypted);
    lock->setVisible(encrypted && !locked);
    unlock->setVisible(locked);
}

// Returns the command itself when it has no separate button, e.g. cut, which sits on the toolbar
// as the shared action.
QAction *MainActions::buttonFor(QAction *command) const
{
    for (QAction *button : m_buttons)
        if (commandOf(button) == command)
            return button;
    return command;
}

// Plan actions hold an int and shared commands hold no data, so value<QAction *>() gives null and
// the action is returned as its own command.
QAction *MainActions::commandOf(QAction *button) const
{
    if (auto *command = button->data().value<QAction *>())
        return command;
    return button;
}

// Enables the period commands exactly when the page is dated, and Save As exactly when it is not.
void MainActions::showDatedCommands(bool dated)
{
    for (QAction *command : {today, previousPeriod, nextPeriod})
        command->setEnabled(dated);
    // A dated page's file is named by its period.
    saveAs->setEnabled(!dated);
    // The button lists are empty before buildToolBar runs, so a call before it changes only the
    // commands.
    for (QAction *button : std::as_const(m_datedButtons))
        button->setVisible(dated);
}

// Hides or shows only the formatting buttons and their separators; the Edit menu items stay as
// they are.
void MainActions::showFormatButtons(bool shown)
{
    for (QAction *button : std::as_const(m_formatButtons))
        button->setVisible(shown);
}

} // namespace dayloom
