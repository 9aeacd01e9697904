// What Find shows beside a found file: the line around the first hit as the
// page shows it, the hit's place in it, the cell it is in, and the number of
// hits; from the file's own lines when no cell holds the text.
#include <editing/rtf/rtf.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <search/findsnippet.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>

#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

namespace {

const QDate kDay(2024, 3, 13);
const QPoint kDiaryArea = diaryAreaCell(false);

// A daily diary for kDay with the given cells written in, saved as the program saves it.
QString diaryFile(const QString &folder, const QList<std::pair<QPoint, QString>> &cells)
{
    return test::savePage(folder, dailydiary, kDay, cells) ? MakeFname(folder, dailydiary, kDay) : QString();
}

} // namespace

class TestFindSnippet : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void snippets_data()
    {
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("ignoreAccents");
        QTest::addColumn<QString>("snippet");
        QTest::addColumn<QString>("hit");
        QTest::addColumn<bool>("inCell");
        const QPoint line(1, 3);
        QTest::newRow("plain cell") << "Dentist at 9" << line << "DENTIST" << false << "Dentist at 9" << "Dentist"
                                    << true;
        QTest::newRow("markup removed") << "<b>Lunch</b> with <i>Ann</i>" << line << "with ann" << false
                                        << "Lunch with Ann" << "with Ann" << true;
        QTest::newRow("rich diary as plain text")
            << test::richText(QStringLiteral("Packed the bags.\nPlanning the holiday in May.")) << kDiaryArea << "holiday"
            << false << "Planning the holiday in May." << "holiday" << true;
        QTest::newRow("the line of a notes cell") << "first line-_CRLF_-second café" << line << "cafe" << true
                                                  << "second café" << "café" << true;
        QTest::newRow("UTF-8 page") << "Привет, café" << line << "CAFE" << true << "Привет, café" << "café" << true;
        QTest::newRow("accents exact") << "café" << line << "cafe" << false << "" << "" << false;
        QTest::newRow("found in a tag only") << "<b>Lunch</b>" << line << "<b>" << false << "<b>Lunch</b>" << "<b>"
                                             << false;
        // What a rich cell holds as RTF but does not show is in no snippet.
        QTest::newRow("RTF control word") << test::richText(QStringLiteral("Packed the bags.\nDone.")) << kDiaryArea
                                          << "par" << false << "" << "" << false;
        QTest::newRow("rich text decoded") << QStringLiteral("{\\rtf1\\ansi Lunch with Zo\\'eb\\par}") << kDiaryArea
                                           << "zo\u00eb" << false << "Lunch with Zo\u00eb" << "Zo\u00eb" << true;
    }
    void snippets()
    {
        QFETCH(QString, cellText);
        QFETCH(QPoint, cell);
        QFETCH(QString, search);
        QFETCH(bool, ignoreAccents);
        QFETCH(QString, snippet);
        QFETCH(QString, hit);
        QFETCH(bool, inCell);
        const QString path = diaryFile(m_env.home(), {{cell, cellText}});
        QVERIFY(!path.isEmpty());
        const FindSnippet found = findSnippet(path, TextFinder(search, ignoreAccents));
        if (snippet.isEmpty()) {
            QVERIFY(!found.isValid());
            return;
        }
        QVERIFY(found.isValid());
        QCOMPARE(found.text, snippet);
        QCOMPARE(found.text.mid(found.hitStart, found.hitLength), hit);
        QCOMPARE(found.cell, inCell ? cell : QPoint(-1, -1));
        QCOMPARE(found.hits, 1);
    }

    // A hit that straddles the search's 81,920-byte chunk border is found, and
    // its snippet is the end of its long line.
    void aHitAcrossTheChunkBorder()
    {
        const QPoint cell(1, 3);
        const QByteArray marked = test::readFile(diaryFile(m_env.home(), {{cell, QStringLiteral("MARK")}}));
        const qsizetype at = marked.indexOf("MARK");
        QVERIFY(at > 0);
        const QString text = QString(kSearchChunkSize - at - 3, u'x') + QStringLiteral("needle");
        const QString path = diaryFile(m_env.home(), {{cell, text}});
        QCOMPARE(test::readFile(path).indexOf("needle"), kSearchChunkSize - 3);
        std::atomic_bool stop{false};
        QVERIFY(FileContains(path, SearchPattern(QStringLiteral("NEEDLE"), false), stop));
        const FindSnippet found = findSnippet(path, TextFinder(QStringLiteral("needle"), false));
        QCOMPARE(found.cell, cell);
        QVERIFY(found.text.startsWith(QStringLiteral("...x")));
        QVERIFY(found.text.endsWith(QStringLiteral("needle")));
        QCOMPARE(found.text.mid(found.hitStart, found.hitLength), QStringLiteral("needle"));
    }

    // Hits are counted over every cell; the first one (column by column) gives the snippet.
    void hitsAreCountedOnTheWholePage()
    {
        const QString path =
            diaryFile(m_env.home(), {{QPoint(1, 5), QStringLiteral("tea, tea")}, {QPoint(1, 3), QStringLiteral("Tea")}});
        const FindSnippet found = findSnippet(path, TextFinder(QStringLiteral("tea"), false));
        QCOMPARE(found.hits, 3);
        QCOMPARE(found.cell, QPoint(1, 3));
        QCOMPARE(found.text, QStringLiteral("Tea"));
    }

    // A long line is cut around the hit, which stays whole and in view.
    void longLinesAreCutAroundTheHit_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("cutBefore");
        QTest::addColumn<bool>("cutAfter");
        QTest::newRow("in the middle") << 150 << 150 << true << true;
        QTest::newRow("near the start") << 5 << 200 << false << true;
        QTest::newRow("near the end") << 200 << 5 << true << false;
        QTest::newRow("short line") << 10 << 10 << false << false;
    }
    void longLinesAreCutAroundTheHit()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, cutBefore);
        QFETCH(bool, cutAfter);
        const QString line = QString(before, u'a') + QStringLiteral("NEEDLE") + QString(after, u'z');
        const FindSnippet found = snippetAround(line, before, 6, 80);
        QCOMPARE(found.text.startsWith(QStringLiteral("...")), cutBefore);
        QCOMPARE(found.text.endsWith(QStringLiteral("...")), cutAfter);
        QCOMPARE(found.text.mid(found.hitStart, found.hitLength), QStringLiteral("NEEDLE"));
        QVERIFY(found.text.size() <= 80 + 6);
    }
};

QTEST_MAIN(TestFindSnippet)
#include "tst_findsnippet.moc"
