#pragma once

// Large repetitive inputs, about 100 KB each, for the readers whose slow
// (super-linear) paths only show on long input: a stray "&" or "<" repeated,
// thousands of runs in one paragraph, comments and quotes never closed. The
// fuzzers start from them (scripts/fuzz writes them out with
// dayloom_largeseeds) and the regression tests run them through the same
// cases, so a reader that turns quadratic is caught either way.

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <utility>

namespace dayloom::fuzz {

using Seed = std::pair<QString, QByteArray>;

// `unit` repeated to about 100 KB, between `head` and `tail`.
inline QByteArray repeatedSeed(const QByteArray &head, const QByteArray &unit, const QByteArray &tail = {})
{
    constexpr qsizetype kSize = 100 * 1024;
    return head + unit.repeated(std::max<qsizetype>(1, kSize / unit.size())) + tail;
}

// A daily diary page whose diary area holds `text`, as the program writes it.
inline QByteArray dailyPageSeed(const QString &text)
{
    PageGrid grid;
    LayoutOptions options;
    options.today = QDate(2024, 3, 13);
    layOutKind(grid, dailydiary, options.today, options);
    grid.setText(kStoredDiaryCell.x(), kStoredDiaryCell.y(), text);
    grid.setText(1, 1, text.left(20000));
    return serializePlan(grid, dailydiary, false);
}

inline QList<Seed> largeSeeds(const QString &target)
{
    if (target == QLatin1String("markup") || target == QLatin1String("celldraw"))
        return {
            {"ampersands", repeatedSeed({}, "&")},
            {"brackets", repeatedSeed({}, "<")},
            {"tags-and-entities", repeatedSeed({}, "<b>Rent</b> &amp; <font color=red>bills</font> & ")},
            {"links", repeatedSeed({}, "<a href=\"https://example.org\">x</a> www.example.org ")},
        };
    if (target == QLatin1String("rtf"))
        return {
            {"runs-in-one-paragraph", repeatedSeed("{\\rtf1\\ansi ", "{\\b x}y", "}")},
            {"paragraphs", repeatedSeed("{\\rtf1\\ansi ", "a\\par ", "}")},
            {"groups-never-closed", repeatedSeed("{\\rtf1 ", "{\\i ")},
        };
    if (target == QLatin1String("planfile") || target == QLatin1String("exportplan"))
        return {
            {"diary-of-ampersands", dailyPageSeed(QString(100 * 1024, u'&'))},
            {"diary-of-markup", dailyPageSeed(QString::fromLatin1(repeatedSeed({}, "<b>x</b> &amp; < ")))},
            {"diary-of-rtf", dailyPageSeed(QString::fromLatin1(repeatedSeed("{\\rtf1 ", "{\\b x}y", "}")))},
        };
    if (target == QLatin1String("htmlrender"))
        return {
            {"page", repeatedSeed("<html><body>", "<p>Plan <b>the</b> week &amp; <!-- c --> rest.</p>\n")},
            {"comments-never-closed", repeatedSeed({}, "<!-- >y")},
            {"many-attributes", repeatedSeed("<p ", "a=b ", ">z")},
            {"quote-never-closed", repeatedSeed("<p title=\"", "<b>x</b> ")},
        };
    if (target == QLatin1String("tcss"))
        return {
            {"rules", repeatedSeed({}, "p.note { color: #336699; font-size: 12pt; }\n")},
            {"comment-never-closed", repeatedSeed("/*", "p { color: red } ")},
            {"braces", repeatedSeed({}, "{")},
        };
    return {};
}

} // namespace dayloom::fuzz
