/*
 * Runs the page on show: it builds a fresh page for a kind and date, loads a plan file into it,
 * saves it and asks before changes are lost. BuildPage resets the grid and the page state, lays
 * out the kind, then finds the dated file and reads it through loadInto. writePage goes through
 * the disk guard's checks before it serializes anything. checksave comes before each plan switch,
 * open and dated move. FlagOn holds the building, loading and settingcalendar flags on for the
 * span of these calls, and m_disk is stamped whenever the page's file changes, so later changes on
 * disk can be told apart.
 */
#include "session.h"

#include <pages/finance.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/helpers.h>
#include <planner/messages.h>
#include <planner/plandates.h>
#include <planner/regularfile.h>
#include <planner/safewrite.h>
#include <session/planning/carryforward.h>
#include <vault/pagefiles.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace dayloom {

namespace {

// Holds a flag on for a scope.
class FlagOn {
public:
    // Keeps the old value and puts it back when the scope ends, so a nested guard restores the
    // outer state instead of clearing the flag.
    explicit FlagOn(bool &flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagOn() { m_flag = m_old; }
    FlagOn(const FlagOn &) = delete;
    FlagOn &operator=(const FlagOn &) = delete;

private:
    bool &m_flag;
    bool m_old;
};

QString fileNamePart(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QString Session::saveOverUnreadFileText()
{
    // The same text is the question writePage asks before it saves over a file that could not be
    // read.
    return tr("This page's file could not be read, so the page on show is not what the file holds.\r"
              "Save over the file? What it holds now is lost.");
}

// The disk guard and the conflict copies get roads built from this session's own methods, so they
// act on the page through the session.
Session::Session(Messages &messages, FileChooser &files, QObject *parent)
    : QObject(parent), m_messages(messages), m_files(files), m_disk(messages, diskRoad()),
      m_conflicts(m_page, m_grid, m_entryIndex, messages, conflictRoad())
{
    // Conflict copies report through the session's own status messages.
    connect(&m_conflicts, &ConflictCopies::statusMessage, this, &Session::statusMessage);
    m_page.plandir = defaultPlanFolder();
    connectNavigation();
    connectDisk();
}

QString Session::GetPlanTitle(tplantype kind) const
{
    QString title = planTitle(kind);
    // A budget that has a file gets the budget title, " : " and the file's name.
    if ((kind == monthlybudget || kind == yearlybudget) && !m_page.currentfile.isEmpty())
        title += QStringLiteral(" : ") + FileNameOnly(m_page.currentfile);
    return title;
}

QString Session::printTitle(const QLocale &locale) const
{
    // A dated page's print title is its plan title and the period of its date.
    if (isDated(m_page.currentplan))
        return m_page.plantitle + QStringLiteral(" - ") + periodName(m_page.currentplan, m_page.pagedate, locale);
    // The budgets' titles name their file already.
    if (m_page.currentfile.isEmpty() || m_page.plantitle.contains(FileNameOnly(m_page.currentfile)))
        return m_page.plantitle;
    return m_page.plantitle + QStringLiteral(" - ") + FileNameOnly(m_page.currentfile);
}

bool Session::IsPageEmpty() const
{
    return dayloom::IsPageEmpty(m_grid);
}

void Session::setCalendarDate(const QDate &date)
{
    // An unchanged date emits nothing; otherwise settingcalendar stays on while listeners react,
    // so the calendar's own change handler can tell the move comes from the program.
    if (m_calendarDate == date)
        return;
    FlagOn guard(m_page.settingcalendar);
    m_calendarDate = date;
    emit calendarDateChanged(date);
}

void Session::setCaptionFile(const QString &fileName)
{
    m_captionFile = fileName;
    updateCaption();
}

void Session::updateCaption()
{
    // As desktop programs name their windows: the page first, then the program.
    // A dated page is its kind and period, an undated one its file's name.
    QString page;
    // With nopage set, both page forms are skipped and only the title names the window.
    if (!m_page.nopage && isDated(m_pageKind) && !m_dateLabel.isEmpty())
        page = m_page.plantitle + QStringLiteral(" – ") + m_dateLabel;
    else if (!m_page.nopage && !m_captionFile.isEmpty())
        page = fileNamePart(m_captionFile);
    else
        page = m_page.plantitle;
    // An empty page name leaves only the program's name in the caption.
    const QString caption = page.isEmpty() ? QStringLiteral("Dayloom") : page + QStringLiteral(" – Dayloom");
    // An unchanged caption is not emitted again.
    if (caption == m_caption)
        return;
    m_caption = caption;
    emit captionChanged(m_caption);
}

void Session::setPlanTitle(const QString &title)
{
    m_page.plantitle = title;
    emit planTitleChanged(title);
    updateCaption();
}

void Session::endEdit()
{
    if (m_editors)
        m_editors->endEdit();
}

void Session::SwitchPlan(tplantype kind)
{
    // A switch that arrives while a file is loading is ignored.
    if (m_page.loading)
        return;
    // Cancel at the save prompt keeps the current page; Yes and No both go on.
    if (checksave(m_page.currentfile) == mrCancel)
        return;
    // Only an undated page's file is reported through recentFileLeft; dated files are not.
    if (!m_page.currentfile.isEmpty() && !isDated(m_page.currentplan))
        emit recentFileLeft(m_page.currentfile);
    // Switching to the same kind keeps the entry tree as it is.
    if (kind != m_page.currentplan)
        emit entryTreeClearRequested();
    m_page.currentplan = kind;
    BuildPage(kind, openingDate(kind), true, true);
}

QDate Session::openingDate(tplantype kind) const
{
    const QDateTime moment = now();
    // Someone who works past midnight keeps yesterday's diary until the start hour.
    if (kind == dailydiary && moment.time().hour() < m_options.starthour)
        return moment.date().addDays(-1);
    return moment.date();
}

int Session::checksave(const QString &fileName)
{
    const bool editorChanged = m_editors && m_editors->hasUnsavedEdit();
    // With nothing changed in the grid or an open editor, the answer is Yes without asking.
    if (!m_grid.isModified() && !editorChanged)
        return mrYes;
    // Saved exactly as "&Save" saves the page on show: a first diary's folder
    // is made on the way.
    const auto saveNow = [&] { return fileName == m_page.currentfile ? save() : dosave(fileName); };
    if (m_options.savewithoutasking && saveNow())
        return mrYes;
    // Asked also when a silent save failed (its message shown), so that the
    // person can still leave the changes behind, or stay with them.
    const int answer = m_messages.confirmOrCancel(saveChangesWording(),
                                                  tr("The current plan has been modified.\rDo you want to save it?"));
    switch (answer) {
    case mrYes:
        // A failed save after Yes counts as Cancel, so the caller stays on the page.
        return saveNow() ? mrYes : mrCancel;
    case mrNo:
        // No throws the changes away by marking the grid unmodified.
        m_grid.setModified(false);
        return mrNo;
    default:
        return mrCancel;
    }
}

void Session::BuildPage(tplantype kind, const QDate &date, bool focus, bool load)
{
    // Views learn of the kind before the page's update begins, never inside it.
    m_pageKind = kind;
    emit pageKindShown(kind);
    {
        // building is on and painting off only while the grid is reset and laid out; the block
        // closes before the title and the file are dealt with.
        FlagOn buildingOn(m_page.building);
        PageGrid::UpdateBlock paintingOff(m_grid);
        if (m_editors)
            m_editors->hideEditors();
        m_grid.resetPage();
        setCalendarDate(date);
        m_page.pagedate = date;
        m_page.lastbuild = now();
        m_dateLabel = dateLabelText(date);
        emit dateLabelChanged(m_dateLabel);
        // Everything tied to the previous page's file is cleared, so a page with no file on disk
        // has no file, label or unread mark.
        setCaptionFile(QString());
        m_page.currentfile.clear();
        m_page.extrainfo = TExtraFileInfo{};
        m_page.unreadfile.clear();
        m_page.nopage = false;
        layOutKind(m_grid, kind, date, layoutOptions());
    }
    setPlanTitle(GetPlanTitle(kind));
    emit layoutRequested();
    // The name this kind and date would be saved under; for a dated kind, a labelled file found on
    // disk replaces it below.
    m_page.currentfile = MakeFname(m_page.plandir, kind, date);
    // A page not loaded has no file: one that appears before it is saved is someone else's.
    m_disk.stamp(m_page.currentfile, DiskStamp());
    bool fileFound = false;
    if (load && isDated(kind)) {
        const QString found = m_entryIndex.findEntryFile(m_page.currentfile);
        fileFound = !found.isEmpty();
        if (!found.isEmpty()) {
            m_page.currentfile = found;
            TextMessages quiet([](const QString &) {});
            ParseFname(found, m_page.extrainfo, quiet);
            // dateZero keeps loadInto from taking a date from the file's name, and rebuild false
            // keeps it from calling BuildPage again.
            loadInto(found, dateZero(), false);
        }
    }
    // Conflict copies are looked for once the page holds its file's text.
    m_conflicts.lookFor(true);
    if (isDated(kind))
        emit entryTreeFillRequested(kind, date);
    emit pageReady(focus);
    // Cleared last, so the loading and layout leave the page unmodified; tasks brought forward
    // afterwards then count as changes.
    m_grid.setModified(false);
    // Only a weekly page that has no saved file yet is offered the earlier week's tasks.
    if (load && kind == weeklydiary && !fileFound)
        offerUnfinishedTasks(date);
}

void Session::offerUnfinishedTasks(const QDate &date)
{
    const QDate monday = mondayOf(date);
    // Once a session for each new week, and never for a week gone by.
    if (!m_options.bringforwardtasks || monday.addDays(6) < now().date() || m_tasksOffered.contains(monday))
        return;
    // Recorded before anything is read, so a week with no earlier page, or one whose offer was
    // declined, is not asked about again this session.
    m_tasksOffered.insert(monday);
    const QString folder = JoinPath(m_page.plandir, planSubFolder(weeklydiary));
    const QString earlierFile = latestWeekBefore(folder, m_entryIndex.planFiles(folder), monday);
    if (earlierFile.isEmpty())
        return;
    TextMessages quiet([](const QString &) {});
    TExtraFileInfo label;
    const QDate earlierWeek = ParseFname(earlierFile, label, quiet);
    PageGrid earlier;
    if (!readPageFile(earlierFile, earlier, earlierWeek, layoutOptions()))
        return; // locked, damaged or gone: nothing to offer
    // m_grid is the fresh page just laid out, so only its empty task cells take tasks.
    CarryForward carry = unfinishedTasks(earlier, m_grid);
    if (carry.tasks.isEmpty())
        return;
    carry.fromWeek = mondayOf(earlierWeek);
    carry.fromFile = earlierFile;
    if (!m_messages.confirm({tr("Bring forward unfinished tasks?"), tr("&Bring Forward"), tr("&Not Now")},
                            bringForwardQuestion(carry)))
        return;
    bringForward(m_grid, carry);
    // Carried tasks are unsaved changes, so leaving the page asks about them.
    m_grid.setModified(true);
}

LayoutOptions Session::layoutOptions() const
{
    LayoutOptions options;
    // today comes from the last build's time rather than the clock, so a page laid out again
    // matches its first build.
    options.today = m_page.lastbuild.date();
    options.dailyDiaryMenu = m_options.dailydiarymenu;
    options.textWidth = m_measure;
    options.gridWidth = m_options.gridwidth;
    options.clock24 = m_options.clock24;
    options.translated = m_options.translatedLayout;
    return options;
}

bool Session::loadplan(const QString &fileName, const QDate &date)
{
    return loadInto(fileName, date, true);
}

bool Session::loadInto(QString fileName, const QDate &date, bool rebuild)
{
    FlagOn loadingOn(m_page.loading);
    // Each failure marks the file as unread, so a later save over it asks first. It shows the
    // message with its detail when there is one, then the general one, and returns false.
    const auto fail = [this, fileName](const QString &message, const QString &detail = {}) {
        m_page.unreadfile = fileName;
        if (!message.isEmpty())
            m_messages.ShowInfo(message, detail);
        m_messages.ShowInfo(tr("Cannot load file."));
        return false;
    };

    // Taken before reading: a change while it is read counts as a change.
    const DiskStamp before = DiskStamp::take(fileName);
    PlanFileReader reader;
    const PlanFileReader::Status opened = reader.open(fileName);
    if (opened == PlanFileReader::CannotOpen)
        return isUnreachableName(fileName) ? fail(msgUnreachableName(), fileName) : fail(tr("Cannot find file."));
    // Reported only once the new file has opened; a file that cannot be opened leaves the current
    // page as it is.
    if (!m_page.currentfile.isEmpty() && !isDated(m_page.currentplan))
        emit recentFileLeft(m_page.currentfile);
    switch (opened) {
    case PlanFileReader::Ok:
        break;
    case PlanFileReader::Locked:
        // Listeners hear of the lock before the failure messages are shown.
        emit pageLocked(fileName);
        return fail(msgPageLocked(), fileName);
    case PlanFileReader::Damaged:
        return fail(msgPageDamaged(), fileName);
    case PlanFileReader::NewerEncryption:
        return fail(msgNewerEncryption(), fileName);
    default:
        return fail(tr("The file is not a valid Dayloom file."));
    }

    QDate date0 = m_calendarDate;
    // A real date takes the page's date from the file's name and moves the calendar; dateZero
    // keeps the calendar's date.
    if (!isDateZero(date)) {
        date0 = GetDateFromFilename(fileName, m_messages);
        setCalendarDate(date0);
    }
    // With rebuild, a fresh page of the file's kind is laid out first. loadplan asks for this;
    // BuildPage's own load does not.
    if (rebuild) {
        if (reader.kind() != m_page.currentplan)
            emit entryTreeClearRequested();
        m_page.currentplan = reader.kind();
        BuildPage(m_page.currentplan, date0, true, false);
    }
    // Numbers are read before cells, and a failure in either marks the file unread.
    if (reader.readNumbers() != PlanFileReader::Ok)
        return fail(tr("Error converting numbers while loading file."));
    const PlanFileReader::Status read = [&] {
        PageGrid::UpdateBlock paintingOff(m_grid);
        return reader.readCells(m_grid);
    }();
    if (read != PlanFileReader::Ok)
        return fail(QString());

    // loading ends here so the signals below see a finished page; FlagOn still restores the old
    // value when the function returns.
    m_page.loading = false;
    // Finance pages compute their totals from the cells just read.
    if (isFinance(m_page.currentplan))
        Recalculate(m_grid, m_page.currentplan, QLocale());
    m_page.currentfile = fileName;
    // The stamp taken before reading is used, so a change made during the read shows up later as a
    // change on disk.
    m_disk.stamp(fileName, before);
    setPlanTitle(GetPlanTitle(m_page.currentplan));
    setCaptionFile(fileName);
    m_grid.setModified(false);
    if (isDated(m_page.currentplan))
        setCalendarDate(m_page.pagedate);
    emit statusMessage(tr("Loaded"));
    emit layoutRequested();
    // A page read inside a build is looked at by the build.
    if (rebuild)
        m_conflicts.lookFor(true);
    return true;
}

bool Session::writeplan(const QString &fileName)
{
    return writePage(fileName) != PageWrite::Failed;
}

Session::PageWrite Session::writePage(const QString &fileName)
{
    // Any open cell edit is ended before anything is checked or written.
    endEdit();
    if (m_page.nopage)
        return PageWrite::Failed;
    // A page whose file could not be read does not hold what the file holds:
    // the person decides before it goes.
    if (!fileName.isEmpty() && fileName == m_page.unreadfile && pathKind(fileName) == PathKind::File) {
        if (!m_messages.confirm({tr("Replace a file that could not be read?"), tr("&Replace")},
                                saveOverUnreadFileText(), fileName, DefaultAnswer::No)) {
            emit statusMessage(tr("Not saved"), StatusKind::Problem);
            return PageWrite::Failed;
        }
        // Asked and answered: the disk guard need not ask about the same file again.
        m_disk.stamp(fileName, DiskStamp::take(fileName));
    }
    // A link, folder or device where the page's file was is reported before
    // anything is written or copied: nothing is written through it.
    if (!fileName.isEmpty() && !m_disk.mayWritePageFile(fileName)) {
        m_disk.forgetKeptCopy();
        return PageWrite::Failed;
    }
    // Done means the disk's version was taken instead of writing; Stop gives up. Both drop the
    // kept copy.
    switch (m_disk.checkDisk(fileName)) {
    case DiskGuard::DiskCheck::Write:
        break;
    case DiskGuard::DiskCheck::Done:
        m_disk.forgetKeptCopy();
        return PageWrite::TookDiskVersion;
    case DiskGuard::DiskCheck::Stop:
        m_disk.forgetKeptCopy();
        return PageWrite::Failed;
    }
    // A missing file counts as deleted, so an empty page with no file succeeds.
    if (IsPageEmpty()) {
        // Nothing but check marks: the page's file goes, nothing is written.
        if (pathKind(fileName) == PathKind::File && !QFile::remove(fileName)) {
            m_disk.dropKeptCopy();
            emit statusMessage(tr("Not saved"), StatusKind::Problem);
            m_messages.ShowInfo(tr("Cannot delete the empty page's file"), fileName);
            return PageWrite::Failed;
        }
        m_disk.forgetKeptCopy();
        // An empty stamp, as for a page never saved.
        m_disk.stamp(fileName, DiskStamp());
        emit calendarMarksChanged();
        return PageWrite::Written;
    }
    const QByteArray bytes = serializePlan(m_grid, m_page.currentplan, m_options.dailydiarymenu);
    QByteArray onDisk; // sealed in an encrypted plan folder
    // Replace mode; onDisk receives the bytes as stored, which the stamp is made from.
    const WriteResult written = writePageBytes(fileName, bytes, WriteMode::Replace, &onDisk);
    if (!written.ok()) {
        m_disk.dropKeptCopy();
        emit statusMessage(tr("Not saved"), StatusKind::Problem);
        const QString why = describeWriteFailure(written);
        const QString detail = why.isEmpty() ? fileName : why + QLatin1Char('\r') + fileName;
        switch (written.status) {
        case WriteStatus::IsLink:
        case WriteStatus::IsFolder:
        case WriteStatus::NotAFile:
            // Put there between the look above and the write.
            if (m_disk.mayWritePageFile(fileName))
                m_messages.ShowInfo(tr("Cannot write file"), detail);
            break;
        case WriteStatus::CannotCreate:
            m_messages.ShowInfo(tr("Cannot create file"), detail);
            break;
        default:
            m_messages.ShowInfo(tr("Cannot write file"), detail);
            break;
        }
        return PageWrite::Failed;
    }
    m_disk.forgetKeptCopy();
    // Stamped with what was just written, so only later changes on disk count as someone else's.
    m_disk.stamp(fileName, DiskStamp::ofSaved(fileName, onDisk));
    // Saving over the unread file ends the need to ask about it.
    if (fileName == m_page.unreadfile)
        m_page.unreadfile.clear();
    emit statusMessage(tr("Saved"));
    m_page.currentfile = fileName;
    setCaptionFile(fileName);
    m_grid.setModified(false);
    if (isDated(m_page.currentplan)) {
        emit calendarMarksChanged();
        emit entryNodeNeeded(m_page.pagedate);
    }
    // Budget titles name their file, so a new name updates the title.
    if (m_page.currentplan == monthlybudget || m_page.currentplan == yearlybudget)
        setPlanTitle(GetPlanTitle(m_page.currentplan));
    return PageWrite::Written;
}

bool Session::dosave(const QString &fileName)
{
    // Dated pages have fixed names and are written without a dialog.
    if (isDated(m_page.currentplan))
        return writeplan(fileName);
    const QString folder = QDir(m_page.plandir).exists() ? m_page.plandir : DocumentsFolder();
    QString chosen = m_files.getSaveFileName(folder, fileName, planFileFilter());
    if (chosen.isEmpty())
        return false;
    const QString name = fileNamePart(chosen);
    // "plan.txt" and "plan.TXT" are accepted, "plan.doc" and "plan.txt.bak" are refused, and
    // "plan" becomes "plan.txt".
    if (name.contains(QLatin1Char('.'))) {
        const qsizetype ext = name.indexOf(QStringLiteral(".txt"), 0, Qt::CaseInsensitive);
        if (ext < 0 || ext != name.size() - 4) {
            m_messages.ShowInfo(
                tr("Cannot save with this filename. The filename must end in %1").arg(QStringLiteral(".TXT")));
            return false;
        }
    } else {
        chosen += QStringLiteral(".txt");
    }
    // An existing file is replaced only after the person confirms.
    if (QFileInfo::exists(chosen) &&
        !m_messages.confirm({tr("Replace the file?"), tr("&Replace")},
                            tr("A file with this name already exists.\rAre you sure you want to Overwrite it?"),
                            chosen))
        return false;
    return writeplan(chosen);
}

bool Session::save()
{
    // Nothing is written, and no folder is made, when the plan folder itself is gone.
    if (!QDir(m_page.plandir).exists()) {
        m_messages.ShowInfo(tr("Save folder does not exist\r\r%1").arg(m_page.plandir));
        return false;
    }
    endEdit();
    if (isDated(m_page.currentplan))
        return datedSave();
    // A page that came from a file goes back into it; only a new page asks for a name.
    return m_page.currentfile.isEmpty() ? dosave(QString()) : writeplan(m_page.currentfile);
}

bool Session::saveAs()
{
    // Save As applies only to an undated page that is on show.
    if (isDated(m_page.currentplan) || m_page.nopage)
        return false;
    endEdit();
    return dosave(m_page.currentfile);
}

bool Session::datedSave()
{
    const QString folder = JoinPath(m_page.plandir, planSubFolder(m_page.currentplan));
    // The plan kind's subfolder is made on the first save.
    if (!QDir().mkpath(folder)) {
        m_messages.ShowInfo(tr("Cannot create folder"), folder);
        return false;
    }
    const QString existing = FindEntryFile(MakeFname(m_page.plandir, m_page.currentplan, m_page.pagedate));
    // The page's file is gone and another one holds its date: another
    // computer renamed it (gave the entry a label there).
    if (!existing.isEmpty() && existing != m_page.currentfile && pathKind(m_page.currentfile) == PathKind::Missing)
        return m_disk.saveOverRenamed(existing);
    // While the page's own file still exists, another file for the same date is refused instead of
    // replaced.
    if (!existing.isEmpty() && existing != m_page.currentfile) {
        m_messages.ShowInfo(
            tr("Cannot save file.  Another file already exists for this date.\r\rIt's name is:\r%1").arg(existing));
        return false;
    }
    return writeplan(m_page.currentfile);
}

void Session::open()
{
    const QString folder = QDir(m_page.plandir).exists() ? m_page.plandir : DocumentsFolder();
    const QString chosen = m_files.getOpenFileName(folder, planFileFilter());
    if (chosen.isEmpty())
        return;
    // The file is chosen before the save prompt, so Cancel there keeps the current page.
    if (checksave(m_page.currentfile) == mrCancel)
        return;
    loadplan(chosen, GetDateFromFilename(chosen, m_messages));
}

void Session::clearPage()
{
    if (!m_messages.confirm({tr("Clear the page?"), tr("C&lear")},
                            tr("Are you sure you want to clear everything on this form?"), {}, DefaultAnswer::No))
        return;
    // The emptied page still belongs to its file (a labelled entry or a named
    // undated page), so that saving it replaces that file.
    const QString file = m_page.currentfile;
    const TExtraFileInfo label = m_page.extrainfo;
    // The disk stamp is kept as well, because BuildPage stamps the file as never loaded; it is
    // restored below.
    const QString stampedFile = m_disk.stampedFile();
    const DiskStamp diskStamp = m_disk.diskStamp();
    BuildPage(m_page.currentplan, m_calendarDate, true, false);
    if (!file.isEmpty()) {
        m_page.currentfile = file;
        m_disk.stamp(stampedFile, diskStamp);
        m_page.extrainfo = label;
        setPlanTitle(GetPlanTitle(m_page.currentplan));
    }
    // A cleared page counts as changed, so leaving it asks first.
    m_grid.setModified(true);
}

void Session::showDatedPage(tplantype kind, const QDate &date)
{
    if (m_page.loading || checksave(m_page.currentfile) == mrCancel)
        return;
    if (kind != m_page.currentplan)
        emit entryTreeClearRequested();
    m_page.currentplan = kind;
    BuildPage(kind, date, true, true);
    // The entry tree is moved to the date after the page is built.
    SelectDateNode(date);
}

void Session::showNoPage(const QString &title)
{
    if (m_editors)
        m_editors->hideEditors();
    // Changes are dropped without asking before the grid is emptied.
    m_grid.setModified(false);
    {
        PageGrid::UpdateBlock paintingOff(m_grid);
        m_grid.resetPage();
        // A 0 by 0 grid leaves no cell to type into.
        m_grid.setSize(0, 0);
    }
    m_page.currentfile.clear();
    m_page.unreadfile.clear();
    m_page.extrainfo = TExtraFileInfo{};
    m_page.nopage = true;
    // No file and an empty stamp: the disk guard watches nothing.
    m_disk.stamp(QString(), DiskStamp());
    // With no page, there are no conflict copies to look for.
    m_conflicts.lookFor(false);
    setCaptionFile(QString());
    setPlanTitle(title);
    m_dateLabel.clear();
    emit dateLabelChanged(m_dateLabel);
    updateCaption();
    emit entryTreeClearRequested();
    emit layoutRequested();
}

void Session::followPlanFolder()
{
    // The entry index forgets its listing, so files are found again in the new folder.
    m_entryIndex.invalidate();
    // An undated page keeps its file and is not rebuilt.
    if (!isDated(m_page.currentplan))
        return;
    emit entryTreeClearRequested();
    BuildPage(m_page.currentplan, m_calendarDate, true, true);
}

} // namespace dayloom
