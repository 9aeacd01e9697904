#pragma once
// Generated plan folders for benchmarks: years of daily pages written by the
// program's own writer, so they look like a real user's folder.

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

namespace dayloom::bench {

// Writes one daily diary page for every day of `years` years ending today.
// Returns the number of files written.
inline int generateDailyFolder(const QString &plandir, int years)
{
    QDir().mkpath(plandir + QStringLiteral("/daily"));
    PageGrid grid;
    LayoutOptions options;
    options.today = QDate::currentDate();
    const QDate last = QDate::currentDate();
    int written = 0;
    for (QDate d = last.addYears(-years); d <= last; d = d.addDays(1)) {
        grid.resetPage();
        layOutKind(grid, dailydiary, d, options);
        for (int r = 1; r < 29; r += 3)
            grid.setText(1, r, QStringLiteral("Meeting about item %1 on %2").arg(r).arg(d.toString()));
        grid.setText(2, 4, checkMarkText());
        grid.setText(0, 30, QStringLiteral("Notes for the day\r\nSecond line"));
        QFile file(MakeFname(plandir, dailydiary, d));
        if (file.open(QIODevice::WriteOnly) && file.write(serializePlan(grid, dailydiary, false)) > 0)
            ++written;
    }
    return written;
}

} // namespace dayloom::bench
