#pragma once

#include <search/findsnippet.h>

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace dayloom {

class GridView;
class Messages;
class Session;

// Goes from hit to hit of the last Find: a result opened from the Find window
// shows the text's first hit on its page; F3 and Shift+F3 go to the next and
// the previous hit, on the page on show and then on to the next or previous
// file of the results (through the save prompt). A hit's cell becomes the
// current cell; in a rich cell the editor opens with the hit itself selected.
class HitNavigator {
    Q_DECLARE_TR_FUNCTIONS(dayloom::HitNavigator)

public:
    HitNavigator(Session &session, GridView &grid, Messages &messages, std::function<void(const QString &)> status);

    // A result was opened: `files` are the results in their listed order, `current` the one opened.
    void start(const QString &text, bool ignoreAccents, const QStringList &files, int current);
    // Next (1) or previous (-1) hit. False when no search was opened from the results.
    bool step(int direction);
    bool isActive() const { return !m_text.isEmpty(); }

private:
    void show(const PageHit &hit);
    bool openFile(int index);

    Session &m_session;
    GridView &m_grid;
    Messages &m_messages;
    std::function<void(const QString &)> m_status;
    QString m_text;
    TextFinder m_finder{QString(), false};
    QStringList m_files;
    int m_file = -1;
    std::optional<PageHit> m_last; // the hit shown last, on the file m_file
};

} // namespace dayloom
