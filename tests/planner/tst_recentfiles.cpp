/*
 * Checks RecentFiles, a newest-first list of paths capped at a maximum and kept in an INI file.
 * addfile puts a path at the top, moving it up if already listed and dropping the oldest when
 * full. writetoIni rewrites only its own section, and readfromIni reads the list back from
 * whatever bytes the file holds. Each test keeps its INI file in a temporary folder.
 */
#include <planner/recentfiles.h>
#include <support/testenv.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace dayloom;

class TestRecentFiles : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // The folder and everything written into it are removed when the test object is destroyed.
    QTemporaryDir m_dir;

    QString iniPath() const { return m_dir.filePath(QStringLiteral("recent files.ini")); }

    static QStringList paths(int from, int to)
    {
        QStringList list;
        for (int i = from; i <= to; ++i)
            list << QStringLiteral("/plans/list %1.txt").arg(i);
        return list;
    }

    // Null bytes mean no file at all, while empty but non-null bytes write an empty file. A fresh
    // list reads the file, so this shows exactly what a restart would see.
    QStringList readBack(const QByteArray &bytes, int max = 14)
    {
        QFile::remove(iniPath());
        if (!bytes.isNull())
            test::writeFile(iniPath(), bytes);
        RecentFiles files;
        files.setIniFileName(iniPath());
        files.setMax(max);
        files.readfromIni();
        return files.files();
    }

private slots:
    // Fifteen adds to a list capped at 14 drop the first one added, leaving 15 down to 2. Adding a
    // path already listed only moves it up, so nothing is dropped.
    void listKeepsTheFourteenNewest()
    {
        RecentFiles files;
        files.setMax(14);
        for (const QString &path : paths(1, 15))
            files.addfile(path);
        QStringList expected = paths(2, 15);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(files.files(), expected);

        // Moving a listed file up keeps the full list full.
        files.addfile(QStringLiteral("/plans/list 9.txt"));
        QCOMPARE(files.files().size(), 14);
        QCOMPARE(files.files().first(), QStringLiteral("/plans/list 9.txt"));
        QCOMPARE(files.files().last(), QStringLiteral("/plans/list 2.txt"));
    }

    // These paths name no existing files and differ only in letter case, so they count as one
    // entry. It moves to the top and keeps its first spelling.
    void sameNameInOtherCaseMovesUpKeepingFirstSpelling()
    {
        RecentFiles files;
        files.addfile(QStringLiteral("C:\\Lists\\Food.txt"));
        files.addfile(QStringLiteral("C:\\Lists\\Other.txt"));
        files.addfile(QStringLiteral("c:\\lists\\food.txt"));
        QCOMPARE(files.files(), QStringList({"C:\\Lists\\Food.txt", "C:\\Lists\\Other.txt"}));
    }

    // Two real files whose names differ only in case stay two entries. The second write
    // overwriting the first shows the folder ignores case, and then the test is skipped.
    void filesDifferingOnlyInCaseStayApartOnCaseSensitiveDisks()
    {
        const QString upper = m_dir.filePath(QStringLiteral("Food.txt"));
        const QString lower = m_dir.filePath(QStringLiteral("food.txt"));
        QVERIFY(test::writeFile(upper, "a"));
        QVERIFY(test::writeFile(lower, "b"));
        if (test::readFile(upper) == test::readFile(lower))
            QSKIP("the temporary folder ignores letter case");
        RecentFiles files;
        files.addfile(upper);
        files.addfile(lower);
        QCOMPARE(files.files(), QStringList({lower, upper}));
    }

    // The section header comes first, then keys from 0 with the newest first, each line ending in
    // CRLF.
    void writtenFileIsLaidOutExactly()
    {
        QFile::remove(iniPath());
        RecentFiles files;
        files.setIniFileName(iniPath());
        files.addfile(QStringLiteral("/plans/old.txt"));
        files.addfile(QStringLiteral("/plans/new.txt"));
        QVERIFY(files.writetoIni());
        QCOMPARE(test::readFile(iniPath()), QByteArray("[Recent Files]\r\n0=/plans/new.txt\r\n1=/plans/old.txt\r\n"));
    }

    // With nothing to save, writetoIni succeeds without creating the file.
    void emptyListCreatesNoFile()
    {
        QFile::remove(iniPath());
        RecentFiles files;
        files.setIniFileName(iniPath());
        QVERIFY(files.writetoIni());
        QVERIFY(!QFile::exists(iniPath()));
    }

    // Only keys 0 to n-1 of the section, matched ignoring case, are replaced. Comments, other
    // sections, blank lines and the header's own spelling stay, and every line end becomes CRLF.
    // After one add, keys 1 and 2 are still the old /b.txt and /c.txt.
    void writeKeepsTheRestOfTheFile()
    {
        QVERIFY(test::writeFile(iniPath(), "; mine\n[Other]\nx=1\n\n[recent files]\n0=/a.txt\n1=/b.txt\n2=/c.txt\n"
                                           "\n[Last]\ny=2\n"));
        RecentFiles files;
        files.setIniFileName(iniPath());
        files.addfile(QStringLiteral("/z.txt"));
        QVERIFY(files.writetoIni());
        QCOMPARE(test::readFile(iniPath()), QByteArray("; mine\r\n[Other]\r\nx=1\r\n\r\n[recent files]\r\n0=/z.txt\r\n"
                                                       "1=/b.txt\r\n2=/c.txt\r\n\r\n[Last]\r\ny=2\r\n"));

        files.addfile(QStringLiteral("/y.txt"));
        files.addfile(QStringLiteral("/x.txt"));
        files.addfile(QStringLiteral("/w.txt"));
        QVERIFY(files.writetoIni());
        QCOMPARE(test::readFile(iniPath()), QByteArray("; mine\r\n[Other]\r\nx=1\r\n\r\n[recent files]\r\n0=/w.txt\r\n"
                                                       "1=/x.txt\r\n2=/y.txt\r\n3=/z.txt\r\n\r\n[Last]\r\ny=2\r\n"));
    }

    // Cyrillic, emoji, leading and trailing blanks and quotes must come back unchanged. Adding in
    // reverse makes the list order match list.
    void anyPathSurvivesARestart()
    {
        QFile::remove(iniPath());
        const QStringList list = {QStringLiteral("/home/Привет/список.txt"), QStringLiteral("/plans/🙂 & co.txt"),
                                  QStringLiteral(" spaced name .txt "), QStringLiteral("\"quoted\"")};
        RecentFiles files;
        files.setIniFileName(iniPath());
        files.setMax(14);
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            files.addfile(*it);
        QVERIFY(files.writetoIni());
        QCOMPARE(readBack(test::readFile(iniPath())), list);
    }

    // The section name is matched ignoring case and surrounding blanks. Blanks around keys and
    // values and enclosing double quotes are dropped. LF, CR and CRLF line ends all work, and
    // entries follow key order with gaps and empty values skipped. Lone Windows-1252 bytes and
    // UTF-8 with a BOM both decode. Values holding a NUL or tab, lines with no key and lines
    // starting with ';' are skipped.
    void readingToleratesAnyFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("missing file") << QByteArray() << QStringList();
        QTest::newRow("empty file") << QByteArray("") << QStringList();
        QTest::newRow("no section") << QByteArray("0=/a.txt\n") << QStringList();
        QTest::newRow("LF, other case, blanks, quotes")
            << QByteArray("[ RECENT files ]\n 1 = \"/b.txt\" \n0=/a.txt\n") << QStringList({"/a.txt", "/b.txt"});
        QTest::newRow("CR only") << QByteArray("[Recent Files]\r0=/a.txt\r1=/b.txt")
                                 << QStringList({"/a.txt", "/b.txt"});
        QTest::newRow("first of repeated key and section wins")
            << QByteArray("[Recent Files]\n0=/a.txt\n0=/x.txt\n[Recent Files]\n1=/b.txt\n") << QStringList({"/a.txt"});
        // Read from the oldest key up: the older spelling stays.
        QTest::newRow("same path twice collapses")
            << QByteArray("[Recent Files]\n0=/A.txt\n1=/b.txt\n2=/a.txt\n") << QStringList({"/a.txt", "/b.txt"});
        QTest::newRow("gaps and empty values")
            << QByteArray("[Recent Files]\n0=\n3=/d.txt\n5=/f.txt\n") << QStringList({"/d.txt", "/f.txt"});
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("[Recent Files]\r\n0=C:\\Caf\xe9.txt\r\n") << QStringList({QStringLiteral("C:\\Café.txt")});
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[Recent Files]\r\n0=/Caf\xC3\xA9.txt\r\n")
                                        << QStringList({QStringLiteral("/Café.txt")});
        // Passing the length 65 keeps the embedded NUL bytes in the array.
        QTest::newRow("binary noise and control characters")
            << QByteArray("\x00\xff\xfe\n[Recent Files]\n0=/a\x00"
                          "b.txt\n1=/ok.txt\n2=/tab\there.txt\n=nokey\n\xff\xff",
                          65)
            << QStringList({"/ok.txt"});
        QTest::newRow("comment lines") << QByteArray("[Recent Files]\n;0=/no.txt\n1=/b.txt\n")
                                       << QStringList({"/b.txt"});
    }
    void readingToleratesAnyFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, files);
        QCOMPARE(readBack(bytes), files);
    }

    // With the maximum at 14, keys 0 to 13 are read and keys 14 to 20 are ignored.
    void onlyKeysBelowTheMostKeptAreRead()
    {
        QByteArray bytes("[Recent Files]\r\n");
        for (int i = 0; i <= 20; ++i)
            bytes += QStringLiteral("%1=/plans/list %1.txt\r\n").arg(i).toUtf8();
        QStringList expected;
        for (int i = 0; i <= 13; ++i)
            expected << QStringLiteral("/plans/list %1.txt").arg(i);
        QCOMPARE(readBack(bytes), expected);
    }

    // The parent folder does not exist, so writetoIni reports failure with its return value.
    void unwritableFileIsReportedQuietly()
    {
        RecentFiles files;
        files.setIniFileName(m_dir.filePath(QStringLiteral("no such folder/recent files.ini")));
        files.addfile(QStringLiteral("/a.txt"));
        QVERIFY(!files.writetoIni());
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
