#pragma once

#include <QColor>
#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace dayloom {

// The style names stored in "FontStyle", in the order they are written.
enum StoredFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using FontStyles = unsigned;

// The grid font as stored: the charset is kept only to be written back.
struct GridFont {
    int charset = 1; // DEFAULT_CHARSET
    QString name = QStringLiteral("Segoe UI");
    int size = 10;
    QColor color = QColor(0, 0, 0);
    FontStyles style = 0;

    bool operator==(const GridFont &) const = default;
};

// The window's last placement. A missing value is not applied.
struct WindowSettings {
    bool maximised = false;
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;

    bool operator==(const WindowSettings &) const = default;
};

// Every stored setting. The member initialisers are the defaults of a first
// start; GridFont's are the grid's designed font ("Set to default font").
struct Settings {
    WindowSettings window;
    GridFont font;
    int starthour = 0;
    bool deffont = true;
    bool directedit = false;
    bool spellchecking = true;
    bool showurls = true;
    bool dailydiarymenu = false;
    // Changes are saved wherever the save prompt would ask.
    bool savewithoutasking = false;
    // Empty: the default plan folder in Documents.
    QString planFolder;
    // An encrypted plan folder locks itself after this many minutes without
    // key or mouse input; 0 never.
    int lockMinutes = 15;
    // Today's appointments give desktop notifications this many minutes before.
    bool remindAppointments = true;
    int remindMinutes = 10; // one of kRemindMinuteChoices
    // Closing the window leaves the program in the tray, so reminders still come.
    bool keepInTray = false;
    // A new week's Weekly Diary offers the last week's unfinished tasks.
    bool bringForwardTasks = true;
    // Hour labels on a 24-hour clock; none: as the locale writes times.
    std::optional<bool> clock24;
    // The language of the texts: "" as the desktop, "en" or "de" (language.h); taken at the next start.
    QString language;

    bool operator==(const Settings &) const = default;
};

// "How early" a reminder comes, in minutes.
inline constexpr std::array<int, 5> kRemindMinuteChoices{0, 5, 10, 15, 30};
// Whether the locale writes the time of day on a 24-hour clock.
bool localeUses24Hours(const QLocale &locale = QLocale());

// The per-user store: organisation "Brindlecraft", application "Dayloom".
// None when its file is no regular file of a sensible size (a pipe, a device):
// the program then runs on defaults and stores nothing.
std::unique_ptr<QSettings> openSettingsStore();
// ReadRegistry of that store, or the defaults when there is none.
Settings readStoredSettings();

// A whole number the store holds under `name` (spaces around it allowed); none when missing or not a number.
std::optional<int> readInt(const QSettings &store, const char *name);

// Reads what the store holds; anything missing or unreadable keeps its default.
// Never fails and never talks to the user.
Settings ReadRegistry(QSettings &store);

// Writes every value; false when the store could not be written. Callers may
// ignore the result: settings are not worth a message at exit.
bool writeregistry(const Settings &settings, QSettings &store);

// Writes the INI file at `path` with what `edit` sets on it, keeping the
// file's other values: the whole new file or, when anything fails (a full
// disk among others), the old one as it was. Never writes through a link.
bool writeSettingsFile(const QString &path, const std::function<void(QSettings &)> &edit);

// "[fsBold,fsUnderline]" <-> fsBold | fsUnderline; unknown names are ignored.
QString fontStyleToText(FontStyles style);
FontStyles fontStyleFromText(QStringView text);

// Eight capital hex digits laid out 00BBGGRR: red is "000000FF".
QString fontColorToText(const QColor &color);
// Empty when the text is not a hexadecimal number.
std::optional<QColor> fontColorFromText(QStringView text);

// The font the grid draws with, and back (the charset is kept from `previous`).
QFont toQFont(const GridFont &font);
// The grid's font on this computer: the desktop's general font when no font
// was chosen (`desktopFont`), or when the chosen family is not installed here
// (`missing` then says so, and the chosen size and styles are kept).
QFont gridDisplayFont(const GridFont &font, bool desktopFont, bool *missing = nullptr);
GridFont fromQFont(const QFont &font, const QColor &color, const GridFont &previous = {});

// Default row height for a grid font: the height of "Ap" + grid line width +
// the scaled 5-pixel padding (rounded half to even).
int rowHeightFor(int textHeight, int gridLineWidth, double scalefactor);

// "12:00 AM", "1:00 AM" ... "11:00 PM": the captions of the start hours 0..23.
QString startHourCaption(int hour);

} // namespace dayloom
