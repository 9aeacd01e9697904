#include "clisupport.h"
#include "passwordinput.h"

#include <search/filesearch.h>
#include <search/findsnippet.h>

#include <algorithm>

namespace dayloom::cli {

// The Find window's search without the window: every "*.txt" under the plan
// folder that holds the text (A-Z ignoring case, accents too when asked; rich
// cells as their text). With --snippets each path is followed by a tab, the
// number of hits, a tab and the line around the first hit, as the Find window
// shows them. Paths and snippets are written escaped, one hit a line.
int runFind(const Context &ctx, const QStringList &args)
{
    QStringList texts;
    bool snippets = false;
    bool ignoreAccents = false;
    bool password = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--snippets"))
            snippets = true;
        else if (arg == QLatin1String("--ignore-accents"))
            ignoreAccents = true;
        else if (arg == QLatin1String("--password-stdin"))
            password = true;
        else
            texts << arg;
    }
    if (texts.size() != 1) {
        ctx.err << Tr::tr("Usage: dayloom-cli [--plan-folder DIR] find TEXT [--snippets] [--ignore-accents] "
                          "[--password-stdin]")
                << '\n';
        return kExitUsage;
    }
    if (password) {
        const int unlocked = unlockFromStdin(ctx, ctx.planFolder);
        if (unlocked != kExitOk)
            return unlocked;
    }
    tfilesearchsettings settings;
    settings.strtofind = texts.first();
    settings.pathname = ctx.planFolder;
    settings.ignoreaccents = ignoreAccents;

    QList<FileSearchHit> hits;
    std::atomic_bool stop{false};
    FileSearch search(settings);
    search.run(stop, [&hits](const FileSearchHit &hit) { hits.append(hit); });

    std::stable_sort(hits.begin(), hits.end(), [](const FileSearchHit &a, const FileSearchHit &b) {
        const int byName = a.currfname.compare(b.currfname, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.currpath < b.currpath;
    });
    const TextFinder finder(settings.strtofind, ignoreAccents);
    for (const FileSearchHit &hit : hits) {
        ctx.out << escapedText(hit.fullPath(), Escape::Field);
        if (snippets) {
            const FindSnippet snippet = findSnippet(hit.fullPath(), finder);
            ctx.out << '\t' << snippet.hits << '\t'
                    << escapedText(QString(snippet.text).replace(u'\t', u' '), Escape::Field);
        }
        ctx.out << '\n';
    }
    ctx.out.flush();
    ctx.err << matchingFilesText(hits.size(), QLocale::system()) << '\n';
    if (search.tooLargeCount() > 0)
        ctx.err << tooLargeFilesText(search.tooLargeCount(), QLocale::system()) << '\n';
    if (search.sealedCount() > 0 && !password) {
        ctx.err << Tr::tr("%1 encrypted pages not searched; give the password with --password-stdin")
                       .arg(search.sealedCount())
                << '\n';
    } else if (search.sealedCount() > 0) {
        // Unlocked, a page that still does not open fails its check, or was sealed for another folder.
        ctx.err
            << Tr::tr("%1 encrypted pages not searched: damaged or sealed with another key").arg(search.sealedCount())
            << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace dayloom::cli
