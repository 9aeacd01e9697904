#pragma once

#include <pages/pagegrid.h>

#include <QList>
#include <QString>

#include <functional>

namespace dayloom {

// A cell of a page as a table shows it: where it starts among the table's
// columns, how many of them a merge covers, and its text.
struct TableCell {
    int first = 0;   // index into PageTable::columns
    int count = 1;   // table columns covered (a merge)
    QString text;    // line breaks as "\n"
    QPoint gridCell; // where the text lives on the page
    CellKind kind = CellKind::Editable;
};

// A page as rows and columns: only the rows and columns that hold text, every
// cell of a row in its column, merged areas once.
struct PageTable {
    QList<int> columns;            // the page's columns kept, left to right
    QList<int> rows;               // the page's rows kept, top to bottom
    QList<QList<TableCell>> cells; // per kept row, left to right; empty cells left out
};

// Texts come from `cellText` (the plain text a person sees when not given);
// a cell whose text is blank counts as empty, and so does every cell that
// `leaveOut` names.
PageTable pageTable(const PageGrid &grid, const std::function<QString(const QString &)> &cellText = {},
                    const std::function<bool(int column, int row)> &leaveOut = {});

// The table as aligned plain text: columns padded, " | " between them, the
// lines of a cell under each other. With `maxWidth` above 0 the widest columns
// narrow until a line fits and longer texts are cut with "..."; without, nothing
// is ever cut.
QString formatTextTable(const PageTable &table, int maxWidth = 0);

// Characters a terminal gives the text: combining marks take none.
int displayWidth(QStringView text);

} // namespace dayloom
