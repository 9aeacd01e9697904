// The Resolve window: the differing cells are highlighted by what the result
// keeps, the choices move on through the differences, and a click on a
// highlighted cell of either page picks it.
#include <session/pagemerge.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/dialogs/resolvedialog.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QtTest>

using namespace dayloom;

namespace {

const QDate kDay(2024, 3, 13);

QColor shownColour(QTableView *view, int column, int row)
{
    return view->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
}

} // namespace

class TestResolveDialog : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    // The diary of kDay with `mine`, and beside it a copy named `copyName` with
    // `theirs`; the copy's path, empty when it could not be written.
    QString writePageAndCopy(const QList<std::pair<QPoint, QString>> &mine,
                             const QList<std::pair<QPoint, QString>> &theirs, const QString &copyName)
    {
        const QString other = m_env.planFolder() + QStringLiteral("/other");
        const QString copy = m_env.planFolder() + u'/' + copyName;
        const bool written = test::savePage(m_env.planFolder(), dailydiary, kDay, mine) &&
                             test::savePage(other, dailydiary, kDay, theirs) &&
                             QFile::rename(MakeFname(other, dailydiary, kDay), copy);
        return written ? copy : QString();
    }

    void openDiary(Session &session)
    {
        session.setPlanFolder(m_env.planFolder());
        session.setClock([] { return QDateTime(kDay, QTime(10, 0)); });
        session.SwitchPlan(dailydiary);
    }

    // What the person sees of a pane at open: its scroll position, and whether its columns fit it.
    struct Pane {
        int horizontal = -1;
        int vertical = -1;
        bool columnsFit = false;
    };
    static Pane pane(QTableView *view)
    {
        int columns = 0;
        for (int column = 0; column < view->model()->columnCount(); ++column)
            columns += view->columnWidth(column);
        return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value(),
                columns <= view->viewport()->width() && columns > view->viewport()->width() - 8};
    }

private slots:
    // Both pages open at their top-left corner, side by side at equal widths, their columns fitting the
    // pane; a difference further down than the top shows is brought into view.
    void thePagesOpenAtTheTopSideBySide_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("difference near the top") << 3;
        QTest::newRow("difference at the foot") << 36;
    }
    void thePagesOpenAtTheTopSideBySide()
    {
        QFETCH(int, row);
        const QString copy = writePageAndCopy({{{1, row}, "Dentist"}}, {{{1, row}, "Plumber"}},
                                              QStringLiteral("copy %1.txt").arg(row));
        QVERIFY(!copy.isEmpty());
        Session session(m_messages, m_files);
        openDiary(session);
        QWidget mainWindow;
        mainWindow.resize(900, 560);
        ResolveDialog dialog(session, copy, &mainWindow);
        QVERIFY(dialog.read());
        QCOMPARE(dialog.merge().differences().size(), 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        auto *result = dialog.findChild<QTableView *>(QStringLiteral("resultPage"));
        auto *other = dialog.findChild<QTableView *>(QStringLiteral("otherPage"));
        auto *splitter = dialog.findChild<QSplitter *>();
        QVERIFY(result && other && splitter);
        const QList<int> sizes = splitter->sizes();
        QCOMPARE(sizes.size(), 2);
        QVERIFY2(qAbs(sizes[0] - sizes[1]) <= 1, qPrintable(QStringLiteral("%1 %2").arg(sizes[0]).arg(sizes[1])));
        for (QTableView *view : {result, other}) {
            const Pane seen = pane(view);
            QCOMPARE(seen.horizontal, 0);
            QVERIFY(seen.columnsFit);
            // The difference is in sight, whole rows above it from the page's top where it fits.
            const QRect cell = view->visualRect(view->model()->index(row, 1));
            QVERIFY(view->viewport()->rect().contains(cell));
            if (row < 10)
                QCOMPARE(seen.vertical, 0);
        }
        QCOMPARE(pane(result).vertical, pane(other).vertical);
    }

    void choicesColourAndMoveOn()
    {
        const QString copy = writePageAndCopy({{{1, 3}, "Dentist"}, {{1, 5}, "Gym"}},
                                              {{{1, 3}, "Plumber"}, {{1, 5}, "Swim"}}, QStringLiteral("copy.txt"));
        QVERIFY(!copy.isEmpty());
        Session session(m_messages, m_files);
        openDiary(session);

        ResolveDialog dialog(session, copy);
        QVERIFY(dialog.read());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *result = dialog.findChild<QTableView *>(QStringLiteral("resultPage"));
        auto *other = dialog.findChild<QTableView *>(QStringLiteral("otherPage"));
        auto *position = dialog.findChild<QLabel *>(QStringLiteral("differencePosition"));
        QVERIFY(result && other && position);
        QCOMPARE(result, QApplication::focusWidget());
        QCOMPARE(dialog.currentDifference(), 0);
        QCOMPARE(position->text(), QStringLiteral("Difference 1 of 2"));
        // The difference on show is a shade darker on both pages; the next one is plain.
        QCOMPARE(shownColour(result, 1, 3), ResolveDialog::currentShade(ResolveDialog::keptColour()));
        QCOMPARE(shownColour(other, 1, 3), ResolveDialog::currentShade(ResolveDialog::keptColour()));
        QCOMPARE(shownColour(result, 1, 5), ResolveDialog::keptColour());
        QVERIFY(!result->model()->index(2, 1).data(Qt::BackgroundRole).isValid());
        QCOMPARE(result->model()->index(3, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Dentist"));

        // Taking the other's text colours the cell and moves on to the next difference.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("takeOther")), Qt::LeftButton);
        QCOMPARE(shownColour(result, 1, 3), ResolveDialog::otherColour());
        QCOMPARE(result->model()->index(3, 1).data(Qt::EditRole).toString(), QStringLiteral("Plumber"));
        QCOMPARE(dialog.currentDifference(), 1);
        QCOMPARE(position->text(), QStringLiteral("Difference 2 of 2"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("takeBoth")), Qt::LeftButton);
        QCOMPARE(shownColour(result, 1, 5), ResolveDialog::currentShade(ResolveDialog::bothColour()));
        QCOMPARE(dialog.merge().result().text(1, 5), QStringLiteral("Gym\r\nSwim"));
        QCOMPARE(dialog.currentDifference(), 1);

        // A click on the other page's first difference picks it.
        const QRect cell = other->visualRect(other->model()->index(3, 1));
        QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(dialog.currentDifference(), 0);
        QCOMPARE(result->currentIndex(), result->model()->index(3, 1));
        // The page on show is left alone until the session saves the merge.
        QCOMPARE(session.grid().text(1, 3), QStringLiteral("Dentist"));
    }

    // A differing cell of a megabyte hints with its beginning only: laying
    // out the whole text froze the window while the tooltip was made.
    void aCellOfMegabytesHintsWithItsBeginning()
    {
        const QString huge(1 << 20, u'x');
        const QString copy = writePageAndCopy({{{1, 3}, huge}}, {{{1, 3}, "short"}}, QStringLiteral("long copy.txt"));
        QVERIFY(!copy.isEmpty());
        Session session(m_messages, m_files);
        openDiary(session);
        ResolveDialog dialog(session, copy);
        QVERIFY(dialog.read());
        auto *result = dialog.findChild<QTableView *>(QStringLiteral("resultPage"));
        QVERIFY(result);
        const QString hint = result->model()->index(3, 1).data(Qt::ToolTipRole).toString();
        QVERIFY(hint.startsWith(QStringLiteral("xxxx")));
        QVERIFY(hint.size() < 3000);
    }
};

QTEST_MAIN(TestResolveDialog)
#include "tst_resolvedialog.moc"
