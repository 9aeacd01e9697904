// A person looks for a word with Find, opens a result and goes from place to
// place with F3 and Shift+F3: through the page, into the diary, on to the next
// page of the results and back.
#include "journey.h"

#include <editing/rtf/rtf.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/settings.h>
#include <support/pagehelpers.h>
#include <support/testenv.h>
#include <ui/find/findwindow.h>
#include <ui/grid/richcelleditor.h>

#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QTextDocument>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

const QPoint kDiary = diaryAreaCell(false);

void writeDiary(const QString &folder, const QDate &day, const QList<std::pair<QPoint, QString>> &cells)
{
    QVERIFY(test::savePage(folder, dailydiary, day, cells));
}

} // namespace

class TestFindJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    void init()
    {
        journey::startAfresh(m_env.planFolder(), QStringLiteral("daily"));
    }

    void f3GoesFromHitToHitAndOnToTheNextPage()
    {
        const QDate first(2024, 3, 13);
        const QDate second(2024, 3, 14);
        writeDiary(m_env.planFolder(), first,
                   {{QPoint(1, 3), QStringLiteral("Dentist at 9")},
                    {QPoint(1, 7), QStringLiteral("call the <b>dentist</b>")},
                    {kDiary, test::richText(QStringLiteral("A quiet day.\nThe dentist was kind."))}});
        writeDiary(m_env.planFolder(), second, {{QPoint(1, 5), QStringLiteral("dentist again")}});
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);

        // Before anything was found, F3 brings up Find, and again the same window.
        press(Qt::Key_F3);
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<FindWindow *>(QApplication::activeWindow()); }));
        auto *find = qobject_cast<FindWindow *>(QApplication::activeWindow());
        press(Qt::Key_F3);
        QCOMPARE(window.findChildren<FindWindow *>().size(), 1);
        type(QStringLiteral("DENTIST"));
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([find] { return !find->isSearching(); }));
        auto *results = find->findChild<QTableWidget *>(QStringLiteral("sg"));
        QCOMPARE(results->rowCount(), 2);
        // The Found column counts the hits in words: "(3 hits)", not "(3 hit(s))".
        QVERIFY2(results->item(0, 4)->toolTip().endsWith(QStringLiteral(" (3 hits)")),
                 qPrintable(results->item(0, 4)->toolTip()));
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualItemRect(results->item(0, 0)).center());
        QCOMPARE(window.session().page().pagedate, first);
        const auto current = [&view] { return QPoint(view.currentIndex().column(), view.currentIndex().row()); };
        QCOMPARE(current(), QPoint(1, 3));

        // F3 from the Find window, where the focus still is.
        press(Qt::Key_F3);
        QCOMPARE(current(), QPoint(1, 7));
        press(Qt::Key_F3);
        QCOMPARE(current(), kDiary);
        auto *rich = qobject_cast<RichCellEditor *>(view.openEditor());
        QVERIFY(rich);
        QCOMPARE(rich->textCursor().selectedText(), QStringLiteral("dentist"));

        press(Qt::Key_F3);
        QCOMPARE(window.session().page().pagedate, second);
        QCOMPARE(current(), QPoint(1, 5));
        press(Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(window.session().page().pagedate, first);
        QCOMPARE(current(), kDiary);
        press(Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(current(), QPoint(1, 7));
        QVERIFY(!window.session().grid().isModified());
    }

    // The diary keeps "Zoë" as RTF ("Zo\'eb"); Find still finds the name as
    // it is shown, and opening the result selects it in the diary.
    void findsAnAccentedWordInTheRichDiary()
    {
        const QDate day(2024, 3, 13);
        writeDiary(m_env.planFolder(), day,
                   {{kDiary, test::richText(QStringLiteral("Lunch with Zo\u00eb at the caf\u00e9."))}});
        QVERIFY(test::readFile(MakeFname(m_env.planFolder(), dailydiary, day)).contains("Zo\\'eb"));
        MainWindow window;
        QVERIFY(started(window));
        press(Qt::Key_F3);
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<FindWindow *>(QApplication::activeWindow()); }));
        auto *find = qobject_cast<FindWindow *>(QApplication::activeWindow());
        type(QStringLiteral("at the caf"));
        // Typed as a keyboard with the letter on a key of its own sends it.
        for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
            QTest::sendKeyEvent(action, QApplication::focusWidget(), Qt::Key_Eacute, QStringLiteral("\u00e9"), {});
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([find] { return !find->isSearching(); }));
        auto *results = find->findChild<QTableWidget *>(QStringLiteral("sg"));
        QCOMPARE(results->rowCount(), 1);
        QVERIFY(results->item(0, 0));
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualItemRect(results->item(0, 0)).center());
        QCOMPARE(window.session().page().pagedate, day);
        auto *rich = qobject_cast<RichCellEditor *>(grid(window).openEditor());
        QVERIFY(rich);
        QCOMPARE(rich->textCursor().selectedText(), QStringLiteral("at the caf\u00e9"));
    }
};

QTEST_MAIN(TestFindJourneys)
#include "tst_findjourneys.moc"
