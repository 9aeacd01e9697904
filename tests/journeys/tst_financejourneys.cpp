// Money as a person types it: amounts with cents into the finance pages, the
// totals they give, and what the status line says of a key the cell refuses.
#include "journey.h"

#include <support/testenv.h>

#include <QLabel>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

// Types an amount into a cell and leaves it as a person does, with Tab.
void typeAmount(GridView &view, int column, int row, const QString &amount)
{
    clickCell(view, column, row);
    type(amount);
    press(Qt::Key_Tab);
}

// The status line's message, checked to show whole: none is cut at the panel's edge.
QString statusLine(MainWindow &window)
{
    auto *panel = window.findChild<QLabel *>(QStringLiteral("statuspanel1"));
    (void)QTest::qWaitFor([panel] { return panel->width() >= panel->fontMetrics().horizontalAdvance(panel->text()); });
    if (panel->width() < panel->fontMetrics().horizontalAdvance(panel->text()))
        return QStringLiteral("(cut) ") + panel->text().trimmed();
    return panel->text().trimmed();
}

} // namespace

class TestFinanceJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Cents typed in the cash book are cents in its balance (they once
    // became a hundredfold whole amount), and a refused key says why.
    void theCashBookTakesCents()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[cashbook]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        typeAmount(view, 3, 1, QStringLiteral("100.50"));
        typeAmount(view, 4, 2, QStringLiteral("3.99"));
        QCOMPARE(page.text(3, 1), QStringLiteral("100.50"));
        QCOMPARE(page.text(4, 2), QStringLiteral("3.99"));
        QCOMPARE(page.text(5, 2), QStringLiteral("$96.51"));

        clickCell(view, 4, 3);
        type(QStringLiteral("2,5"));
        QCOMPARE(statusLine(window), QStringLiteral("Amounts only: digits and one decimal point"));
        press(Qt::Key_Tab);
        QCOMPARE(page.text(4, 3), QStringLiteral("25"));
        window.session().grid().setModified(false);
    }

    void theMonthlyBudgetTotalsCents()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[monthlybudget]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        typeAmount(view, 1, 1, QStringLiteral("2450.00"));
        typeAmount(view, 1, 2, QStringLiteral("12.35"));
        typeAmount(view, 4, 1, QStringLiteral("3.99"));
        QCOMPARE(page.text(4, 22), QStringLiteral("$2,462.35"));
        QCOMPARE(page.text(4, 24), QStringLiteral("$3.99"));
        QCOMPARE(page.text(4, 28), QStringLiteral("$2,458.36"));
        window.session().grid().setModified(false);
    }
};

QTEST_MAIN(TestFinanceJourneys)
#include "tst_financejourneys.moc"
