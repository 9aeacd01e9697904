/*
 * Shows, under the Daily Diary, the entries saved on the same day in earlier years. refresh builds
 * one row per earlier year from the entry index's file list and stores the listing version it
 * used. refreshAfterChange skips the rebuild when that version shows the change cannot concern
 * this day. The first words of each diary are read later by readWordsInView, only for rows in view
 * and only once per row, after a scroll or the zero timer that refresh starts. m_shownFor holds
 * the day the list was built for; clearing it forces the next refresh to rebuild.
 */
#include "onthisdaylist.h"

#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <session/session.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace dayloom {

namespace {
// Item data roles: the entry's file path, its date, and whether its first words have been read.
constexpr int kPathRole = Qt::UserRole;
constexpr int kDateRole = Qt::UserRole + 1;
constexpr int kWordsReadRole = Qt::UserRole + 2;
// More than five earlier years make the list scroll rather than grow.
constexpr int kMaxVisibleRows = 5;
} // namespace

OnThisDayList::OnThisDayList(Session &session, QWidget *parent)
    : QWidget(parent), m_session(session), m_heading(new QLabel(tr("On this day"), this)), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("onThisDay"));
    m_list->setObjectName(QStringLiteral("onThisDayList"));
    m_list->setAccessibleName(tr("On this day"));
    m_heading->setBuddy(m_list);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setTextFormat(Qt::PlainText);
    // One line a year, cut with "..." at the panel's edge.
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setUniformItemSizes(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_heading);
    layout->addWidget(m_list);
    // Hidden until refresh finds at least one earlier year.
    setVisible(false);

    const auto open = [this](QListWidgetItem *item) {
        if (item)
            m_session.showPickedDate(item->data(kDateRole).toDate());
    };
    // A click and an activation (Enter, or the platform's double click) both open the day; a null
    // item is ignored.
    connect(m_list, &QListWidget::itemClicked, this, open);
    connect(m_list, &QListWidget::itemActivated, this, open);
    // Scrolling brings new rows into view, and their words are read then.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &OnThisDayList::readWordsInView);
    connect(&session, &Session::pageReady, this, &OnThisDayList::refresh);
    // A save or a delete may change the list, and so may another device.
    connect(&session, &Session::calendarMarksChanged, this, &OnThisDayList::refreshAfterChange);
    connect(&session.entryIndex(), &EntryIndex::folderChanged, this, &OnThisDayList::refreshAfterChange);
}

void OnThisDayList::refreshAfterChange()
{
    const PageState &page = m_session.page();
    const QDate day = page.pagedate;
    // A folder changed by a sync tool says which names came and went: a
    // change of other days leaves the list as it is.
    if (day.isValid() && day == m_shownFor) {
        const EntryIndex &index = m_session.entryIndex();
        const QString folder = JoinPath(page.plandir, planSubFolder(dailydiary));
        const quint64 listing = index.listingVersion(folder);
        // A zero version never counts as unchanged here.
        if (listing != 0 && listing == m_listing)
            return;
        // Only a recorded change that runs exactly from the list's version to the current one can
        // be trusted. For example, if the list was built at version 4 and the index records 4→5
        // adding another day's file, only m_listing moves to 5. A change recorded as 3→5 rebuilds.
        if (const auto change = index.planFilesChange(folder);
            change && change->to == listing && change->from == m_listing && !change->conflictsChanged &&
            !namesConcernDay(change->added, day) && !namesConcernDay(change->removed, day)) {
            m_listing = listing;
            return;
        }
    }
    // Forgetting the day defeats the same-day check in refresh, so the list is rebuilt.
    m_shownFor = QDate();
    refresh();
}

void OnThisDayList::refresh()
{
    const PageState &page = m_session.page();
    const QDate day = page.pagedate;
    // Other plans or an undated page hide the list and forget the day, so coming back rebuilds it.
    if (page.currentplan != dailydiary || !day.isValid()) {
        setVisible(false);
        m_shownFor = QDate();
        return;
    }
    if (day == m_shownFor)
        return;
    m_shownFor = day;
    const QString folder = JoinPath(page.plandir, planSubFolder(dailydiary));
    // The days and the listing version are taken together, so later changes can be compared with
    // the listing these days came from.
    m_days = earlierYears(folder, m_session.entryIndex().planFiles(folder), day);
    m_listing = m_session.entryIndex().listingVersion(folder);
    m_list->clear();
    for (const EarlierDay &earlier : std::as_const(m_days)) {
        // Each row starts as the bare year; readWordsInView adds the words. New items have no
        // words-read flag.
        auto *item = new QListWidgetItem(QString::number(earlier.date.year()), m_list);
        item->setData(kPathRole, earlier.path);
        item->setData(kDateRole, earlier.date);
        item->setToolTip(QLocale().toString(earlier.date, QLocale::LongFormat));
    }
    setVisible(!m_days.isEmpty());
    if (m_days.isEmpty())
        return;
    const int rows = std::min<int>(int(m_days.size()), kMaxVisibleRows);
    // The row-0 height serves every row because item sizes are uniform. For example, 3 rows of 20
    // px with a 1 px frame give 3 × 20 + 2 = 62 px; 8 years still give 5 rows.
    m_list->setFixedHeight(rows * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth());
    // The words come once the page is drawn: the switch itself reads no page.
    QTimer::singleShot(0, this, &OnThisDayList::readWordsInView);
}

void OnThisDayList::readWordsInView()
{
    const QRect view = m_list->viewport()->rect();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        // Rows already read, or lying outside the viewport, are skipped.
        if (item->data(kWordsReadRole).toBool() || !view.intersects(m_list->visualItemRect(item)))
            continue;
        // The flag is set before reading, so a diary with no words is not read again on the next
        // scroll.
        item->setData(kWordsReadRole, true);
        const QDate date = item->data(kDateRole).toDate();
        const QString words = firstDiaryWords(item->data(kPathRole).toString(), date);
        // Shown as plain text: a list item never reads markup.
        if (!words.isEmpty())
            item->setText(QString::number(date.year()) + QStringLiteral(" – ") + words);
    }
}

} // namespace dayloom
