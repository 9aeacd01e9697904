// Money as a person types it: amounts with cents into the finance pages, the
// totals they give, and what the status line says of a key the cell refuses;
// budgets carried between computers in other languages; the savings page's
// "Draw Graph" button however the page comes to show.
#include "journey.h"

#include <support/testenv.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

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

// The program's language for a while, as a computer set to it gives.
class LocaleScope {
public:
    explicit LocaleScope(const QString &name) : m_before(QLocale()) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(m_before); }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    QLocale m_before;
};

// File > Open (Ctrl+O) with its file dialog answered: the file's path put
// into the name box, then Enter. (Typed key by key, the box's completion popup
// leaves the offscreen platform with no active window once the dialog closed.)
void openWithTheDialog(const QString &path)
{
    Dialogs dialogs;
    dialogs.then([path](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        auto *name = qobject_cast<QLineEdit *>(focused());
        QVERIFY2(name, "the file dialog's name box has no focus");
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
    press(Qt::Key_O, Qt::ControlModifier);
    QVERIFY(dialogs.finished());
    QCOMPARE(dialogs.texts().size(), 1); // the file dialog, and no message after it
}

// The savings page's "Draw Graph" button as the page shows it: in cell (3, 2) and visible; none otherwise.
QPushButton *drawGraphButton(GridView &view)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *holder = view.indexWidget(view.model()->index(2, 3));
    auto *button = holder ? holder->findChild<QPushButton *>() : nullptr;
    if (!button || !button->isVisibleTo(&view) || !view.isVisible())
        return nullptr;
    return button->text() == QStringLiteral("Draw Graph") ? button : nullptr;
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

        // A comma is the decimal separator here too; a second separator is refused.
        clickCell(view, 4, 3);
        type(QStringLiteral("2,5."));
        QCOMPARE(statusLine(window), QStringLiteral("Amounts only: digits and one decimal point or comma"));
        press(Qt::Key_Tab);
        QCOMPARE(page.text(4, 3), QStringLiteral("2,5"));
        QCOMPARE(page.text(5, 3), QStringLiteral("$94.01"));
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

    // On a German computer "3.10" typed into a budget is three euros ten (the
    // point was once refused, with only a faint note, and the amount became
    // 310); the cell keeps the text as typed.
    void aPointTypedInGermanIsTheDecimalSeparator()
    {
        LocaleScope german(QStringLiteral("de_DE"));
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[monthlybudget]->trigger();
        GridView &view = grid(window);
        const PageGrid &page = window.session().grid();
        typeAmount(view, 1, 1, QStringLiteral("3.10"));
        QCOMPARE(page.text(1, 1), QStringLiteral("3.10"));
        QCOMPARE(page.text(4, 22), QString::fromUtf8("3,10\u00a0\u20ac"));
        typeAmount(view, 1, 2, QStringLiteral("2,05"));
        QCOMPARE(page.text(4, 22), QString::fromUtf8("5,15\u00a0\u20ac"));
        window.session().grid().setModified(false);
    }

    // A budget saved on a computer in one language and opened on one in
    // another totals the same money (it was once a hundred times more).
    void aBudgetOpenedInAnotherLanguageTotalsTheSame_data()
    {
        QTest::addColumn<QString>("savedIn");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("openedIn");
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("disposable");
        const QString euro = QString::fromUtf8("\u00a0\u20ac");
        QTest::newRow("en_US to de_DE") << "en_US" << QStringList{"2450", "12.35", "3.99"} << "de_DE"
                                        << "2.462,35" + euro << "2.458,36" + euro;
        QTest::newRow("de_DE to en_US") << "de_DE" << QStringList{"2450", "12,35", "3,99"} << "en_US"
                                        << "$2,462.35"
                                        << "$2,458.36";
        QTest::newRow("en_US to fr_FR") << "en_US" << QStringList{"2450", "12.35", "3.99"} << "fr_FR"
                                        << QString::fromUtf8("2\u202f462,35") + euro
                                        << QString::fromUtf8("2\u202f458,36") + euro;
    }
    void aBudgetOpenedInAnotherLanguageTotalsTheSame()
    {
        QFETCH(QString, savedIn);
        QFETCH(QStringList, typed);
        QFETCH(QString, openedIn);
        QFETCH(QString, income);
        QFETCH(QString, disposable);
        const QString path = m_env.planFolder() + QStringLiteral("/budget ") + savedIn + QStringLiteral(".txt");
        {
            LocaleScope language(savedIn);
            MainWindow window;
            QVERIFY(started(window));
            window.actions().plans[monthlybudget]->trigger();
            GridView &view = grid(window);
            typeAmount(view, 1, 1, typed[0]);
            typeAmount(view, 1, 2, typed[1]);
            typeAmount(view, 4, 1, typed[2]);
            QVERIFY(window.session().writeplan(path));
        }
        LocaleScope language(openedIn);
        MainWindow window;
        QVERIFY(started(window));
        openWithTheDialog(path);
        const PageGrid &page = window.session().grid();
        QCOMPARE(window.session().page().currentplan, monthlybudget);
        QCOMPARE(page.text(1, 2), typed[1]);
        QCOMPARE(page.text(4, 22), income);
        QCOMPARE(page.text(4, 28), disposable);
    }

    // The savings page shows its amounts with their cents.
    void savingsShowTheirCents()
    {
        MainWindow window;
        QVERIFY(started(window));
        window.actions().plans[savings]->trigger();
        GridView &view = grid(window);
        typeAmount(view, 1, 1, QStringLiteral("1350.50"));
        QCOMPARE(window.session().grid().text(1, 1), QStringLiteral("1350.50"));
        QCOMPARE(view.model()->index(1, 1).data(Qt::DisplayRole).toString(), QStringLiteral("$1,350.50"));
        window.session().grid().setModified(false);
    }

    // "Draw Graph" shows on a savings page opened from its file with File >
    // Open, also one Dayloom saved itself, and stays through F5 and a resize;
    // it once vanished after every load. Leaving the page takes it away.
    void anOpenedSavingsPageShowsDrawGraph()
    {
        const QString path = m_env.planFolder() + QStringLiteral("/my savings.txt");
        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        QVERIFY(!drawGraphButton(view));
        window.actions().plans[savings]->trigger();
        QVERIFY(drawGraphButton(view));
        typeAmount(view, 1, 1, QStringLiteral("1350.50"));
        QVERIFY(window.session().writeplan(path));

        window.actions().plans[dailydiary]->trigger();
        QVERIFY(!drawGraphButton(view));
        openWithTheDialog(path);
        QCOMPARE(window.session().page().currentplan, savings);
        QCOMPARE(window.session().page().currentfile, path);
        QCOMPARE(window.session().grid().text(1, 1), QStringLiteral("1350.50"));
        QVERIFY(drawGraphButton(view));

        // F5 reads the page again from its file, and again: it keeps its
        // file (a reload once lost it, and the next one showed an empty page).
        for (int reload = 0; reload < 2; ++reload) {
            press(Qt::Key_F5);
            QCOMPARE(window.session().page().currentfile, path);
            QCOMPARE(window.session().grid().text(1, 1), QStringLiteral("1350.50"));
            QVERIFY(drawGraphButton(view));
        }
        window.resize(window.size() + QSize(40, 30));
        QVERIFY(drawGraphButton(view));

        // Opened again while on show: the same page kind loaded over itself.
        openWithTheDialog(path);
        QVERIFY(drawGraphButton(view));

        // Cleared, the page is built again over itself.
        {
            Dialogs dialogs;
            dialogs.click(QMessageBox::Yes);
            window.actions().clear->trigger();
            QVERIFY(dialogs.finished());
        }
        QCOMPARE(window.session().grid().text(1, 1), QString());
        QVERIFY(drawGraphButton(view));
        window.session().grid().setModified(false);

        window.actions().plans[cashbook]->trigger();
        QVERIFY(!drawGraphButton(view));
        QVERIFY(view.findChildren<QPushButton *>(QStringLiteral("cellButton")).isEmpty());
    }
};

QTEST_MAIN(TestFinanceJourneys)
#include "tst_financejourneys.moc"
