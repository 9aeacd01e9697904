#include "settings.h"

#include "language.h"
#include "regularfile.h"
#include "safewrite.h"

#include <buildinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

namespace dayloom {

namespace {

struct BoolValue {
    const char *name;
    bool Settings::*member;
};

// Read one by one, each falling back to its own default; written in this order.
constexpr std::array kBoolValues = {
    BoolValue{"DirectEdit", &Settings::directedit},
    BoolValue{"SpellChecking", &Settings::spellchecking},
    BoolValue{"ShowURLs", &Settings::showurls},
    BoolValue{"DailyDiaryMenu", &Settings::dailydiarymenu},
    BoolValue{"SaveWithoutAsking", &Settings::savewithoutasking},
    BoolValue{"RemindAppointments", &Settings::remindAppointments},
    BoolValue{"KeepInTray", &Settings::keepInTray},
    BoolValue{"BringForwardTasks", &Settings::bringForwardTasks},
};

constexpr std::array kStyleNames = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

std::optional<QString> readText(const QSettings &store, const char *name)
{
    const QString key = QString::fromLatin1(name);
    if (!store.contains(key))
        return std::nullopt;
    const QVariant value = store.value(key);
    // An unquoted "[fsBold,fsUnderline]" in the file comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> readBool(const QSettings &store, const char *name)
{
    const auto text = readText(store, name);
    if (!text)
        return std::nullopt;
    const QString t = text->trimmed();
    bool ok = false;
    const int value = t.toInt(&ok, 10);
    if (ok)
        return value != 0;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// "Left", "Top", "Width", "Height" are text; an empty or non-numeric one is not applied.
std::optional<int> readPosition(const QSettings &store, const char *name)
{
    const auto text = readText(store, name);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void readFontGroup(const QSettings &store, Settings &s)
{
    // The group stops at its first missing or unreadable value: what came
    // before stays, the rest keeps its defaults.
    const auto charset = readInt(store, "FontCharset");
    if (!charset)
        return;
    s.font.charset = *charset;

    const auto name = readText(store, "FontName");
    if (!name || name->trimmed().isEmpty())
        return;
    s.font.name = name->trimmed();

    const auto size = readInt(store, "FontSize");
    if (!size || *size <= 0)
        return;
    s.font.size = *size;

    const auto colorText = readText(store, "FontColor");
    const auto color = colorText ? fontColorFromText(*colorText) : std::nullopt;
    if (!color)
        return;
    s.font.color = *color;

    const auto style = readText(store, "FontStyle");
    if (!style)
        return;
    s.font.style = fontStyleFromText(*style);

    // An hour outside the day would make every morning "yesterday".
    const auto hour = readInt(store, "StartHour");
    if (!hour || *hour < 0 || *hour > 23)
        return;
    s.starthour = *hour;
}

} // namespace

std::optional<int> readInt(const QSettings &store, const char *name)
{
    const auto text = readText(store, name);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::unique_ptr<QSettings> openSettingsStore()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // QSettings reads its file as it opens it: a pipe or a device in its place
    // would stop the program before it has a window.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Brindlecraft/Dayloom.conf");
    if (!mayReadFile(file, kIniFileLimit))
        return nullptr;
#endif
    auto store = std::make_unique<QSettings>(QString::fromUtf8(buildinfo::kOrganisation),
                                             QString::fromUtf8(buildinfo::kProgramName));
    // Only the user's own values count: no organisation-wide or system files.
    store->setFallbacksEnabled(false);
    return store;
}

Settings ReadRegistry(QSettings &store)
{
    Settings s;
    if (store.allKeys().isEmpty())
        return s;

    const auto max = readText(store, "MAX");
    if (max && max->trimmed() == QLatin1String("1")) {
        s.window.maximised = true;
    } else {
        s.window.left = readPosition(store, "Left");
        s.window.top = readPosition(store, "Top");
        s.window.height = readPosition(store, "Height");
        s.window.width = readPosition(store, "Width");
    }

    for (const BoolValue &v : kBoolValues) {
        if (const auto value = readBool(store, v.name))
            s.*v.member = *value;
    }

    readFontGroup(store, s);

    if (const auto deffont = readBool(store, "DefFont"))
        s.deffont = *deffont;

    if (const auto folder = readText(store, "PlanFolder"))
        s.planFolder = folder->trimmed();
    // A day at most: a larger number is taken as a mistake, not as "never".
    if (const auto minutes = readInt(store, "LockMinutes"); minutes && *minutes >= 0 && *minutes <= 24 * 60)
        s.lockMinutes = *minutes;
    if (const auto minutes = readInt(store, "RemindMinutes");
        minutes &&
        std::find(kRemindMinuteChoices.begin(), kRemindMinuteChoices.end(), *minutes) != kRemindMinuteChoices.end())
        s.remindMinutes = *minutes;
    if (const auto clock24 = readBool(store, "Clock24"))
        s.clock24 = *clock24;
    // Only a language the program speaks: anything else follows the desktop.
    if (const auto language = readText(store, kLanguageSetting);
        language && programLanguages().contains(language->trimmed().toLower()))
        s.language = language->trimmed().toLower();
    return s;
}

bool localeUses24Hours(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    return !format.contains(QLatin1Char('a'), Qt::CaseInsensitive) && !format.contains(QLatin1Char('h'));
}

bool writeSettingsFile(const QString &path, const std::function<void(QSettings &)> &edit)
{
    // QSettings writes through QSaveFile, which reports success for a file the
    // disk had no room for and leaves it empty. So the file is made in a
    // private folder, read back, and only then put in place as a whole.
    // The user's own configuration files are often links into a folder of
    // dotfiles: written where they lead, as QSettings does.
    QString file = path;
    for (int depth = 0; depth < 16 && QFileInfo(file).isSymLink(); ++depth)
        file = QFileInfo(file).symLinkTarget();
    const QFileInfo target(file);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    QTemporaryDir stage;
    if (!stage.isValid())
        return false;
    const QString staged = stage.filePath(QStringLiteral("settings.ini"));
    // Values this program does not know are kept, as QSettings keeps them.
    const std::optional<QByteArray> old = readRegularFile(file, kIniFileLimit);
    if (old && !old->isEmpty() && !writeFileSafely(staged, *old).ok())
        return false;
    QHash<QString, QString> expected;
    {
        QSettings ini(staged, QSettings::IniFormat);
        edit(ini);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
        const QStringList keys = ini.allKeys();
        for (const QString &key : keys)
            expected.insert(key, ini.value(key).toString());
    }
    // Read back from a copy under another name: QSettings would answer from
    // what it keeps of a file it has just written.
    const std::optional<QByteArray> bytes = readRegularFile(staged, kIniFileLimit);
    const QString checked = stage.filePath(QStringLiteral("check.ini"));
    if (!bytes || !writeFileSafely(checked, *bytes).ok())
        return false;
    QSettings check(checked, QSettings::IniFormat);
    const QStringList written = check.allKeys();
    if (check.status() != QSettings::NoError || written.size() != expected.size())
        return false;
    for (const QString &key : written) {
        if (check.value(key).toString() != expected.value(key))
            return false;
    }
    return writeFileSafely(file, *bytes).ok();
}

bool writeregistry(const Settings &s, QSettings &store)
{
    if (!store.isWritable())
        return false;
    const auto edit = [&s](QSettings &ini) {
        const auto writeNumberText = [&ini](const char *name, const std::optional<int> &value) {
            if (value)
                ini.setValue(QLatin1String(name), QString::number(*value));
        };
        writeNumberText("Left", s.window.left);
        writeNumberText("Top", s.window.top);
        writeNumberText("Width", s.window.width);
        writeNumberText("Height", s.window.height);
        ini.setValue(QStringLiteral("MAX"), s.window.maximised ? QStringLiteral("1") : QStringLiteral("0"));
        ini.setValue(QStringLiteral("FontCharset"), s.font.charset);
        ini.setValue(QStringLiteral("FontName"), s.font.name);
        ini.setValue(QStringLiteral("FontSize"), s.font.size);
        ini.setValue(QStringLiteral("FontStyle"), fontStyleToText(s.font.style));
        ini.setValue(QStringLiteral("StartHour"), s.starthour);
        ini.setValue(QStringLiteral("DefFont"), int(s.deffont));
        for (const BoolValue &v : kBoolValues)
            ini.setValue(QLatin1String(v.name), int(s.*v.member));
        ini.setValue(QStringLiteral("FontColor"), fontColorToText(s.font.color));
        if (s.planFolder.isEmpty())
            ini.remove(QStringLiteral("PlanFolder"));
        else
            ini.setValue(QStringLiteral("PlanFolder"), s.planFolder);
        ini.setValue(QStringLiteral("LockMinutes"), s.lockMinutes);
        ini.setValue(QStringLiteral("RemindMinutes"), s.remindMinutes);
        if (s.clock24)
            ini.setValue(QStringLiteral("Clock24"), int(*s.clock24));
        else
            ini.remove(QStringLiteral("Clock24"));
        if (s.language.isEmpty())
            ini.remove(QLatin1String(kLanguageSetting));
        else
            ini.setValue(QLatin1String(kLanguageSetting), s.language);
    };
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The store is an INI file here: written whole or not at all.
    if (store.format() == QSettings::NativeFormat || store.format() == QSettings::IniFormat) {
        if (!writeSettingsFile(store.fileName(), edit))
            return false;
        // Nothing is pending in the store: it reads the file just written.
        store.sync();
        return store.status() == QSettings::NoError;
    }
#endif
    edit(store);
    store.sync();
    return store.status() == QSettings::NoError;
}

QString fontStyleToText(FontStyles style)
{
    QStringList names;
    for (size_t i = 0; i < kStyleNames.size(); ++i) {
        if (style & (1u << i))
            names << QLatin1String(kStyleNames[i]);
    }
    return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
}

FontStyles fontStyleFromText(QStringView text)
{
    QStringView t = text.trimmed();
    if (t.startsWith(QLatin1Char('[')))
        t = t.mid(1);
    if (t.endsWith(QLatin1Char(']')))
        t.chop(1);
    FontStyles style = 0;
    for (QStringView part : t.split(QLatin1Char(','))) {
        for (size_t i = 0; i < kStyleNames.size(); ++i) {
            if (part.trimmed() == QLatin1String(kStyleNames[i]))
                style |= 1u << i;
        }
    }
    return style;
}

QString fontColorToText(const QColor &color)
{
    const QColor rgb = color.toRgb();
    const uint value = (uint(rgb.blue()) << 16) | (uint(rgb.green()) << 8) | uint(rgb.red());
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<QColor> fontColorFromText(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty() || t.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint value = t.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // A high byte of FF names a system colour (window text and the like):
    // the grid's own default colour stands in for it.
    if ((value >> 24) == 0xFF)
        return GridFont{}.color;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont toQFont(const GridFont &font)
{
    QFont f(font.name);
    if (font.size > 0)
        f.setPointSize(font.size);
    f.setBold(font.style & fsBold);
    f.setItalic(font.style & fsItalic);
    f.setUnderline(font.style & fsUnderline);
    f.setStrikeOut(font.style & fsStrikeOut);
    return f;
}

QFont gridDisplayFont(const GridFont &font, bool desktopFont, bool *missing)
{
    if (missing)
        *missing = false;
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (desktopFont)
        return desktop;
    QFont f = toQFont(font);
    if (!QFontDatabase::hasFamily(font.name)) {
        if (missing)
            *missing = true;
        f.setFamilies(desktop.families());
    }
    return f;
}

GridFont fromQFont(const QFont &font, const QColor &color, const GridFont &previous)
{
    GridFont g = previous;
    g.name = font.family();
    if (font.pointSizeF() > 0)
        g.size = qMax(1, qRound(font.pointSizeF()));
    g.color = color;
    g.style = (font.bold() ? unsigned(fsBold) : 0u) | (font.italic() ? unsigned(fsItalic) : 0u) |
              (font.underline() ? unsigned(fsUnderline) : 0u) | (font.strikeOut() ? unsigned(fsStrikeOut) : 0u);
    return g;
}

int rowHeightFor(int textHeight, int gridLineWidth, double scalefactor)
{
    // nearbyint rounds half to even in the default rounding mode.
    return textHeight + gridLineWidth + int(std::nearbyint(5.0 * scalefactor));
}

QString startHourCaption(int hour)
{
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QCoreApplication::translate("dayloom::Settings", "%1:00 %2", "a start hour: the hour, then AM or PM")
        .arg(shown)
        .arg(hour < 12 ? QCoreApplication::translate("dayloom::Settings", "AM")
                       : QCoreApplication::translate("dayloom::Settings", "PM"));
}

Settings readStoredSettings()
{
    const auto store = openSettingsStore();
    return store ? ReadRegistry(*store) : Settings{};
}

} // namespace dayloom
