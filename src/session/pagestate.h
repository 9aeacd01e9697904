#pragma once

#include <planner/filenaming.h>
#include <planner/plancatalogue.h>
#include <planner/plandates.h>

#include <QDate>
#include <QDateTime>
#include <QString>

namespace dayloom {

// The page on show and what the road is doing with it. The session alone
// writes it; widgets and tests read it through Session::page().
struct PageState {
    tplantype currentplan = dailydiary;
    QString currentfile;
    QString plantitle;
    QDate pagedate = dateZero();
    QDateTime lastbuild;
    bool loading = false;
    bool building = false;
    // The calendar is moved by the program: its change handler ignores that move.
    bool settingcalendar = false;
    // The calendar is moved back after a cancelled save prompt: that change is swallowed.
    bool revertcalendar = false;
    QString plandir;
    TExtraFileInfo extrainfo;
    // The file that could not be read into the page on show (damaged, locked,
    // not a plan): saving over it asks first.
    QString unreadfile;
    // No page is on show (the plan folder is locked): nothing to type into or save.
    bool nopage = false;
};

} // namespace dayloom
