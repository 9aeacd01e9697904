#pragma once

#include <QFont>
#include <QString>

namespace dayloom {

// Where a header or footer item stands on the printed page.
enum class PrintPosition { None, TopLeft, TopRight, TopCentre, BottomLeft, BottomRight, BottomCentre };

enum class PrintOrientation { Portrait, Landscape };

// How the grid is sized to the page width.
enum class PrintFit { ShrinkOnly, Always, Never };

// How a page prints. Dimensions are millimetres; fonts are point sizes.
struct PrintSettings {
    // Borders
    bool gridLines = true;
    bool outerBorder = true;
    // General
    PrintFit fit = PrintFit::Always;
    bool repeatFixedRows = true;
    bool centreHorizontally = true;
    // Fonts
    QFont gridFont = defaultFont(9);
    QFont headerFont = defaultFont(14);
    QFont footerFont = defaultFont(9);
    // Date and time
    PrintPosition datePosition = PrintPosition::BottomCentre;
    PrintPosition timePosition = PrintPosition::None;
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    // Title
    PrintPosition titlePosition = PrintPosition::TopCentre;
    // Pages
    PrintPosition pageNumberPosition = PrintPosition::BottomRight;
    QString pageNumberSeparator = QStringLiteral("/");
    // Margins
    double leftMargin = 15;
    double topMargin = 15;
    double rightMargin = 15;
    double bottomMargin = 15;
    // Spacing
    double headerSize = 10;   // the band above the grid that holds the top items
    double footerSize = 10;   // the band below it for the bottom items
    double titleSpacing = 10; // between the header band and the grid, in tenths of a millimetre
    // Orientation
    PrintOrientation orientation = PrintOrientation::Portrait;

    static QFont defaultFont(int points);
    bool operator==(const PrintSettings &other) const;
};

// "Print settings.ini" in the user's own configuration folder (the program's folder is not writable).
QString printSettingsPath();

// Reads the settings file; values missing or unreadable keep their defaults.
PrintSettings readPrintSettings(const QString &path = printSettingsPath());
// Writes every value; false when the file could not be written.
bool writePrintSettings(const PrintSettings &settings, const QString &path = printSettingsPath());

QString printPositionName(PrintPosition position);

} // namespace dayloom
