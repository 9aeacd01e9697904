#pragma once

#include <QFrame>

class QAction;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

namespace dayloom {

class EntryTreeView;
class FileProperties;
class Messages;
class OnThisDayList;
class PlanCalendar;
class Session;

// The left panel of the dated kinds: the page date in bold
// (`Datelabel`), the month calendar, the entry tree and, for the Daily Diary,
// the same day in earlier years. It connects itself to
// the session: it shows itself for the dated kinds only, follows the page
// date, marks saved days, and hands calendar picks and tree clicks to the
// session. "Next saved entry" (Alt+Right) and "Previous saved entry"
// (Alt+Left) jump to the saved pages of the kind on show; the calendar's
// context menu and the window's Go menu offer them.
class LeftPanel final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 261;

    LeftPanel(Session &session, Messages &messages, QWidget *parent = nullptr);

    QLabel *dateLabel() const { return m_dateLabel; }
    PlanCalendar *calendar() const { return m_calendar; }
    EntryTreeView *treeView() const { return m_tree; }
    FileProperties *fileProperties() const { return m_properties; }
    OnThisDayList *onThisDay() const { return m_onThisDay; }
    QAction *nextSavedAction() const { return m_nextSaved; }
    QAction *previousSavedAction() const { return m_previousSaved; }

    // Puts the calendar's top edge `top` pixels below the panel's top. The
    // window passes its grid's top less 4, in panel coordinates, so that the
    // calendar and the grid line up; by default it sits 4 below the date label.
    void setCalendarTop(int top);

public slots:
    // "&File properties" of the File menu: the properties of the page's file.
    void showFileProperties();

private:
    void setBusy(bool busy);

    Session &m_session;
    QLabel *m_dateLabel;
    PlanCalendar *m_calendar;
    EntryTreeView *m_tree;
    OnThisDayList *m_onThisDay;
    FileProperties *m_properties;
    QVBoxLayout *m_layout;
    QSpacerItem *m_gap;
    QAction *m_nextSaved;
    QAction *m_previousSaved;
    bool m_busy = false;
};

} // namespace dayloom
