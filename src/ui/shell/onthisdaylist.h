#pragma once

#include <session/planning/onthisday.h>

#include <QWidget>

class QLabel;
class QListWidget;

namespace dayloom {

class Session;

// "On this day" under the entry tree of the Daily Diary: the entries saved on
// the same day and month in earlier years, newest first, each with its year
// and the first words of its diary; a click (or Enter) opens that day. Hidden
// when there are none. The list comes from the folder's names alone; the
// first words are read after the page is drawn, for the lines in view.
class OnThisDayList final : public QWidget {
    Q_OBJECT
public:
    explicit OnThisDayList(Session &session, QWidget *parent = nullptr);

    // Looks again at the day on show.
    void refresh();
    // After a save, a delete or a change on disk.
    void refreshAfterChange();
    QListWidget *list() const { return m_list; }

private:
    void readWordsInView();

    Session &m_session;
    QLabel *m_heading;
    QListWidget *m_list;
    QList<EarlierDay> m_days;
    QDate m_shownFor;
    quint64 m_listing = 0; // the version of the folder's listing the list was made from
};

} // namespace dayloom
