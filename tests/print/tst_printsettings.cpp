/*
 * Checks where the print settings file lives, that a changed set of values written by
 * writePrintSettings reads back equal, and that readPrintSettings keeps the defaults for a missing
 * file and for each unreadable key while still applying the valid ones.
 */
#include <print/printsettings.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

class TestPrintSettings : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void fileLivesInTheUsersConfigurationFolder()
    {
        const QString path = printSettingsPath();
        // The path must lie under the test environment's home folder.
        QVERIFY2(path.startsWith(m_env.home()), qPrintable(path));
        QVERIFY(path.endsWith(QStringLiteral("/Print settings.ini")));
    }

    void confirmedValuesComeBack()
    {
        PrintSettings s;
        s.gridLines = false;
        s.fit = PrintFit::ShrinkOnly;
        s.headerFont.setPointSize(20);
        s.datePosition = PrintPosition::TopLeft;
        s.timePosition = PrintPosition::BottomRight;
        s.dateFormat = QStringLiteral("yyyy-MM-dd");
        s.pageNumberPosition = PrintPosition::None;
        s.pageNumberSeparator = QStringLiteral(" of ");
        s.leftMargin = 22.5;
        s.titleSpacing = 4;
        s.orientation = PrintOrientation::Landscape;
        QVERIFY(writePrintSettings(s)); // the folder does not exist yet
        QVERIFY(readPrintSettings() == s);
    }

    void missingOrBrokenValuesKeepTheirDefaults()
    {
        const PrintSettings defaults;
        QVERIFY(readPrintSettings(m_env.home() + "/none.ini") == defaults);

        const QString path = m_env.home() + "/broken.ini";
        // Every key except HeaderSize holds a negative, non-numeric, unknown or empty value, so
        // only headerSize may differ from the defaults.
        QVERIFY(test::writeFile(path, "[Print]\nLeftMargin=-4\nTopMargin=abc\nDatePosition=middle\nGridFont=,,\n"
                                      "Orientation=sideways\nGridLines=maybe\nHeaderSize=12\n"));
        PrintSettings expected;
        expected.headerSize = 12;
        QVERIFY(readPrintSettings(path) == expected);
    }
};

QTEST_MAIN(TestPrintSettings) // fonts need the GUI application
#include "tst_printsettings.moc"
