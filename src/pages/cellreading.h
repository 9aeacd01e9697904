#pragma once

#include "pagegrid.h"

#include <QString>

#include <functional>

namespace dayloom {

// Turns a cell's stored text into what the cell shows (markup and RTF taken out);
// the page model has no markup parser of its own, so the widgets hand one in.
using PlainTextFunction = std::function<QString(const QString &)>;

// What a screen reader says for a cell: what a sighted person reads around it,
// then the cell. Worked out from the page's own headings, not from its kind:
//   daily diary, a filled hour     "MONDAY, 6:00: Dentist"
//   monthly budget, an amount      "Job 1, Amount: 12.35"
//   a check cell                   "Dentist, ✓ column, 7:00: ticked"
// Heading cells say their own text; a cell hidden under a merge says nothing
// (its merge's first cell speaks for it). Computed on request only.
QString cellReading(const PageGrid &grid, int column, int row, const PlainTextFunction &plain = {});

// What a sighted person reads around the cell, without the cell: "MONDAY, 6:00". An open
// cell editor is named with it.
QString cellReadingContext(const PageGrid &grid, int column, int row, const PlainTextFunction &plain = {});

// What kind of cell it is, where the name alone does not tell: "heading", "read-only", or empty.
QString cellReadingDescription(const PageGrid &grid, int column, int row);

} // namespace dayloom
