#include "cellreading.h"

#include "pagelayout.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace dayloom {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(dayloom::CellReading)
};

// A neighbour's text is a label; a whole paragraph beside a cell is not, so it is cut.
constexpr int kLongestLabel = 80;

QString shown(const PageGrid &grid, int column, int row, const PlainTextFunction &plain)
{
    const QString &text = grid.text(column, row);
    if (text.isEmpty())
        return {};
    return (plain ? plain(text) : text).simplified();
}

QString asLabel(QString text)
{
    if (text.size() > kLongestLabel)
        text = text.left(kLongestLabel).trimmed() + QChar(0x2026);
    return text;
}

// Amounts typed beside an item are values, not the row's label: "12.35", "-4,50", "$120", "7%".
bool readsAsNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(u"^[-+(]?[$€£¥]?\\s*\\d[\\d.,' ]*\\)?%?$"));
    return number.match(text).hasMatch();
}

// The nearest heading above the cell in its column, found through merges; empty when none.
QString columnHeading(const PageGrid &grid, int column, int row, const PlainTextFunction &plain)
{
    for (int r = row - 1; r >= 0; --r) {
        const QPoint owner = grid.mergeOwner(column, r);
        if (grid.kind(owner.x(), owner.y()) != CellKind::Heading)
            continue;
        const QString text = shown(grid, owner.x(), owner.y(), plain);
        if (text == checkMarkText())
            return Tr::tr("%1 column", "a column headed by a check mark").arg(text);
        if (!text.isEmpty())
            return asLabel(text);
    }
    return {};
}

// The time a clock cell stands for: a schedule's "6.30" -> "6:30"; in the diary's hour
// column "6" -> "6:00", and the empty cell below it "6:30". Empty for any other cell.
QString clockTime(const PageGrid &grid, int column, int row, const PlainTextFunction &plain)
{
    if (grid.kind(column, row) != CellKind::ReadOnly || grid.isCovered(column, row))
        return {};
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,2})[.:](\\d\\d)$"));
    static const QRegularExpression hour(QStringLiteral("^\\d{1,2}$"));
    const QString text = shown(grid, column, row, plain);
    if (const auto match = clock.match(text); match.hasMatch())
        return match.captured(1) + u':' + match.captured(2);
    // The daily diary's hour column, headed "Hr" in the language the page was built in.
    const QString heading = columnHeading(grid, column, row, plain);
    if (heading != hourHeading(false) && heading != hourHeading(true))
        return {};
    if (hour.match(text).hasMatch())
        return text + QStringLiteral(":00");
    if (text.isEmpty() && row > 0 && grid.kind(column, row - 1) == CellKind::ReadOnly) {
        const QString above = shown(grid, column, row - 1, plain);
        if (hour.match(above).hasMatch())
            return above + QStringLiteral(":30");
    }
    return {};
}

// The first clock to the left of the cell in its row.
QString rowTime(const PageGrid &grid, int column, int row, const PlainTextFunction &plain)
{
    for (int c = column - 1; c >= 0; --c) {
        const QString time = clockTime(grid, c, row, plain);
        if (!time.isEmpty())
            return time;
    }
    return {};
}

// The nearest text to the left that names the row: an item, a caption, a date. Ticks,
// typed amounts, clocks and cells merged down from a row above name nothing.
QString rowLabel(const PageGrid &grid, int column, int row, const PlainTextFunction &plain)
{
    for (int c = column - 1; c >= 0; --c) {
        const QPoint owner = grid.mergeOwner(c, row);
        if (owner.y() != row)
            continue;
        c = owner.x();
        const CellKind kind = grid.kind(c, row);
        if (kind == CellKind::Check)
            continue;
        const QString text = shown(grid, c, row, plain);
        if (text.isEmpty() || (kind == CellKind::Editable && readsAsNumber(text)) ||
            !clockTime(grid, c, row, plain).isEmpty())
            continue;
        return asLabel(text);
    }
    return {};
}

} // namespace

QString cellReadingContext(const PageGrid &grid, int column, int row, const PlainTextFunction &plain)
{
    if (!grid.contains(column, row) || grid.isCovered(column, row) || grid.kind(column, row) == CellKind::Heading)
        return {};
    // A cell merged over several rows (a diary's day) belongs to none of their labels or times.
    const bool oneRow = grid.span(column, row).height() == 1;
    QStringList context;
    if (oneRow)
        context << rowLabel(grid, column, row, plain);
    context << columnHeading(grid, column, row, plain);
    if (oneRow)
        context << rowTime(grid, column, row, plain);
    context.removeAll(QString());
    return context.join(QStringLiteral(", "));
}

QString cellReading(const PageGrid &grid, int column, int row, const PlainTextFunction &plain)
{
    if (!grid.contains(column, row) || grid.isCovered(column, row))
        return {};
    const PageCell &cell = grid.cell(column, row);
    const QString text = shown(grid, column, row, plain);
    const QString empty = Tr::tr("empty", "a cell without text");
    if (cell.kind == CellKind::Heading)
        return text.isEmpty() ? empty : text;
    const QString context = cellReadingContext(grid, column, row, plain);

    QString content;
    if (cell.kind == CellKind::Check)
        content = text.isEmpty() ? Tr::tr("not ticked") : Tr::tr("ticked");
    else if (const QString time = clockTime(grid, column, row, plain); !time.isEmpty())
        content = time;
    else
        content = text.isEmpty() ? empty : text;
    return context.isEmpty() ? content
                             : Tr::tr("%1: %2", "a cell's row and column, then its content").arg(context, content);
}

QString cellReadingDescription(const PageGrid &grid, int column, int row)
{
    if (!grid.contains(column, row) || grid.isCovered(column, row))
        return {};
    switch (grid.kind(column, row)) {
    case CellKind::Heading:
        return Tr::tr("heading", "a kind of cell");
    case CellKind::ReadOnly:
        return Tr::tr("read-only", "a kind of cell");
    default:
        return {};
    }
}

} // namespace dayloom
