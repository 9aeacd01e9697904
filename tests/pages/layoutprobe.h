/*
 * Test helpers that turn a page grid's cells into words for failure messages. describeKind names a
 * cell kind. checkProbe reads a short probe written as a kind letter, a cell and optional text,
 * and checks that one cell. compareGrids walks two whole grids and reports the first thing that
 * differs. checkProbe and compareGrids both give an empty string on a match and a short
 * description otherwise, so a test can check for emptiness and print the text when it fails.
 */
#pragma once

#include <pages/pagegrid.h>

#include <QString>
#include <QStringList>

namespace dayloom::test {

// Heading, Check and ReadOnly get their own words; every other kind, Editable included, falls to
// the default and reads "editable".
inline QString describeKind(CellKind kind)
{
    switch (kind) {
    case CellKind::Heading:
        return QStringLiteral("heading");
    case CellKind::Check:
        return QStringLiteral("check");
    case CellKind::ReadOnly:
        return QStringLiteral("read-only");
    default:
        return QStringLiteral("editable");
    }
}

// Checks one cell against a probe written as "<what> <column>,<row> [text]":
//   H heading, C check-mark cell, R read-only cell, E editable cell, each with
//   its text when one is given ("-" for an empty text); M merge span ("M 0,29 4x1");
//   b bold, n not bold, W white background, N no background, G heading colour,
//   X covered by a merge, > right aligned, ^ centred, w word wrap on.
// Gives an empty string when the cell matches, else what differs.
inline QString checkProbe(const PageGrid &grid, const QString &probe)
{
    // The probe is split at its first two blanks. For "H 1,0 MONDAY", firstBlank is 1 and
    // secondBlank is 5, so what is "H", where is "1,0" and text is "MONDAY". For "X 4,2",
    // secondBlank is -1, so where runs to the end and hasText is false. Text keeps any later
    // blanks, so "E 0,3 Buy milk" checks for "Buy milk".
    const int firstBlank = probe.indexOf(u' ');
    const int secondBlank = probe.indexOf(u' ', firstBlank + 1);
    const QString what = probe.left(firstBlank);
    const QString where =
        secondBlank < 0 ? probe.mid(firstBlank + 1) : probe.mid(firstBlank + 1, secondBlank - firstBlank - 1);
    const bool hasText = secondBlank >= 0;
    QString text = hasText ? probe.mid(secondBlank + 1) : QString();
    // "-" stands for an empty text, so a probe can require an empty cell; leaving the text out
    // instead skips the text check entirely.
    if (text == QLatin1String("-")) {
        text.clear();
    }
    // The column comes before the comma and the row after it; a part that is not a number reads as
    // 0 through toInt.
    const int column = where.section(u',', 0, 0).toInt();
    const int row = where.section(u',', 1, 1).toInt();
    // This is checked before grid.cell is read, so a probe that points past the grid gives a
    // message instead of reading a missing cell.
    if (!grid.contains(column, row)) {
        return probe + QStringLiteral(": outside the grid");
    }
    const PageCell &cell = grid.cell(column, row);
    auto fail = [&](const QString &found) { return probe + QStringLiteral(": found ") + found; };

    // The four letters HCRE choose the expected kind, with E as the last choice of the chain.
    const QString kinds = QStringLiteral("HCRE");
    if (kinds.contains(what)) {
        const CellKind expected = what == u'H'   ? CellKind::Heading
                                  : what == u'C' ? CellKind::Check
                                  : what == u'R' ? CellKind::ReadOnly
                                                 : CellKind::Editable;
        if (cell.kind != expected) {
            return fail(describeKind(cell.kind));
        }
        // Text is compared only when the probe carries some; otherwise a matching kind is enough.
        if (hasText && cell.text != text) {
            return fail(QLatin1Char('"') + cell.text + QLatin1Char('"'));
        }
        return {};
    }
    if (what == u'M') {
        // The span is written as columns x rows, so spanColumns 4 and spanRows 1 give "4x1", which
        // is compared with the probe's text part, as in "M 0,29 4x1".
        const QString span = QString::number(cell.spanColumns) + u'x' + QString::number(cell.spanRows);
        return span == text ? QString() : fail(span);
    }
    if (what == u'b') {
        return cell.style.testFlag(Bold) ? QString() : fail(QStringLiteral("not bold"));
    }
    if (what == u'n') {
        return cell.style.testFlag(Bold) ? fail(QStringLiteral("bold")) : QString();
    }
    if (what == u'W' || what == u'N' || what == u'G') {
        // N expects a default-constructed, invalid QColor, meaning no background was set; G
        // expects headingColour().
        const QColor expected = what == u'W' ? QColor(255, 255, 255) : what == u'G' ? headingColour() : QColor();
        return cell.background == expected ? QString() : fail(cell.background.name());
    }
    if (what == u'X') {
        return grid.isCovered(column, row) ? QString() : fail(QStringLiteral("not covered"));
    }
    if (what == u'>') {
        return cell.alignment == CellAlignment::Right ? QString() : fail(QStringLiteral("not right aligned"));
    }
    if (what == u'^') {
        return cell.alignment == CellAlignment::Centre ? QString() : fail(QStringLiteral("not centred"));
    }
    if (what == u'w') {
        return cell.wordWrap ? QString() : fail(QStringLiteral("no word wrap"));
    }
    // A letter that none of the branches know is reported rather than passed.
    return probe + QStringLiteral(": unknown probe");
}

// The first difference between two grids, or an empty string.
inline QString compareGrids(const PageGrid &a, const PageGrid &b)
{
    // Sizes are compared first because the cell loop below reads b at a's columns and rows.
    if (a.columnCount() != b.columnCount() || a.rowCount() != b.rowCount()) {
        return QStringLiteral("sizes differ");
    }
    if (a.fixedRows() != b.fixedRows() || a.autoWidths() != b.autoWidths() || a.linkDisplay() != b.linkDisplay() ||
        a.tabDirection() != b.tabDirection() || a.wordWrapAll() != b.wordWrapAll() ||
        a.cellButton().isSet() != b.cellButton().isSet() || a.currentCell() != b.currentCell()) {
        return QStringLiteral("page settings differ");
    }
    // Both grids' column widths are worked out for the same total of 1000, so they are compared on
    // the same basis.
    if (a.columnWidths(1000) != b.columnWidths(1000)) {
        return QStringLiteral("column widths differ");
    }
    // The loop runs column by column and stops at the first cell whose text, kind, colours, style,
    // alignment, wrap, span or covered state differ.
    for (int c = 0; c < a.columnCount(); ++c) {
        for (int r = 0; r < a.rowCount(); ++r) {
            const PageCell &x = a.cell(c, r);
            const PageCell &y = b.cell(c, r);
            if (x.text != y.text || x.kind != y.kind || x.background != y.background || x.fontColour != y.fontColour ||
                x.style != y.style || x.alignment != y.alignment || x.wordWrap != y.wordWrap ||
                x.spanColumns != y.spanColumns || x.spanRows != y.spanRows || a.isCovered(c, r) != b.isCovered(c, r)) {
                return QStringLiteral("cell %1,%2 differs").arg(c).arg(r);
            }
        }
    }
    return {};
}

} // namespace dayloom::test
