/*
 * Gives the "list" command and the list of page kinds that help and usage errors print. runList
 * takes exactly one argument naming a dated kind, scans that kind's subfolder for "<kind name>
 * ….txt" files, and skips sync conflict copies, sync temporaries and unreachable names. It reads
 * each remaining file's date and label from its name and prints them newest first, one line each,
 * as date, label and path separated by tabs and escaped. kindList builds its text from
 * planCatalogue.
 */
#include "clisupport.h"

#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <planner/plandates.h>
#include <planner/regularfile.h>
#include <planner/syncfiles.h>

#include <QDir>

#include <algorithm>

namespace dayloom::cli {

QString kindList()
{
    QString text = Tr::tr("Kinds of page (KIND), with their menu captions:") + u'\n';
    for (const PlanInfo &info : planCatalogue()) {
        // Any "&" in the menu caption is taken out so the caption prints as plain words.
        QString caption = planMenuCaption(info.kind).remove(u'&');
        if (isDated(info.kind))
            caption = Tr::tr("%1, by date", "a kind of page").arg(caption);
        // The negative field width pads the kind's name on the right to 28 characters, so the
        // captions line up in one column.
        text += QStringLiteral("  %1 %2\n").arg(QString::fromLatin1(info.name), -28).arg(caption);
    }
    text += u'\n' +
            Tr::tr("DATE: YYYY-MM-DD or YYYYMMDD; for a weekly, quarterly or yearly kind, any day of the\n"
                   "period. Without DATE, today.") +
            u'\n';
    return text;
}

int runList(const Context &ctx, const QStringList &args)
{
    // A missing or second argument gives nullopt, just as an unknown name does, so every such case
    // ends in the usage message.
    const auto kind = args.size() == 1 ? planTypeFromName(args.first()) : std::nullopt;
    if (!kind || !isDated(*kind)) {
        ctx.err << Tr::tr("usage: dayloom-cli list KIND   (KIND: dailydiary, weeklydiary, weeklyschedule, "
                          "quarterlyplanner or yearplanner)")
                << '\n';
        // The kind list follows only when the first word is no kind at all; an undated kind or an
        // extra argument gets the usage line alone.
        if (!args.isEmpty() && !planTypeFromName(args.first()))
            ctx.err << '\n' << kindList();
        return kExitUsage;
    }
    StderrMessages messages(ctx.err);
    struct Entry {
        QDate date;
        QString name;
        QString path;
    };
    QList<Entry> entries;
    const QDir folder(JoinPath(ctx.planFolder, planSubFolder(*kind)));
    // The space after the name matches only files whose name begins with the whole kind name
    // followed by a blank.
    const QString prefix = planName(*kind) + QLatin1Char(' ');
    for (const QString &name : listFileNames(folder.path())) {
        if (!name.startsWith(prefix, Qt::CaseInsensitive) || !name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            continue;
        // A sync tool's conflict copy belongs to its page; it is no entry of its own.
        if (isConflictCopyName(name) || isSyncTemporaryName(name))
            continue;
        const QString path = folder.absoluteFilePath(name);
        // An unreachable name is reported as info and left out; the other entries are still
        // listed.
        if (isUnreachableName(path)) {
            messages.ShowInfo(msgUnreachableName(), path);
            continue;
        }
        TExtraFileInfo label;
        const QDate date = ParseFname(path, label, messages);
        entries.append({date, label.specialname, path});
    }
    // Newest date first; stable, so files with the same date keep the order listFileNames gave
    // them.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.date > b.date; });
    for (const Entry &e : entries)
        ctx.out << DateToFileDate(e.date) << '\t' << escapedText(e.name, Escape::Field) << '\t'
                << escapedText(e.path, Escape::Field) << '\n';
    return kExitOk;
}

} // namespace dayloom::cli
