#pragma once

#include "pagegrid.h"

#include <planner/plancatalogue.h>

#include <QLocale>
#include <QString>

namespace dayloom {

// Recomputes the computed cells of a cash book, monthly or yearly budget, save
// for replacements or personal financial profile page, writing each value in
// the money format. Other kinds compute nothing. Does nothing while the grid is
// inside an update (a build); callers also skip it while a file is loading and
// call it once the load is done, so stale totals from the file are replaced.
// A single amount that cannot be read ends the work at that point, silently;
// sums skip unreadable cells and cells hidden under a merge.
void Recalculate(PageGrid &grid, tplantype kind, const QLocale &locale = QLocale());

// The remaining life typed into save-for-replacements column 1 (row 2 on): read
// as a number and rounded half to even; below 1, or unreadable, gives an empty
// cell. "7" stays "7", "2.5" gives "2", "0" gives "".
QString validateRemainingLife(const QString &text, const QLocale &locale = QLocale());

// The text to store when an edit of (column, row) ends: the validated life on
// the save-for-replacements page, the text unchanged everywhere else.
QString validatedCellText(tplantype kind, int column, int row, const QString &text, const QLocale &locale = QLocale());

} // namespace dayloom
