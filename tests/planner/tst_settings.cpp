/*
 * Tests how the planner's settings are read and written. Each case either writes values into an
 * INI store through QSettings or the settings writers, or builds a store from raw key/value pairs
 * with readFrom. It then reads the store back with ReadRegistry and compares the result with a
 * Settings value or with the raw keys left in the file. writeVersion writes the settings, the
 * print settings or the recent files list with a marker folder that later reads search for. Other
 * cases cover writes on a full small file system, symbolic links, the per-user store location, and
 * the text helpers for font style, colour, start hour and row height.
 */
#include <planner/recentfiles.h>
#include <planner/settings.h>
#include <print/printsettings.h>
#include <support/smallfilesystem.h>
#include <support/testenv.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace dayloom;

namespace {

// Values written straight into the store, as another run (or a hand edit) left them.
using Values = QList<QPair<QString, QString>>;

} // namespace

// m_env supplies the home folder that the per-user store path is checked against, and m_dir holds
// every scratch store; QTemporaryDir removes the folder and its contents when the test object is
// destroyed.
class TestSettings : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Scratch stores are named by storePath, so separate tests use separate files unless they pass
    // the same name.
    QTemporaryDir m_dir;

    // Maps a short name to an INI file in the scratch folder: storePath("read") gives "<temporary
    // folder>/read.ini".
    QString storePath(const char *name) const { return m_dir.filePath(QLatin1String(name) + QLatin1String(".ini")); }

    // Builds a store holding exactly the given pairs and parses it, so each parse rule can be
    // tested one key at a time; readFrom({}) reads a store with no keys at all and so shows the
    // defaults.
    Settings readFrom(const Values &values)
    {
        const QString path = storePath("read");
        // Drops keys left by an earlier call; without this, a key set by one row would still be
        // read in the next row that omits it.
        QFile::remove(path);
        {
            // The inner scope ends this QSettings before the reader opens the same file, so its
            // destructor has flushed the pairs to disk first.
            QSettings store(path, QSettings::IniFormat);
            for (const auto &[key, value] : values)
                store.setValue(key, value);
        }
        // A fresh QSettings on the same path reads what the block above wrote.
        QSettings store(path, QSettings::IniFormat);
        return ReadRegistry(store);
    }

    // Writes the first (`second` false) or the second version of one of the
    // files the program keeps besides its pages; false when it could not.
    static bool writeVersion(const QString &file, const QString &path, bool second)
    {
        // The folder text is the marker the tests search for in the written file: "/plans/first"
        // for the first version and "/plans/later" for the second.
        const QString folder = second ? QStringLiteral("/plans/later") : QStringLiteral("/plans/first");
        if (file == QLatin1String("settings")) {
            Settings settings;
            settings.planFolder = path + folder;
            // The store is the target file itself, so path may be a file on the small file system
            // or a symbolic link.
            QSettings store(path, QSettings::IniFormat);
            return writeregistry(settings, store);
        }
        if (file == QLatin1String("print settings")) {
            PrintSettings settings;
            // Print settings have no folder field, so the marker travels in dateFormat instead.
            settings.dateFormat = folder;
            return writePrintSettings(settings, path);
        }
        // Any other name, here "recent files", falls through to the recent files list, and the
        // marker is added as a file path.
        RecentFiles recent;
        recent.setIniFileName(path);
        recent.addfile(path + folder);
        return recent.writetoIni();
    }

public:
    // QTEST_GUILESS_MAIN calls initMain before it builds the application object, so the private
    // mount namespace is entered once for the whole run, before every test.
    static void initMain() { test::enterPrivateMountNamespace(); }

private slots:
    // On a full disk QSaveFile said it had written and left an empty file
    // (the whole recent list lost), and a first settings file was left empty.
    // Now the write fails and the file keeps its last version, or none is made.
    void aFullDiskKeepsTheLastVersion_data()
    {
        // Six rows: each of the three files, once with an earlier version on disk and once written
        // for the first time.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("existing");
        for (const char *file : {"settings", "print settings", "recent files"}) {
            QTest::addRow("%s, written before", file) << QString::fromLatin1(file) << true;
            QTest::addRow("%s, first time", file) << QString::fromLatin1(file) << false;
        }
    }
    // The order matters: write the first version (when existing), fill the disk, try the second
    // version, check nothing changed, free the space, then show the same write now succeeds.
    void aFullDiskKeepsTheLastVersion()
    {
        QFETCH(QString, file);
        QFETCH(bool, existing);
        test::SmallFileSystem fs;
        DAYLOOM_REQUIRE_SMALL_FILESYSTEM(fs);
        const QString path = fs.path() + QStringLiteral("/kept.ini");
        if (existing)
            QVERIFY(writeVersion(file, path, false));
        // first is what the file must still hold after the failed write; it contains the marker
        // only when an earlier version was written.
        const QByteArray first = test::readFile(path);
        QCOMPARE(first.contains("/plans/first"), existing);
        // After fill the file system has no room left for the next write.
        QVERIFY(fs.fill());

        // The writer must report the failure instead of claiming success.
        QVERIFY(!writeVersion(file, path, true));
        // A first write on a full disk must leave no file at all, and an existing file must stay.
        QCOMPARE(QFileInfo::exists(path), existing);
        QCOMPARE(test::readFile(path), first);
        // QDir::Hidden lists dot-files as well, so a hidden temporary file left by a failed write
        // would also show up here; only the filler and, when it existed, kept.ini may remain.
        QStringList left{QStringLiteral(".filler")};
        if (existing)
            left << QStringLiteral("kept.ini");
        QCOMPARE(QDir(fs.path()).entryList(QDir::Files | QDir::Hidden), left);

        fs.unfill();
        // With space freed the same write succeeds, which shows the earlier failure came from the
        // full disk.
        QVERIFY(writeVersion(file, path, true));
        QVERIFY(test::readFile(path).contains("/plans/later"));
    }

    // The configuration files are often links into a folder of dotfiles: they
    // are written where they lead and stay links. The recent files list lives
    // in the plan folder, which a sync peer shares: a link there is not written through.
    void aLinkedFileIsWrittenWhereItLeadsOrRefused_data()
    {
        // followed says whether writing through a link must reach its target; the recent files
        // list is the only file whose link is refused.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("followed");
        QTest::newRow("settings") << "settings" << true;
        QTest::newRow("print settings") << "print settings" << true;
        QTest::newRow("recent files") << "recent files" << false;
    }
    void aLinkedFileIsWrittenWhereItLeadsOrRefused()
    {
        QFETCH(QString, file);
        QFETCH(bool, followed);
        // Target and link sit side by side in the scratch folder, named after the row's file.
        const QString target = m_dir.filePath(file + QStringLiteral(" in dotfiles.ini"));
        const QString link = m_dir.filePath(file + QStringLiteral(" linked.ini"));
        QVERIFY(writeVersion(file, target, false));
        // QFile::link creates a symbolic link at link that points to target.
        QVERIFY(QFile::link(target, link));

        // Writing through the link succeeds exactly when the file is one whose links are followed.
        QCOMPARE(writeVersion(file, link, true), followed);
        // Either way the link stays a link, never replaced by a regular file.
        QVERIFY(QFileInfo(link).isSymLink());
        // When followed the target holds the later marker; when refused it keeps the first version
        // untouched.
        QCOMPARE(test::readFile(target).contains("/plans/later"), followed);
        QCOMPARE(test::readFile(target).contains("/plans/first"), !followed);
    }

    // A store with no file yet reads as Settings{} with an unplaced window; after one write every
    // key listed below must be present.
    void firstStartKeepsDefaultsAndWritesEveryValue()
    {
        const QString path = storePath("first");
        Settings settings;
        {
            QSettings store(path, QSettings::IniFormat);
            settings = ReadRegistry(store);
        }
        QCOMPARE(settings, Settings{});
        QVERIFY(!settings.window.left && !settings.window.width && !settings.window.maximised);

        // Fields run maximised, left, top, width, height, as the checks below show: Width is
        // stored as "1218" and MAX as "0".
        settings.window = {false, 351, 110, 1218, 860};
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(writeregistry(settings, store));
        }
        QSettings store(path, QSettings::IniFormat);
        // Twenty-two keys. The comparison is exact, so any extra key, such as one for planFolder
        // or clock24, which still hold their defaults here, fails the test.
        const QStringList expected = {"Left",          "Top",         "Width",          "Height",
                                      "MAX",           "FontCharset", "FontName",       "FontSize",
                                      "FontStyle",     "StartHour",   "DefFont",        "DirectEdit",
                                      "SpellChecking", "ShowURLs",    "DailyDiaryMenu", "FontColor",
                                      "SaveWithoutAsking", "LockMinutes",   "RemindAppointments",
                                      "RemindMinutes", "KeepInTray", "BringForwardTasks"};
        QStringList keys = store.allKeys();
        // Both lists are sorted because allKeys gives no particular order.
        keys.sort();
        QStringList sortedExpected = expected;
        sortedExpected.sort();
        QCOMPARE(keys, sortedExpected);
        // Booleans are stored as "0" or "1", no font style as "[]", and the colour as eight hex
        // digits.
        QCOMPARE(store.value("MAX").toString(), QStringLiteral("0"));
        QCOMPARE(store.value("Width").toString(), QStringLiteral("1218"));
        QCOMPARE(store.value("FontStyle").toString(), QStringLiteral("[]"));
        QCOMPARE(store.value("FontColor").toString(), QStringLiteral("00000000"));
        QCOMPARE(store.value("DefFont").toString(), QStringLiteral("1"));
        QCOMPARE(store.value("SpellChecking").toString(), QStringLiteral("1"));
        QCOMPARE(store.value("DirectEdit").toString(), QStringLiteral("0"));
        QCOMPARE(store.value("SaveWithoutAsking").toString(), QStringLiteral("0"));
    }

    // The write and both reads each go through a separate openSettingsStore result, so starthour 5
    // can only come back if the write reached the file under the test home folder.
    void storeIsTheUsersDayloomConfiguration()
    {
        Settings settings;
        settings.starthour = 5;
        QVERIFY(writeregistry(settings, *openSettingsStore()));
        const QString expected = m_env.home() + QStringLiteral("/.config/Brindlecraft/Dayloom.conf");
        QCOMPARE(openSettingsStore()->fileName(), expected);
        QCOMPARE(ReadRegistry(*openSettingsStore()).starthour, 5);
    }

    void everySettingSurvivesARestart_data()
    {
        QTest::addColumn<Settings>("settings");
        Settings changed;
        // A negative left position is a row value too, so off-screen window positions must survive
        // the round trip.
        changed.window = {false, -20, 40, 900, 500};
        // The font fields are charset, name, size, colour and a set of style flags.
        changed.font = {0, QStringLiteral("Courier New"), 14, QColor(0x12, 0x34, 0x56), fsItalic | fsStrikeOut};
        changed.starthour = 23;
        changed.deffont = false;
        changed.directedit = true;
        changed.spellchecking = false;
        changed.showurls = false;
        changed.dailydiarymenu = true;
        changed.planFolder = QStringLiteral("/data/plans");
        changed.lockMinutes = 0;
        changed.remindAppointments = false;
        changed.remindMinutes = 30;
        changed.keepInTray = true;
        changed.bringForwardTasks = false;
        changed.clock24 = true;
        QTest::newRow("everything changed") << changed;
        // Here clock24 is set to false and remindMinutes to 0, two values that the readers below
        // accept even though they differ from the defaults.
        Settings twelveHours;
        twelveHours.clock24 = false;
        twelveHours.remindMinutes = 0;
        QTest::newRow("a 12-hour clock chosen, reminders at the time") << twelveHours;
        // Maximised with zero position and size: the reader clears the position whenever MAX is
        // set, so this shape round-trips unchanged.
        Settings maximised;
        maximised.window.maximised = true;
        QTest::newRow("maximised, no position") << maximised;
    }
    void everySettingSurvivesARestart()
    {
        QFETCH(Settings, settings);
        const QString path = storePath("restart");
        // Each row starts from an empty file, so one row's values cannot show up in the next.
        QFile::remove(path);
        {
            QSettings store(path, QSettings::IniFormat);
            QVERIFY(writeregistry(settings, store));
        }
        QSettings store(path, QSettings::IniFormat);
        QCOMPARE(ReadRegistry(store), settings);
    }

    void maximisedWindowDropsItsStoredPosition()
    {
        // The position and size are present and readable, yet MAX=1 makes the reader drop all
        // four.
        const Settings s = readFrom({{"MAX", "1"}, {"Left", "10"}, {"Top", "20"}, {"Width", "800"}, {"Height", "600"}});
        QVERIFY(s.window.maximised);
        QVERIFY(!s.window.left && !s.window.top && !s.window.width && !s.window.height);
    }

    void positionsApplyOneByOne()
    {
        // Each position is read on its own: "abc" and "" give 0, " 900 " is trimmed to 900, and
        // "-5" is kept as read.
        const Settings s = readFrom({{"MAX", "0"}, {"Left", "abc"}, {"Top", ""}, {"Width", " 900 "}, {"Height", "-5"}});
        QVERIFY(!s.window.maximised);
        QVERIFY(!s.window.left);
        QVERIFY(!s.window.top);
        QCOMPARE(s.window.width, 900);
        QCOMPARE(s.window.height, -5); // kept; placement refuses it
    }

    void lockMinutesKeepsItsDefaultUnlessSensible_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("minutes");
        // A null stored text marks a row that writes no LockMinutes key at all.
        QTest::newRow("missing") << QString() << 15;
        QTest::newRow("never") << QStringLiteral("0") << 0;
        QTest::newRow("an hour") << QStringLiteral(" 60 ") << 60;
        // The accepted range runs from 0, meaning never, up to a day; -1 and 1441 (one past 1440
        // minutes) both keep the default of 15.
        QTest::newRow("negative") << QStringLiteral("-1") << 15;
        QTest::newRow("more than a day") << QStringLiteral("1441") << 15;
        QTest::newRow("not a number") << QStringLiteral("soon") << 15;
    }
    void lockMinutesKeepsItsDefaultUnlessSensible()
    {
        QFETCH(QString, stored);
        QFETCH(int, minutes);
        // stored.isNull() chooses between an empty store and a store holding the one key.
        const Settings s = stored.isNull() ? readFrom({}) : readFrom({{"LockMinutes", stored}});
        QCOMPARE(s.lockMinutes, minutes);
    }

    // "How early" takes only the choices the Options offer; "Clock24" missing follows the locale.
    void remindersAndClockKeepTheirDefaultsUnlessSensible_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("lead");
        // The default lead is 10 minutes; 0 and 30 are accepted as offered choices, while 7 and
        // text that is not a number fall back to 10.
        QTest::newRow("missing") << QString() << 10;
        QTest::newRow("at the time") << QStringLiteral("0") << 0;
        QTest::newRow("half an hour") << QStringLiteral("30") << 30;
        QTest::newRow("not a choice") << QStringLiteral("7") << 10;
        QTest::newRow("not a number") << QStringLiteral("soon") << 10;
    }
    void remindersAndClockKeepTheirDefaultsUnlessSensible()
    {
        QFETCH(QString, minutes);
        QFETCH(int, lead);
        const Settings s = minutes.isNull() ? readFrom({}) : readFrom({{"RemindMinutes", minutes}});
        QCOMPARE(s.remindMinutes, lead);
        // No row writes Clock24, and each one expects clock24 to be false; the two locale checks
        // pin localeUses24Hours to false for a 12-hour locale and true for a 24-hour one.
        QVERIFY(!s.clock24);
        QVERIFY(!localeUses24Hours(QLocale(QLocale::English, QLocale::UnitedStates)));
        QVERIFY(localeUses24Hours(QLocale(QLocale::German, QLocale::Germany)));
    }

    void booleansFallBackOneByOne()
    {
        // Each boolean falls back alone: "maybe" keeps SpellChecking's default of true, the
        // missing DailyDiaryMenu reads false, and DefFont "0" gives false while "x" keeps its
        // default of true.
        const Settings s =
            readFrom({{"DirectEdit", "1"}, {"SpellChecking", "maybe"}, {"ShowURLs", "0"}, {"DefFont", "0"}});
        QCOMPARE(s.directedit, true);
        QCOMPARE(s.spellchecking, true);
        QCOMPARE(s.showurls, false);
        QCOMPARE(s.dailydiarymenu, false);
        QCOMPARE(s.deffont, false);
        QCOMPARE(readFrom({{"DefFont", "x"}}).deffont, true);
    }

    // The keys are read in the order FontCharset, FontName, FontSize, FontColor, FontStyle, then
    // StartHour. The first missing or unreadable one stops the group: fields before it keep the
    // stored values, the rest keep the defaults, and starthour reads 0 unless all six are
    // readable.
    void fontGroupStopsAtFirstMissingOrUnreadableValue_data()
    {
        QTest::addColumn<Values>("values");
        QTest::addColumn<GridFont>("font");
        QTest::addColumn<int>("starthour");
        const Values all = {{"FontCharset", "0"},      {"FontName", "Arial"},     {"FontSize", "12"},
                            {"FontColor", "000000FF"}, {"FontStyle", "[fsBold]"}, {"StartHour", "4"}};
        // Copies all but the given key; with a replacement the key stays with that value instead,
        // and the default {} drops it.
        const auto without = [&all](const QString &key, const QString &replacement = {}) {
            Values v;
            for (const auto &pair : all) {
                if (pair.first != key)
                    v << pair;
                else if (!replacement.isNull())
                    v << qMakePair(key, replacement);
            }
            return v;
        };
        // Each expected font adds one more stored field to the one before it, matching where the
        // reading stops.
        const GridFont def;
        GridFont charsetOnly = def;
        charsetOnly.charset = 0;
        GridFont upToName = charsetOnly;
        upToName.name = QStringLiteral("Arial");
        GridFont upToSize = upToName;
        upToSize.size = 12;
        GridFont upToColor = upToSize;
        // "000000FF" is read as red: the lowest byte of the hex text holds red.
        upToColor.color = QColor(255, 0, 0);
        GridFont full = upToColor;
        full.style = fsBold;

        // Only the complete row reaches StartHour, so it is the only one that expects 4; "24" is
        // past the last hour, 23, and gives 0.
        QTest::newRow("complete") << all << full << 4;
        QTest::newRow("missing FontCharset") << without("FontCharset") << def << 0;
        QTest::newRow("missing FontName") << without("FontName") << charsetOnly << 0;
        QTest::newRow("empty FontName") << without("FontName", "") << charsetOnly << 0;
        QTest::newRow("unreadable FontSize") << without("FontSize", "big") << upToName << 0;
        // A size of 0 counts as unreadable, just like "big".
        QTest::newRow("zero FontSize") << without("FontSize", "0") << upToName << 0;
        QTest::newRow("unreadable FontColor") << without("FontColor", "red") << upToSize << 0;
        QTest::newRow("missing FontStyle") << without("FontStyle") << upToColor << 0;
        QTest::newRow("missing StartHour") << without("StartHour") << full << 0;
        QTest::newRow("StartHour past the day") << without("StartHour", "24") << full << 0;
    }
    void fontGroupStopsAtFirstMissingOrUnreadableValue()
    {
        QFETCH(Values, values);
        QFETCH(GridFont, font);
        QFETCH(int, starthour);
        const Settings s = readFrom(values);
        QCOMPARE(s.font, font);
        QCOMPARE(s.starthour, starthour);
    }

    void fontStyleText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("style");
        QTest::addColumn<QString>("written");
        // The text is a bracketed, comma-separated list of flag names; the writer lists known
        // flags in a fixed order and omits unknown names.
        QTest::newRow("bold underline") << "[fsBold,fsUnderline]" << uint(fsBold | fsUnderline)
                                        << "[fsBold,fsUnderline]";
        QTest::newRow("none") << "[]" << 0u << "[]";
        QTest::newRow("unknown name ignored") << "[fsBold,fsShadow]" << uint(fsBold) << "[fsBold]";
        // All four flags together equal 15, and they are written back as bold, italic, underline,
        // strikeout whatever the order they were read in.
        QTest::newRow("all, any order") << "[fsStrikeOut,fsUnderline,fsItalic,fsBold]" << 15u
                                        << "[fsBold,fsItalic,fsUnderline,fsStrikeOut]";
        // Brackets are optional when reading, but the writer always adds them.
        QTest::newRow("no brackets") << "fsItalic" << uint(fsItalic) << "[fsItalic]";
        QTest::newRow("empty") << "" << 0u << "[]";
    }
    void fontStyleText()
    {
        QFETCH(QString, text);
        QFETCH(uint, style);
        QFETCH(QString, written);
        QCOMPARE(fontStyleFromText(text), style);
        QCOMPARE(fontStyleToText(style), written);
    }

    void handWrittenFileIsRead()
    {
        // QSettings would quote the style; a hand edit without quotes must read the same.
        const QString path = storePath("hand");
        // The lower-case "0000ff00" reads as pure green, with red in the lowest byte as in the
        // stored form.
        QVERIFY(test::writeFile(path, "[General]\nFontCharset=1\nFontName=Arial\nFontSize=11\n"
                                      "FontColor=0000ff00\nFontStyle=[fsBold,fsUnderline]\nStartHour=7\n"));
        QSettings store(path, QSettings::IniFormat);
        const Settings s = ReadRegistry(store);
        QCOMPARE(s.font.style, uint(fsBold | fsUnderline));
        QCOMPARE(s.font.color, QColor(0, 0xFF, 0));
        QCOMPARE(s.starthour, 7);
    }

    void fontColorText_data()
    {
        QTest::addColumn<QString>("text");
        // An invalid QColor stands for a text that fontColorFromText refuses, through value_or
        // below.
        QTest::addColumn<QColor>("color"); // invalid: unreadable
        QTest::newRow("red") << "000000FF" << QColor(255, 0, 0);
        QTest::newRow("blue") << "00FF0000" << QColor(0, 0, 255);
        QTest::newRow("mixed") << "00563412" << QColor(0x12, 0x34, 0x56);
        // Short text is accepted: "ff" fills only the red byte.
        QTest::newRow("short, lower case") << "ff" << QColor(255, 0, 0);
        // A top byte of FF marks a system colour, which reads as the default grid font colour.
        QTest::newRow("system colour") << "FF000008" << GridFont{}.color;
        QTest::newRow("empty") << "" << QColor();
        QTest::newRow("not hex") << "00GG0000" << QColor();
        // Nine digits are one too many and are refused, like empty or non-hex text.
        QTest::newRow("too long") << "000000000" << QColor();
    }
    void fontColorText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        const auto read = fontColorFromText(text);
        QCOMPARE(read.value_or(QColor()), color);
        // Only eight-digit texts without the FF prefix are expected to come back unchanged, which
        // shows the writer uses upper case: red is written as "000000FF".
        if (read && text.size() == 8 && !text.startsWith(QLatin1String("FF")))
            QCOMPARE(fontColorToText(*read), text);
    }

    void failedWriteIsReportedQuietly()
    {
        // A folder where the file should be: nothing can be written.
        const QString path = storePath("blocked");
        // A folder at the store's path means the INI file cannot be written there.
        QVERIFY(QDir().mkpath(path));
        QSettings store(path, QSettings::IniFormat);
        // writeregistry must return false, and reading the same store still gives the defaults.
        QVERIFY(!writeregistry(Settings{}, store));
        QCOMPARE(ReadRegistry(store), Settings{});
    }

    void startHourCaptions_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("caption");
        // Captions use a 12-hour clock: hour 0 is "12:00 AM", hour 12 is "12:00 PM", and hour 23
        // is "11:00 PM".
        QTest::newRow("midnight") << 0 << "12:00 AM";
        QTest::newRow("4") << 4 << "4:00 AM";
        QTest::newRow("noon") << 12 << "12:00 PM";
        QTest::newRow("23") << 23 << "11:00 PM";
    }
    void startHourCaptions()
    {
        QFETCH(int, hour);
        QFETCH(QString, caption);
        QCOMPARE(startHourCaption(hour), caption);
    }

    void rowHeightRoundsPaddingHalfToEven_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("height");
        // Each expected height is 14 + 1 + a padding of 5 times the scale, rounded half to even:
        // 1.5 gives 7.5, which rounds up to 8, and 1.3 gives 6.5, which rounds down to 6.
        QTest::newRow("1.0") << 1.0 << 14 + 1 + 5;
        QTest::newRow("1.25: 6.25") << 1.25 << 14 + 1 + 6;
        QTest::newRow("1.5: 7.5 up to 8") << 1.5 << 14 + 1 + 8;
        QTest::newRow("1.3: 6.5 down to 6") << 1.3 << 14 + 1 + 6;
        QTest::newRow("2.0") << 2.0 << 14 + 1 + 10;
    }
    void rowHeightRoundsPaddingHalfToEven()
    {
        QFETCH(double, scale);
        QFETCH(int, height);
        // rowHeightFor(14, 1, scale) must equal 15 plus the rounded padding; 2.0 gives 15 + 10 =
        // 25.
        QCOMPARE(rowHeightFor(14, 1, scale), height);
    }
};

// Builds a main with a QCoreApplication that runs each private slot in turn, with each _data slot
// feeding its test.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
