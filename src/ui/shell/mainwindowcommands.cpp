// The main window's commands that open other windows and dialogs.
#include "chartopener.h"
#include "mainactions.h"
#include "mainwindow.h"

#include <export/exportall.h>
#include <print/pagerenderer.h>
#include <ui/dialogs/aboutdialog.h>
#include <ui/dialogs/optionsdialog.h>
#include <ui/dialogs/resolvedialog.h>
#include <ui/export/exportallprogress.h>
#include <ui/export/exportdialog.h>
#include <ui/find/findwindow.h>
#include <ui/find/findwindowhost.h>
#include <ui/find/hitnavigator.h>
#include <ui/grid/editcommands.h>
#include <ui/grid/gridview.h>
#include <ui/help/tsshelpdialog.h>
#include <ui/print/pageprinting.h>
#include <ui/reminders/autostart.h>

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>

namespace dayloom {

namespace {

// The Find window's view of the main window.
class MainFindHost final : public FindWindowHost {
public:
    explicit MainFindHost(MainWindow &window) : m_window(window) {}
    QString planFolder() const override { return m_window.session().page().plandir; }
    int checksave() override { return m_window.session().checksave(m_window.session().page().currentfile); }
    bool loadplan(const QString &fileName, const QDate &date) override
    {
        return m_window.session().loadplan(fileName, date);
    }
    void sbstatus(const QString &message) override { m_window.sbstatus(message); }
    void showHelpTopic(const QString &topic) override { m_topic(topic); }
    Messages &messages() override { return m_window.messages(); }
    void showFirstHit(const QString &text, bool ignoreAccents, const QStringList &files, int current) override
    {
        m_hits(text, ignoreAccents, files, current);
    }
    void resolveConflict(const QString &copy) override { m_window.resolveConflict(copy); }

    std::function<void(const QString &)> m_topic;
    std::function<void(const QString &, bool, const QStringList &, int)> m_hits;

private:
    MainWindow &m_window;
};

} // namespace

void MainWindow::showHelpTopic(const QString &topic)
{
    if (!m_help) {
        m_help = new TssHelpDialog(this);
        m_help->setMessages(&m_messages);
    }
    showDayloomHelp(*m_help, topic);
}

void MainWindow::printPage()
{
    m_grid->endEdit();
    PageRenderOptions options;
    options.kind = m_session.page().currentplan;
    options.dailyDiaryMenu = m_session.options().dailydiarymenu;
    // The printout says which page it is: the day, week, quarter or year, or the file.
    options.title = m_session.printTitle();
    options.printed = QDateTime::currentDateTime();
    options.gridWidth = m_grid->viewport()->width();
    options.rowHeight = m_grid->verticalHeader()->defaultSectionSize();
    m_printing->print(this, m_session.grid(), options);
}

void MainWindow::drawGraph()
{
    showSavingsChart(this, m_session.grid(), m_messages);
}

void MainWindow::resolveConflict(const QString &copy)
{
    if (m_session.page().loading || m_session.page().building)
        return;
    const QStringList copies = m_session.conflicts().copies();
    if (copies.isEmpty() || (!copy.isEmpty() && !copies.contains(copy))) {
        sbstatus(tr("This page has no conflict copy"));
        return;
    }
    const QString chosen = copy.isEmpty() ? copies.first() : copy;
    ResolveDialog dialog(m_session, chosen, this);
    if (!dialog.read() || dialog.exec() != QDialog::Accepted)
        return;
    m_session.conflicts().resolve(dialog.merge(), chosen);
    m_grid->setFocus();
}

void MainWindow::showFind()
{
    // One window per command: each Find starts afresh.
    if (!m_findHost) {
        auto host = std::make_unique<MainFindHost>(*this);
        host->m_topic = [this](const QString &topic) { showHelpTopic(topic); };
        host->m_hits = [this](const QString &text, bool ignoreAccents, const QStringList &files, int current) {
            m_hitNavigator->start(text, ignoreAccents, files, current);
        };
        m_findHost = std::move(host);
    }
    m_find = new FindWindow(*m_findHost, this);
    // F3 and Shift+F3 go through the hits from the Find window too.
    m_find->addActions({m_actions->findNext, m_actions->findPrevious});
    m_find->show();
    // The search box takes the typing at once, even where the desktop leaves a
    // new window without focus.
    m_find->activateWindow();
}

bool MainWindow::exportMayBePlain()
{
    if (!m_vault.isEncrypted())
        return true;
    return m_messages.confirm({tr("Export without encryption?"), tr("&Export Anyway")},
                              tr("The plan folder is encrypted, but the export is not: anyone who can "
                                 "open the exported file can read the pages in it. Export anyway?"));
}

void MainWindow::exportAll()
{
    if (m_session.page().loading || !exportMayBePlain())
        return;
    ExportRequest request;
    request.sourceFolder = m_session.page().plandir;
    request.outputPath = defaultExportPath();
    m_session.setLoading(true);
    runExportAllWithProgress(this, request, m_messages, [this](const QString &text) { sbstatus(text); });
    m_session.setLoading(false);
}

void MainWindow::exportPages()
{
    if (m_session.page().loading)
        return;
    ExportDialog dialog(QDate::currentDate(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.target().isEmpty() || !exportMayBePlain())
        return;
    const QString output = QFileInfo(dialog.target()).absoluteFilePath();
    m_session.setLoading(true);
    const auto done = qScopeGuard([this] { m_session.setLoading(false); });
    if (dialog.format() == ExportFormat::Text) {
        // The archive of every file, as its own command writes it; the dialog was the question.
        ExportRequest request;
        request.sourceFolder = m_session.page().plandir;
        request.outputPath = output;
        request.askToProceed = false;
        runExportAllWithProgress(this, request, m_messages, [this](const QString &text) { sbstatus(text); });
        return;
    }
    StructuredExportRequest request = dialog.request();
    request.sourceFolder = m_session.page().plandir;
    request.output = output;
    request.dailyDiaryMenu = m_session.options().dailydiarymenu;
    request.processed = [this](int processed) {
        sbstatus(processedText(processed));
        return true;
    };
    const auto run = [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const StructuredExportResult result = dayloom::exportPages(request, m_messages);
        QApplication::restoreOverrideCursor();
        sbstatus(QString());
        return result;
    };
    StructuredExportResult result = run();
    // Only an earlier export is offered for replacing (anything else was refused), and No is the default.
    if (result.outcome == StructuredExportResult::Exists) {
        if (!m_messages.confirm(replaceExportWording(),
                                tr("Output file already exists. Are you sure you want to overwrite it?"), output,
                                DefaultAnswer::No))
            return;
        request.overwrite = true;
        result = run();
    }
    if (result.outcome == StructuredExportResult::Completed)
        m_messages.ShowInfo(result.message, result.detail);
}

void MainWindow::showOptions()
{
    OptionsCallbacks callbacks;
    callbacks.applyGridFont = [this](const GridFont &font, bool desktopFont) { showGridFont(font, desktopFont); };
    callbacks.showHelp = [this](const QString &topic) { showHelpTopic(topic); };
    Settings edited = m_settings;
    edited.starthour = m_session.options().starthour;
    edited.deffont = m_session.options().deffont;
    edited.dailydiarymenu = m_session.options().dailydiarymenu;
    edited.spellchecking = m_session.options().spellchecking;
    edited.showurls = m_session.options().showurls;
    OptionsDialog dialog(edited, callbacks, true, this);
    dialog.setEncrypted(m_vault.isEncrypted());
    dialog.setStartWithSession(Autostart::isOn());
    if (dialog.exec() != QDialog::Accepted) {
        // Cancel leaves every setting as it was, the font the buttons tried included.
        applyGridFont();
        return;
    }
    // Encryption is switched last, in the folder the pages now come from; a folder
    // left half encrypted by a stopped run is finished whenever the box is on.
    const auto encryption = qScopeGuard([this, &dialog] {
        if (m_session.page().nopage)
            return;
        if (const std::optional<bool> on = dialog.encryptionSwitched())
            *on ? m_vault.turnOn() : m_vault.turnOff();
        else if (dialog.encryptionWanted() && m_vault.hasPlainPages())
            m_vault.turnOn();
    });
    if (dialog.startWithSession() != Autostart::isOn()) {
        QString error;
        if (!Autostart::setOn(dialog.startWithSession(), &error))
            m_messages.ShowInfo(tr("Cannot change starting with the desktop session"), error);
    }
    // The hour labels are part of the layout: a page that shows them is laid out again.
    const tplantype kind = m_session.page().currentplan;
    const bool clockSwitched = edited.clock24.value_or(localeUses24Hours()) != m_session.options().clock24 &&
                               (kind == dailydiary || kind == weeklyschedule);
    const bool menuSwitched = (dialog.foodMenuChanged() && kind == dailydiary) || clockSwitched;
    if (menuSwitched || dialog.planFolderChanged()) {
        // Pending edits are saved in the layout and to the folder they were made in;
        // Cancel keeps the page, and so the diary layout and the folder it belongs to.
        if (m_session.checksave(m_session.page().currentfile) == mrCancel) {
            edited.dailydiarymenu = m_session.options().dailydiarymenu;
            edited.clock24 = m_settings.clock24;
            edited.planFolder = m_settings.planFolder;
            m_settings = edited;
            applySettings();
            m_editCommands->settingsChanged();
            return;
        }
    }
    m_settings = edited;
    applySettings();
    m_editCommands->settingsChanged(); // an open rich editor follows at once
    if (dialog.planFolderChanged()) {
        m_recent.writetoIni();
        usePlanFolder();
        // An encrypted folder asks for its password before its pages are shown.
        if (!m_vault.openFolder())
            return;
        m_session.followPlanFolder();
        // The command-line tool reads the folder from the settings at once.
        if (auto store = openSettingsStore())
            writeregistry(m_settings, *store);
        return; // a diary on show was built again from the new folder, in the new layout
    }
    if (menuSwitched) {
        // The page takes the other layout: rebuilt with its saved text.
        m_session.BuildPage(kind, m_session.calendarDate(), true, true);
    }
}

} // namespace dayloom
