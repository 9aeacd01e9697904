#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace dayloom {

class Messages;

// What the Find window needs from the main window. The main window implements
// it; tests implement it with recorded calls.
class FindWindowHost {
public:
    virtual ~FindWindowHost() = default;
    // The plan folder the search walks.
    virtual QString planFolder() const = 0;
    // The save prompt for the page on show: mrYes, mrNo or mrCancel (which stops the opening).
    virtual int checksave() = 0;
    // Replaces the page on show with the file's page; `date` as GetDateFromFilename gave it.
    virtual bool loadplan(const QString &fileName, const QDate &date) = 0;
    // A status message of the main window (shown for 3 seconds).
    virtual void sbstatus(const QString &message) = 0;
    // Opens the help window at a topic ("Search").
    virtual void showHelpTopic(const QString &topic) = 0;
    // Where the reading of a file name reports a date it cannot read.
    virtual Messages &messages() = 0;
    // A result was opened: go to the text's first hit on its page. `files` are
    // the results in their listed order (F3 goes on through them), `current` the one opened.
    virtual void showFirstHit(const QString &text, bool ignoreAccents, const QStringList &files, int current) = 0;
    // A sync tool's conflict copy was opened: its page is on show; merge the two.
    virtual void resolveConflict(const QString &copy) = 0;
};

} // namespace dayloom
