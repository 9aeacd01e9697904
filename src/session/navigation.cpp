// Moving between dates: the calendar, the entry tree and its fill.
#include "session.h"

#include <planner/messages.h>
#include <planner/plandates.h>
#include <session/entries/entrytreebuilder.h>

#include <QScopedValueRollback>
#include <QThreadPool>

namespace dayloom {

namespace {

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

} // namespace

void Session::connectNavigation()
{
    connect(this, &Session::entryTreeClearRequested, &m_entryTree, &EntryTree::clear);
    connect(this, &Session::entryTreeFillRequested, this, [this](tplantype, const QDate &shown) {
        FillTree();
        if (shown.isValid())
            SelectDateNode(shown);
    });
    connect(this, &Session::entryNodeNeeded, this, &Session::EnsureDateNode);
    // Every dated save or removal by the program announces new marks; the
    // index lists the folders again before the calendar paints them.
    connect(this, &Session::calendarMarksChanged, &m_entryIndex, [this] {
        if (!m_marksFromDisk)
            m_entryIndex.invalidate();
    });
    connect(&m_entryIndex, &EntryIndex::folderChanged, this, [this](const QString &folder) {
        if (!isDated(m_page.currentplan))
            return;
        if (!m_page.loading && !m_page.building &&
            folder == folderOf(MakeFname(m_page.plandir, m_page.currentplan, m_calendarDate))) {
            // The page on show keeps its node while it is on show, even when its
            // file went: its text is still here, and a save brings the file back.
            const QDate shown = PeriodStart(m_page.currentplan, m_page.pagedate);
            const bool hadNode = m_entryTree.FindDateNode(false, shown).isValid();
            FillTree();
            if (hadNode && !m_entryTree.FindDateNode(false, shown).isValid())
                EnsureDateNode(m_page.pagedate);
        }
        // The index has the folder's new listing already: nothing to list again.
        const QScopedValueRollback fromDisk(m_marksFromDisk, true);
        emit calendarMarksChanged();
    });
}

bool Session::EntryExists(const QDate &day)
{
    // MakeFname maps every day of a period to the period's name, so all days
    // of a saved week, quarter or year are marked.
    return isDated(m_page.currentplan) && m_entryIndex.entryExists(m_page.plandir, m_page.currentplan, day);
}

void Session::FillTree()
{
    const QString plain = MakeFname(m_page.plandir, m_page.currentplan, m_calendarDate);
    if (plain.isEmpty())
        return;
    const QString folder = folderOf(plain);
    emit busyStatusChanged(tr(" Loading entry information . . ."));
    const QStringList names = m_entryIndex.planFiles(folder);
    const quint64 listing = m_entryIndex.listingVersion(folder);
    // Listed ahead, the folder's first tree was made with it: taken when it still fits.
    // Being made beside the window's own start, it is waited for: it is done
    // sooner than the tree could be filled here.
    std::shared_ptr<EntryTree::Prepared> ahead;
    if (m_treeAhead.valid())
        ahead = m_treeAhead.get();
    if (ahead && EntryTreeBuilder::isPreparedFrom(*ahead, folder, names) &&
        m_entryTree.adopt(ahead, m_messages, listing)) {
        emit busyStatusChanged(QString());
        return;
    }
    // A tree shown from this very listing is up to date; one from the listing
    // before takes only the names that came and went (a sync tool renaming
    // pages of a folder of 100,000 while the person types).
    if (listing != 0 && m_entryTree.filledListing() == listing && m_entryTree.isFilledFrom(folder)) {
        emit busyStatusChanged(QString());
        return;
    }
    const auto change = m_entryIndex.planFilesChange(folder);
    if (!change || change->conflictsChanged || change->to != listing ||
        !m_entryTree.fillChange(folder, change->from, change->to, change->added, change->removed, names, m_messages,
                                m_entryIndex.pagesWithConflictCopies(folder)))
        m_entryTree.fill(folder, names, m_messages, m_entryIndex.pagesWithConflictCopies(folder), listing);
    emit busyStatusChanged(QString());
}

void Session::prefetchEntries(tplantype kind, const QDate &date)
{
    const QString plain = MakeFname(m_page.plandir, kind, date);
    if (plain.isEmpty())
        return;
    // The worker that lists the folder makes its tree too, while the window is being made.
    const QString folder = folderOf(plain);
    auto tree = std::make_shared<std::promise<std::shared_ptr<EntryTree::Prepared>>>();
    const bool started =
        m_entryIndex.prefetch(folder, [tree, folder](const QStringList &names, const QSet<QString> &conflictPages) {
            // On a thread of its own, so that the listing goes to the calendar
            // at once: a folder of 100,000 pages takes a while to make into a tree.
            QThreadPool::globalInstance()->start([tree, folder, names, conflictPages] {
                tree->set_value(EntryTreeBuilder::prepare(folder, names, conflictPages));
            });
        });
    m_treeAhead = started ? tree->get_future() : std::future<std::shared_ptr<EntryTree::Prepared>>();
}

void Session::EnsureDateNode(const QDate &date)
{
    if (!isDated(m_page.currentplan))
        return;
    const QDate start = PeriodStart(m_page.currentplan, date);
    if (!m_entryTree.FindDateNode(true, start).isValid())
        m_entryTree.setFocusedNode(m_entryTree.AddDateNode(start));
}

void Session::SelectDateNode(const QDate &date)
{
    if (!isDated(m_page.currentplan))
        return;
    // A day not saved yet has no node until it is saved, and no other day stays selected meanwhile.
    const QDate start = PeriodStart(m_page.currentplan, date);
    if (!m_entryTree.FindDateNode(true, start).isValid()) {
        m_entryTree.setFocusedNode({});
        m_entryTree.revealDate(start);
    }
}

bool Session::entryHasConflictCopy(const QDate &day)
{
    return isDated(m_page.currentplan) && m_entryIndex.hasConflictCopy(m_page.plandir, m_page.currentplan, day);
}

void Session::showPickedDate(const QDate &date)
{
    if (m_page.revertcalendar) {
        m_page.revertcalendar = false;
        return;
    }
    const QDate previous = m_calendarDate;
    m_calendarDate = date;
    if (m_page.settingcalendar || m_page.loading)
        return;
    changeCalendarDate(previous, date);
}

void Session::changeCalendarDate(const QDate &previous, const QDate &date)
{
    TExtraFileInfo label;
    TextMessages quiet([](const QString &) {});
    if (date == ParseFname(m_page.currentfile, label, quiet)) {
        SelectDateNode(date);
        return;
    }
    endEdit();
    if (checksave(m_page.currentfile) == mrCancel) {
        // The calendar goes back; the change it reports for that is swallowed.
        m_calendarDate = previous;
        const QScopedValueRollback reverting(m_page.revertcalendar, true);
        emit calendarDateChanged(previous);
        return;
    }
    SelectDateNode(date);
    BuildPage(m_page.currentplan, date, false, true);
}

void Session::moveCalendar(const QDate &date)
{
    // A calendar set to the date it shows reports no change.
    if (date == m_calendarDate)
        return;
    const QDate previous = m_calendarDate;
    setCalendarDate(date);
    changeCalendarDate(previous, date);
}

void Session::showFocusedEntry()
{
    if (m_page.loading)
        return;
    const QModelIndex node = m_entryTree.focusedNode();
    const TFileData *data = m_entryTree.fileData(node);
    if (!data)
        return;
    // The target is known before the save prompt: a click that moves
    // nowhere (a year node) must not ask, since answering No there would
    // drop the modified mark of a page that stays on show.
    QDate date;
    if (m_entryTree.isMonthNode(node) && data->dt.isValid())
        date = QDate(data->dt.year(), data->dt.month(), 1);
    else if (m_entryTree.isEntryNode(node))
        date = data->dt;
    if (!date.isValid())
        return;
    moveCalendar(date);
}

} // namespace dayloom
