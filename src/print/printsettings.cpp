/*
 * Stores PrintSettings as text values in the "Print" group of an INI file, and reads them back.
 * Reading starts from the defaults and replaces a value only when its key parses and passes its
 * check, so a missing or broken key keeps its default. Writing stores every field in a form the
 * reader accepts: booleans as 1/0, millimetres as numbers, positions by name, fonts as QFont
 * strings. Position names and enum values map by array index.
 */
#include "printsettings.h"

#include <planner/regularfile.h>
#include <planner/settings.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace dayloom {

namespace {

// The index of each name is its PrintPosition value, 0 for None to 6 for BottomCentre. Reordering
// either the array or the enum changes what stored files mean.
constexpr const char *kPositionNames[] = {"none",        "top left",     "top right",    "top centre",
                                          "bottom left", "bottom right", "bottom centre"};

// The match ignores surrounding spaces and case, so " Top Left " gives TopLeft. An unknown or
// missing name gives the fallback.
PrintPosition readPosition(const QSettings &ini, const char *key, PrintPosition fallback)
{
    const QString name = ini.value(QLatin1String(key)).toString().trimmed().toLower();
    for (int i = 0; i < int(std::size(kPositionNames)); ++i) {
        if (name == QLatin1String(kPositionNames[i]))
            return PrintPosition(i);
    }
    return fallback;
}

// Accepts 0 to 500 inclusive: "12.5" gives 12.5, while "-3", "600", "abc" or a missing key (an
// empty string) give the fallback.
double readMillimetres(const QSettings &ini, const char *key, double fallback)
{
    bool ok = false;
    const double value = ini.value(QLatin1String(key)).toString().toDouble(&ok);
    return ok && value >= 0 && value <= 500 ? value : fallback;
}

// Only "1", "0", "true" and "false" (in any case) are understood; "yes" or a missing key gives the
// fallback.
bool readBool(const QSettings &ini, const char *key, bool fallback)
{
    const QString text = ini.value(QLatin1String(key)).toString().trimmed();
    if (text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return fallback;
}

// A font given in pixels (point size ≤ 0) is rejected as well, since screenPixelFont converts
// point sizes only.
QFont readFont(const QSettings &ini, const char *key, const QFont &fallback)
{
    const QString text = ini.value(QLatin1String(key)).toString();
    QFont font;
    if (text.isEmpty() || !font.fromString(text) || font.pointSizeF() <= 0)
        return fallback;
    return font;
}

} // namespace

// The sans-serif style hint guides Qt's choice of a substitute when Tahoma is not installed.
QFont PrintSettings::defaultFont(int points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    return font;
}

// Compares field by field, so a field added to the struct has to be added here too, or settings
// differing only in it compare equal.
bool PrintSettings::operator==(const PrintSettings &o) const
{
    return gridLines == o.gridLines && outerBorder == o.outerBorder && fit == o.fit &&
           repeatFixedRows == o.repeatFixedRows && centreHorizontally == o.centreHorizontally &&
           gridFont == o.gridFont && headerFont == o.headerFont && footerFont == o.footerFont &&
           datePosition == o.datePosition && timePosition == o.timePosition && dateFormat == o.dateFormat &&
           titlePosition == o.titlePosition && pageNumberPosition == o.pageNumberPosition &&
           pageNumberSeparator == o.pageNumberSeparator && leftMargin == o.leftMargin && topMargin == o.topMargin &&
           rightMargin == o.rightMargin && bottomMargin == o.bottomMargin && headerSize == o.headerSize &&
           footerSize == o.footerSize && titleSpacing == o.titleSpacing && orientation == o.orientation;
}

// A fixed file path under the generic configuration location.
QString printSettingsPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Brindlecraft/Dayloom/Print settings.ini"));
}

// The inverse of readPosition: the enum value is used as the array index.
QString printPositionName(PrintPosition position)
{
    return QLatin1String(kPositionNames[int(position)]);
}

// A missing file, or one that mayReadFile rejects, gives the defaults unchanged.
PrintSettings readPrintSettings(const QString &path)
{
    PrintSettings s;
    if (!QFileInfo::exists(path) || !mayReadFile(path, kIniFileLimit))
        return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Print"));
    s.gridLines = readBool(ini, "GridLines", s.gridLines);
    s.outerBorder = readBool(ini, "OuterBorder", s.outerBorder);
    // Fit must match exactly, in lower case and without spaces, unlike positions; anything else
    // keeps the default.
    const QString fit = ini.value(QStringLiteral("Fit")).toString();
    s.fit = fit == QLatin1String("always")        ? PrintFit::Always
            : fit == QLatin1String("shrink only") ? PrintFit::ShrinkOnly
            : fit == QLatin1String("never")       ? PrintFit::Never
                                                  : s.fit;
    s.repeatFixedRows = readBool(ini, "RepeatFixedRows", s.repeatFixedRows);
    s.centreHorizontally = readBool(ini, "CentreHorizontally", s.centreHorizontally);
    s.gridFont = readFont(ini, "GridFont", s.gridFont);
    s.headerFont = readFont(ini, "HeaderFont", s.headerFont);
    s.footerFont = readFont(ini, "FooterFont", s.footerFont);
    s.datePosition = readPosition(ini, "DatePosition", s.datePosition);
    s.timePosition = readPosition(ini, "TimePosition", s.timePosition);
    // A blank date format keeps the default; any other value is kept exactly as stored, spaces
    // included.
    const QString dateFormat = ini.value(QStringLiteral("DateFormat")).toString();
    if (!dateFormat.trimmed().isEmpty())
        s.dateFormat = dateFormat;
    s.titlePosition = readPosition(ini, "TitlePosition", s.titlePosition);
    s.pageNumberPosition = readPosition(ini, "PageNumberPosition", s.pageNumberPosition);
    // Presence is checked rather than emptiness, so a stored empty separator is kept and page 2 of
    // 5 reads "25".
    if (ini.contains(QStringLiteral("PageNumberSeparator")))
        s.pageNumberSeparator = ini.value(QStringLiteral("PageNumberSeparator")).toString();
    s.leftMargin = readMillimetres(ini, "LeftMargin", s.leftMargin);
    s.topMargin = readMillimetres(ini, "TopMargin", s.topMargin);
    s.rightMargin = readMillimetres(ini, "RightMargin", s.rightMargin);
    s.bottomMargin = readMillimetres(ini, "BottomMargin", s.bottomMargin);
    s.headerSize = readMillimetres(ini, "HeaderSize", s.headerSize);
    s.footerSize = readMillimetres(ini, "FooterSize", s.footerSize);
    s.titleSpacing = readMillimetres(ini, "TitleSpacing", s.titleSpacing);
    // Only the exact words change the orientation; anything else keeps the default.
    const QString orientation = ini.value(QStringLiteral("Orientation")).toString();
    if (orientation == QLatin1String("landscape"))
        s.orientation = PrintOrientation::Landscape;
    else if (orientation == QLatin1String("portrait"))
        s.orientation = PrintOrientation::Portrait;
    return s;
}

bool writePrintSettings(const PrintSettings &s, const QString &path)
{
    // The folder is created first, and the same mayReadFile check the reader uses must pass before
    // anything is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !mayReadFile(path, kIniFileLimit))
        return false;
    return writeSettingsFile(path, [&s](QSettings &ini) {
        ini.beginGroup(QStringLiteral("Print"));
        // "1"/"0" are exactly what readBool accepts. Numbers keep up to 10 significant digits:
        // 12.5 is written as "12.5" and 15 as "15".
        auto bit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        auto number = [](double mm) { return QString::number(mm, 'g', 10); };
        ini.setValue(QStringLiteral("GridLines"), bit(s.gridLines));
        ini.setValue(QStringLiteral("OuterBorder"), bit(s.outerBorder));
        // Any value other than Always or ShrinkOnly is written as "never".
        ini.setValue(QStringLiteral("Fit"), s.fit == PrintFit::Always       ? QStringLiteral("always")
                                            : s.fit == PrintFit::ShrinkOnly ? QStringLiteral("shrink only")
                                                                            : QStringLiteral("never"));
        ini.setValue(QStringLiteral("RepeatFixedRows"), bit(s.repeatFixedRows));
        ini.setValue(QStringLiteral("CentreHorizontally"), bit(s.centreHorizontally));
        ini.setValue(QStringLiteral("GridFont"), s.gridFont.toString());
        ini.setValue(QStringLiteral("HeaderFont"), s.headerFont.toString());
        ini.setValue(QStringLiteral("FooterFont"), s.footerFont.toString());
        ini.setValue(QStringLiteral("DatePosition"), printPositionName(s.datePosition));
        ini.setValue(QStringLiteral("TimePosition"), printPositionName(s.timePosition));
        ini.setValue(QStringLiteral("DateFormat"), s.dateFormat);
        ini.setValue(QStringLiteral("TitlePosition"), printPositionName(s.titlePosition));
        ini.setValue(QStringLiteral("PageNumberPosition"), printPositionName(s.pageNumberPosition));
        ini.setValue(QStringLiteral("PageNumberSeparator"), s.pageNumberSeparator);
        ini.setValue(QStringLiteral("LeftMargin"), number(s.leftMargin));
        ini.setValue(QStringLiteral("TopMargin"), number(s.topMargin));
        ini.setValue(QStringLiteral("RightMargin"), number(s.rightMargin));
        ini.setValue(QStringLiteral("BottomMargin"), number(s.bottomMargin));
        ini.setValue(QStringLiteral("HeaderSize"), number(s.headerSize));
        ini.setValue(QStringLiteral("FooterSize"), number(s.footerSize));
        ini.setValue(QStringLiteral("TitleSpacing"), number(s.titleSpacing));
        // Any value other than Landscape is written as "portrait".
        ini.setValue(QStringLiteral("Orientation"), s.orientation == PrintOrientation::Landscape
                                                        ? QStringLiteral("landscape")
                                                        : QStringLiteral("portrait"));
        ini.endGroup();
    });
}

} // namespace dayloom
