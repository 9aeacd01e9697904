#pragma once

#include "pagegrid.h"

#include <planner/plancatalogue.h>

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>
#include <initializer_list>

namespace dayloom {

// Pixel width of a text in the grid's font. The window passes the font
// metrics; the command-line tool passes fixedTextWidth.
using TextWidthFunction = std::function<int(const QString &)>;

// A stand-in measure for callers without a font: 7 pixels a character.
int fixedTextWidth(const QString &text);

struct LayoutOptions {
    QDate today;                 // the date of the last build: "today" for every highlight
    bool dailyDiaryMenu = false; // the daily diary's right-hand column holds a menu above the diary
    TextWidthFunction textWidth; // fixedTextWidth when empty
    int gridWidth = 800;         // the grid's width in pixels; the weekly title is padded to it
    bool themeActive = false;    // the yearly budget's month headings go without background under a theme
    QLocale locale;              // names of days and months
    bool clock24 = false;        // hour labels from 0 to 23 instead of 1 to 12 (labels only: files are the same)
    // Headings, captions and pre-filled items in the program's language: a page
    // built for people (the window, documents, the command-line tool's table).
    // Off, they are English, as other programs read them (CSV, JSON,
    // iCalendar, --tsv). Headings and captions are never written to a page's
    // file; pre-filled items are the person's to change, saved as they stand.
    bool translated = false;
};

// Layout operations. Each leaves a heading cell as it is, except SetHeading itself.
void SetHeading(PageGrid &grid, int column, int row, const QString &text, FontStyle style = Bold,
                const QColor &colour = headingColour());
void MarkCheckCell(PageGrid &grid, int column, int row, const QColor &colour = QColor());
void MarkReadOnly(PageGrid &grid, int column, int row, const QColor &colour = QColor());
void SetReadOnlyText(PageGrid &grid, int column, int row, const QString &text, const QColor &colour = QColor(),
                     CellAlignment alignment = CellAlignment::Left, FontStyle style = NoStyle);

// Lays the kind's page out on a grid that resetPage() has emptied: size,
// current cell, width fractions (or pixel widths), then the cells. Only the
// dated kinds use `pageDate`.
void layOutKind(PageGrid &grid, tplantype kind, const QDate &pageDate, const LayoutOptions &options);

// Everything a build does to the grid, as one update: the page reset, the
// layout, and the modified flag cleared.
void layOutFreshPage(PageGrid &grid, tplantype kind, const QDate &pageDate, const LayoutOptions &options);

// The weekly diary's title line for the week of `pageDate`, padded with blanks
// until it is at least `gridWidth` - 66 pixels wide by `textWidth`.
QString weeklyDiaryTitle(const QDate &pageDate, const LayoutOptions &options);

// The heading of the daily diary's hour column ("Hr"), in the program's language or in English.
QString hourHeading(bool translated);

// The text of the date label beside the page: the locale's long date.
QString dateLabelText(const QDate &date, const QLocale &locale = QLocale());

} // namespace dayloom
