/*
 * Builds the dated kinds' left panel and wires it both ways to the session. The date label,
 * calendar, entry tree and on-this-day list are stacked in a vertical layout, and the spacer m_gap
 * between label and calendar sets where the calendar begins. Session signals come in (label text,
 * calendar date, day marks, page kind, busy text), and calendar picks go out through
 * showPickedDate or SelectDateNode. The two saved-entry actions belong to the panel and the
 * calendar's context menu, and their enabled state follows whether the kind on show is dated.
 */
#include "leftpanel.h"

#include "entrytreeview.h"
#include "onthisdaylist.h"
#include "plancalendar.h"

#include <session/session.h>
#include <ui/dialogs/fileproperties.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace dayloom {

namespace {
// Used both as the inner layout's side margins and as the date label's indent, so the label's text
// starts at the calendar's left edge.
constexpr int kInset = 5;      // calendar and tree: 5 from either edge
constexpr int kBottomGap = 10; // below the tree
constexpr int kDefaultGap = 4; // date label to calendar
} // namespace

// m_gap starts kDefaultGap high and fixed; only setCalendarTop changes it later.
LeftPanel::LeftPanel(Session &session, Messages &messages, QWidget *parent)
    : QFrame(parent), m_session(session), m_dateLabel(new QLabel(this)), m_calendar(new PlanCalendar(this)),
      m_tree(new EntryTreeView(session, this)), m_onThisDay(new OnThisDayList(session, this)), m_properties(new FileProperties(messages, this)),
      m_layout(new QVBoxLayout(this)), m_gap(new QSpacerItem(0, kDefaultGap, QSizePolicy::Minimum, QSizePolicy::Fixed)),
      m_nextSaved(new QAction(tr("Next saved &entry"), this)),
      m_previousSaved(new QAction(tr("Previous &saved entry"), this))
{
    setObjectName(QStringLiteral("leftPanel"));
    // Wider only where a large font would squeeze the calendar's days.
    setFixedWidth(std::max(kWidth, m_calendar->minimumSizeHint().width() + 2 * kInset));
    m_dateLabel->setObjectName(QStringLiteral("Datelabel"));
    QFont bold = m_dateLabel->font();
    bold.setBold(true);
    m_dateLabel->setFont(bold);
    // Plain text, so a label text with markup-like characters is shown as written.
    m_dateLabel->setTextFormat(Qt::PlainText);
    m_dateLabel->setText(session.dateLabel());

    m_layout->setContentsMargins(0, 0, 0, kBottomGap);
    m_layout->setSpacing(0);
    m_dateLabel->setIndent(kInset);
    m_layout->addWidget(m_dateLabel);
    m_layout->addItem(m_gap);
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(kInset, 0, kInset, 0);
    inner->setSpacing(0);
    inner->addWidget(m_calendar);
    inner->addWidget(m_tree, 1);
    inner->addWidget(m_onThisDay);
    m_layout->addLayout(inner, 1);

    // An invalid session date leaves the calendar on its own initial selection.
    if (session.calendarDate().isValid())
        m_calendar->setSelectedDate(session.calendarDate());
    // Both tests keep the session by reference and are asked whenever the calendar decides a day's
    // mark.
    m_calendar->setEntryTest([&session](const QDate &day) { return session.EntryExists(day); });
    m_calendar->setConflictTest([&session](const QDate &day) { return session.entryHasConflictCopy(day); });

    connect(&session, &Session::dateLabelChanged, m_dateLabel, &QLabel::setText);
    connect(&session, &Session::calendarDateChanged, m_calendar, [this](const QDate &date) {
        // Only a valid date that differs from the calendar's is pushed in, so a date the calendar
        // itself handed to the session is not set a second time.
        if (date.isValid() && m_calendar->selectedDate() != date)
            m_calendar->setSelectedDate(date);
    });
    // A day reached by the keys is only shown until Enter opens it (dayOpened).
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
        // While the keys are browsing, the picked day stays local; the dayOpened handler below
        // sends it on Enter.
        if (!m_calendar->isBrowsing())
            m_session.showPickedDate(m_calendar->selectedDate());
    });
    connect(m_calendar, &PlanCalendar::dayOpened, this, [this](QDate date) {
        // Opening the day already on show does not load the page again; it only reselects that
        // date's node in the tree.
        if (date == m_session.calendarDate())
            m_session.SelectDateNode(date);
        else
            m_session.showPickedDate(date);
    });
    // Picking the day already selected reports no change: it only brings
    // the page's node back into the tree's selection.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
        // A click on another day is already handled by selectionChanged, so only the same-day case
        // is acted on here.
        if (date == m_session.calendarDate())
            m_session.SelectDateNode(date);
    });
    connect(&session, &Session::calendarMarksChanged, m_calendar, &PlanCalendar::repaintMarks);
    m_nextSaved->setObjectName(QStringLiteral("nextSavedEntry"));
    m_previousSaved->setObjectName(QStringLiteral("previousSavedEntry"));
    m_nextSaved->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    m_previousSaved->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    for (QAction *action : {m_nextSaved, m_previousSaved}) {
        // Inside the panel only: Alt+arrows keep their meaning in the grid's
        // editors. The Go menu offers them wherever the focus is.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Initial state from the current plan; the pageKindShown handler below keeps it up to
        // date.
        action->setEnabled(isDated(session.page().currentplan));
        addAction(action);
    }
    // The calendar's right-click menu then lists exactly the actions added on the next line,
    // previous before next.
    m_calendar->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_calendar->addActions({m_previousSaved, m_nextSaved});
    connect(m_nextSaved, &QAction::triggered, this, [this] { m_session.gotoSavedEntry(true); });
    connect(m_previousSaved, &QAction::triggered, this, [this] { m_session.gotoSavedEntry(false); });

    // Disabling the actions matters beyond hiding the panel, because the Go menu offers the same
    // actions wherever the focus is.
    connect(&session, &Session::pageKindShown, this, [this](tplantype kind) {
        setVisible(isDated(kind));
        // Another kind, or the same kind from another plan folder, marks other days.
        m_calendar->repaintMarks();
        m_nextSaved->setEnabled(isDated(kind));
        m_previousSaved->setEnabled(isDated(kind));
    });
    // Any non-empty status text counts as busy; an empty text ends it.
    connect(&session, &Session::busyStatusChanged, this, [this](const QString &text) { setBusy(!text.isEmpty()); });
}

void LeftPanel::setCalendarTop(int top)
{
    // Example: top 30 with a label 18 high gives a 12-pixel gap; a top above the label's bottom
    // gives 0, so the calendar sits right under the label.
    const int gap = std::max(0, top - m_dateLabel->sizeHint().height());
    m_gap->changeSize(0, gap, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // changeSize alone does not move anything; invalidating makes the layout recompute with the
    // new spacer height.
    m_layout->invalidate();
}

void LeftPanel::setBusy(bool busy)
{
    // Keeps pushes and restores of the override cursor paired: repeated busy texts push once, and
    // repeated empty texts restore once.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void LeftPanel::showFileProperties()
{
    m_properties->show(m_session.page().currentfile);
}

} // namespace dayloom
