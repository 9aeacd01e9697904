/*
 * Gathers the paths flagged through ShowInfo, each under the path set last, then sends them as one
 * message that lists only the file names not reported before.
 */
#include "unreadablenames.h"

#include <planner/helpers.h>

namespace dayloom {

void UnreadableNames::ShowInfo(const QString &message, const QString &)
{
    m_message = message;
    m_paths.append(m_path);
}

void UnreadableNames::report(Messages &messages, QSet<QString> &reported) const
{
    QStringList names;
    for (const QString &path : m_paths) {
        // The shared `reported` set keeps a name that later fills list again from being reported
        // twice.
        if (reported.contains(path))
            continue;
        reported.insert(path);
        names.append(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    }
    if (!names.isEmpty())
        messages.ShowInfo(m_message, firstNamesAndCount(names, 3, QStringLiteral("\r")));
}

} // namespace dayloom
