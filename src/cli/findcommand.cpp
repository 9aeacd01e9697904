#include "commands.h"

#include <editing/filesearch.h>

#include <algorithm>

namespace dayloom::cli {

// The Find window's search without the window: every "*.txt" under the plan
// folder whose raw bytes hold the text (A-Z ignoring case).
int runFind(const Context &ctx, const QStringList &args)
{
    if (args.size() != 1) {
        ctx.err << "Usage: dayloom-cli [--plan-folder DIR] find TEXT\n";
        return kExitUsage;
    }
    tfilesearchsettings settings;
    settings.strtofind = args.first();
    settings.pathname = ctx.planFolder;

    QList<FileSearchHit> hits;
    std::atomic_bool stop{false};
    FileSearch(settings).run(stop, [&hits](const FileSearchHit &hit) { hits.append(hit); });

    std::stable_sort(hits.begin(), hits.end(), [](const FileSearchHit &a, const FileSearchHit &b) {
        const int byName = a.currfname.compare(b.currfname, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.currpath < b.currpath;
    });
    for (const FileSearchHit &hit : hits)
        ctx.out << hit.fullPath() << '\n';
    ctx.out.flush();
    ctx.err << matchingFilesText(hits.size(), QLocale::system()) << '\n';
    return kExitOk;
}

} // namespace dayloom::cli
