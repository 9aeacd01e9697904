#pragma once

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <planner/plancatalogue.h>

#include <QDate>
#include <QPoint>
#include <QString>
#include <QVector>

namespace dayloom {

// Which text a differing cell keeps when two versions of a page are merged.
enum class MergeTake { This, Other, Both };

// A cell the two versions fill differently.
struct CellDifference {
    QPoint cell;
    QString mine;   // this computer's page
    QString theirs; // the other version
    MergeTake take = MergeTake::This;
};

// Two versions of one page side by side, cell by cell: the page as it is on
// show and another version of it (a sync tool's conflict copy). The cells a
// person can type in that differ are the choices; the result starts as this
// page and follows each choice, finance pages recomputed, so it always shows
// what saving it would write.
class PageMerge {
public:
    enum Status { Ok, CannotRead, OtherKind };

    // Reads `otherPath` as the other version of `page`, a page of `kind` and
    // `date` laid out with `options` (the options the page on show was built with).
    Status load(const PageGrid &page, tplantype kind, const QDate &date, const QString &otherPath,
                const LayoutOptions &options);

    tplantype kind() const { return m_kind; }
    const PageGrid &other() const { return m_other; }
    const PageGrid &result() const { return m_result; }
    const QVector<CellDifference> &differences() const { return m_differences; }
    // The difference at a cell (or a cell under its merge); -1 when the versions agree there.
    int differenceAt(int column, int row) const;

    void take(int index, MergeTake take);
    void takeAll(MergeTake take);
    // The text the result holds for the difference.
    QString resultText(int index) const;

    // Both texts, this one first, as one cell: a line between them; rich
    // cells become one document, the other's paragraphs after this one's.
    static QString joined(const QString &mine, const QString &theirs, bool rich);

private:
    void recalculate();

    tplantype m_kind = dailydiary;
    bool m_dailyDiaryMenu = false;
    QLocale m_locale;
    PageGrid m_other;
    PageGrid m_result;
    QVector<CellDifference> m_differences;
};

} // namespace dayloom
