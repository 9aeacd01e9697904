/*
 * Tests the savings chart window: each test fills a savings page, shows it through charted or
 * through showSavingsChart, and checks the series, axes, legend, status line, messages and
 * pictures that result. charted builds a Charted bundle whose chart source reads the page grid and
 * reports through scripted messages, so no message box blocks. The window that showSavingsChart
 * shows runs modally, so its tests queue a zero-time timer before the call. The timer fires inside
 * the modal loop, records what is on screen and closes the window so the call returns.
 */
#include <chart/chartdepthview.h>
#include <chart/chartwindow.h>
#include <pages/pagelayout.h>
#include <pages/savingschart.h>
#include <support/longertexts.h>
#include <support/savingspage.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/shell/chartopener.h>

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLegendMarker>
#include <QLibrary>
#include <QLineSeries>
#include <QPieSeries>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

using namespace dayloom;

namespace {

using test::buildSavings;
using test::fillSavings;

// Only series of type T, in the chart's order; line, area and pie series are picked out this way.
template <typename T> QList<T *> seriesOf(QChart *chart)
{
    QList<T *> found;
    for (QAbstractSeries *series : chart->series())
        if (auto *s = qobject_cast<T *>(series))
            found << s;
    return found;
}

// Only markers that are shown count, so two runs of one series give one label.
QStringList visibleLegend(QChart *chart)
{
    QStringList labels;
    QApplication::processEvents(); // the legend lays its markers out when the chart is next drawn
    for (QLegendMarker *marker : chart->legend()->markers())
        if (marker->isVisible())
            labels << marker->label();
    return labels;
}

// A savings page with amounts from `firstRow` down (and x texts beside them),
// shown in a chart window as showSavingsChart would, without the modal loop.
struct Charted {
    PageGrid grid;
    test::ScriptedMessages messages;
    // Declared last so it is destroyed first, while the grid and messages its source points to
    // still exist.
    ChartWindow window;
};

std::unique_ptr<Charted> charted(int firstRow, const QStringList &amounts, const QStringList &xs = {})
{
    auto c = std::make_unique<Charted>();
    buildSavings(c->grid);
    fillSavings(c->grid, firstRow, amounts, xs);
    ChartSource source;
    // The functions hold raw pointers into the heap-allocated Charted, which stay valid when the
    // unique_ptr is moved out.
    source.data = [grid = &c->grid](const ChartFields &fields, const QLocale &locale) {
        return buildChartData(*grid, fields, locale);
    };
    source.showInfo = [messages = &c->messages](const QString &message) { messages->ShowInfo(message); };
    c->window.setSource(nullptr, source, *savingsChartFields(c->grid));
    c->window.show(); // showing activates
    // Null when the window is never exposed; every caller checks with QVERIFY.
    return QTest::qWaitForWindowExposed(&c->window) ? std::move(c) : nullptr;
}

// The chart as drawn once it has laid itself out: two grabs in a row agree.
QImage settledImage(ChartWindow &window)
{
    QImage last = window.chartImage();
    // Up to 100 grabs 20 ms apart, about two seconds, before the last grab is taken as it stands.
    for (int i = 0; i < 100; ++i) {
        QTest::qWait(20);
        QImage next = window.chartImage();
        if (next == last)
            break;
        last = std::move(next);
    }
    return last;
}

} // namespace

// Each private slot is one test; a slot ending in _data gives the rows for the slot of the same
// name.
class TestChartWindow : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // The chart code is linked into this test rather than loaded.
    void initTestCase() { setSavingsChartOpener(&showSavingsChartWindow); }

    void rowsThreeToFiveMakeOneLineOfThreePoints()
    {
        // Amounts from row 3 give the status line's "3 rows (3..5)"; the dates are month first and
        // come back with two-digit years.
        const auto c = charted(3, {"100", "150", "120"}, {"1/5/2024", "2/5/2024", "3/5/2024"});
        QVERIFY(c);

        const auto lines = seriesOf<QLineSeries>(c->window.chart());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0]->count(), 3);
        QCOMPARE(lines[0]->at(2).y(), 120.0);
        QVERIFY(lines[0]->pointsVisible());
        QCOMPARE(lines[0]->pen().width(), 2);
        QCOMPARE(c->window.findChild<QStatusBar *>("statusLine")->currentMessage(),
                 QStringLiteral("Data for 1 column (SAVINGS),  3 rows (3..5)"));
        QCOMPARE(c->window.chart()->title(), QStringLiteral("Savings"));
        // Dates in column 0 make a date axis.
        const auto bottom = c->window.chart()->axes(Qt::Horizontal);
        QCOMPARE(bottom.size(), 1);
        auto *dates = qobject_cast<QCategoryAxis *>(bottom[0]);
        QVERIFY(dates);
        QCOMPARE(dates->categoriesLabels(), QStringList({"1/5/24", "2/5/24", "3/5/24"}));
        QCOMPARE(dates->titleText(), QStringLiteral("Date"));
        QCOMPARE(c->window.chart()->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("Amount"));
        QVERIFY(c->messages.shown().isEmpty());

        // Line width and markers change the series in place.
        c->window.findChild<QSpinBox *>("linewidthse")->setValue(7);
        c->window.findChild<QCheckBox *>("markcb")->setChecked(false);
        // The same series objects change, and the window's fields keep the new width.
        QCOMPARE(lines[0]->pen().width(), 7);
        QVERIFY(!lines[0]->pointsVisible());
        QCOMPARE(c->window.fields().TeeChartLineWidth, 7);
    }

    // Numbers beyond any drawable range (1e308 to -1e308 overflows the axis) are left out, and the status says so.
    void valuesTooLargeToDrawAreLeftOut_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("xs");
        // Each row has one 1e308 and one -1e308, so two of three points drop and one stays.
        QTest::newRow("x column") << QStringList{"10", "20", "30"} << QStringList{"-1e308", "1e308", "3"};
        QTest::newRow("amounts") << QStringList{"1e308", "-1e308", "30"} << QStringList{};
    }
    void valuesTooLargeToDrawAreLeftOut()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, xs);
        const auto c = charted(1, amounts, xs);
        QVERIFY(c);
        c->window.grab(); // the chart is painted
        const auto lines = seriesOf<QLineSeries>(c->window.chart());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0]->count(), 1);
        QVERIFY(c->window.findChild<QStatusBar *>("statusLine")
                    ->currentMessage()
                    .endsWith(QStringLiteral("2 left out: too large to draw")));
    }

    void emptyAmountLeavesAGapInTheLine()
    {
        const auto c = charted(1, {"10", "20", "", "40", "50"});
        QVERIFY(c);
        const auto lines = seriesOf<QLineSeries>(c->window.chart());
        // The empty third amount splits five rows into two runs of two points each.
        QCOMPARE(lines.size(), 2); // two runs of the same series
        QCOMPARE(lines[0]->count() + lines[1]->count(), 4);
        // Every point after the gap is in view, and the legend uses the page's own word.
        auto *axis = qobject_cast<QValueAxis *>(c->window.chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        QVERIFY(axis->min() <= lines[0]->at(0).x());
        QVERIFY(axis->max() >= lines[1]->at(lines[1]->count() - 1).x());
        QCOMPARE(visibleLegend(c->window.chart()), QStringList{"SAVINGS"});
    }

    void datesAfterAGapStayInView()
    {
        const auto c = charted(1, {"10", "", "30", "40"}, {"1/5/2024", "2/5/2024", "3/5/2024", "4/5/2024"});
        QVERIFY(c);
        // Ticks on the data's own dates, each once; the range from the first to the last.
        auto *axis = qobject_cast<QCategoryAxis *>(c->window.chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        // The date of row 2 has no amount, so it gets no tick.
        QCOMPARE(axis->categoriesLabels(), QStringList({"1/5/24", "3/5/24", "4/5/24"}));
        // Axis ends are in milliseconds since the epoch at local midnight, so the range runs from
        // 5 January to 5 April 2024.
        const auto ms = [](const QDate &date) { return double(QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch()); };
        QCOMPARE(axis->min(), ms(QDate(2024, 1, 5)));
        QCOMPARE(axis->max(), ms(QDate(2024, 4, 5)));
    }

    // The area under a line reaches down to zero, not to the foot of the chart.
    void theAreaFillsToZero()
    {
        const auto c = charted(1, {"10", "20", "40"});
        QVERIFY(c);
        c->window.findChild<QCheckBox *>("drawareacb")->setChecked(true);
        const auto areas = seriesOf<QAreaSeries>(c->window.chart());
        QCOMPARE(areas.size(), 1);
        QVERIFY(areas[0]->lowerSeries());
        // Every point of the lower series is at zero, and the vertical axis reaches down to it.
        for (const QPointF &point : areas[0]->lowerSeries()->points())
            QCOMPARE(point.y(), 0.0);
        auto *y = qobject_cast<QValueAxis *>(c->window.chart()->axes(Qt::Vertical).value(0));
        QVERIFY(y && y->min() <= 0);
    }

    // A pie has no slice for a loss: negative amounts are left out, and the status line says so.
    void thePieLeavesOutLosses()
    {
        const auto c = charted(1, {"30", "-10", "60"});
        QVERIFY(c);
        c->window.findChild<QComboBox *>("charttypecombo")->setCurrentIndex(chartPie);
        const auto pies = seriesOf<QPieSeries>(c->window.chart());
        QCOMPARE(pies.size(), 1);
        // Of 30, -10 and 60 only two slices stay, and the second holds 60.
        QCOMPARE(pies[0]->count(), 2);
        QCOMPARE(pies[0]->slices().value(1)->value(), 60.0);
        QVERIFY(c->window.findChild<QStatusBar *>()->currentMessage().contains(
            QStringLiteral("1 negative amount left out of the pie")));
    }

    void amountWithThousandsSeparatorStopsTheSeries()
    {
        const auto c = charted(1, {"10", "1,500", "30"});
        QVERIFY(c);
        // The comma makes row 2 no number: one message names the cell, and the series ends before
        // it, keeping only the 10 of row 1.
        QCOMPARE(c->messages.texts(), QStringList{"Error in input at cell SAVINGS row 2:\n\n \"1,500\""});
        const auto lines = seriesOf<QLineSeries>(c->window.chart());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines[0]->count(), 1);
    }

    void textLabelsAreTurnedByTheRowCount_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("angle");
        // Up to 8 text labels stand upright; 9 turn 45 degrees and 13 turn 90.
        QTest::newRow("8 rows") << 8 << 0;
        QTest::newRow("9 rows") << 9 << 45;
        QTest::newRow("13 rows") << 13 << 90;
    }

    void textLabelsAreTurnedByTheRowCount()
    {
        QFETCH(int, rows);
        QFETCH(int, angle);
        QStringList amounts;
        QStringList weeks;
        for (int i = 0; i < rows; ++i) {
            amounts << QString::number(i * 10);
            weeks << "Week " + QString::number(i + 1);
        }
        const auto c = charted(1, amounts, weeks);
        QVERIFY(c);
        auto *axis = qobject_cast<QCategoryAxis *>(c->window.chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        QCOMPARE(axis->categoriesLabels().first(), QStringLiteral("Week 1"));
        // Only the size of the angle is compared, not its sign.
        QCOMPARE(std::abs(axis->labelsAngle()), angle);
    }

    void pieNamesTheRowsInItsLegend()
    {
        const auto c = charted(2, {"30", "10", "60"});
        QVERIFY(c);
        c->window.findChild<QComboBox *>("charttypecombo")->setCurrentIndex(chartPie);

        const auto pies = seriesOf<QPieSeries>(c->window.chart());
        QCOMPARE(pies.size(), 1);
        // Slices are labelled with their share of the total: 60 of 30 + 10 + 60 = 100 is 60%.
        QCOMPARE(pies[0]->slices().value(2)->label(), QStringLiteral("60%"));
        // Starting at row 2, the legend names rows 2 to 4; the marker and area controls do not
        // apply to a pie and are hidden.
        QCOMPARE(visibleLegend(c->window.chart()), QStringList({"Row 2", "Row 3", "Row 4"}));
        QVERIFY(c->window.chart()->legend()->isVisible());
        QVERIFY(c->window.findChild<QCheckBox *>("markcb")->isHidden());
        QVERIFY(c->window.findChild<QCheckBox *>("drawareacb")->isHidden());
    }

    void threeDimensionalSwitchChangesThePicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("bar") << int(chartBar);
        QTest::newRow("pie") << int(chartPie);
    }

    void threeDimensionalSwitchChangesThePicture()
    {
        QFETCH(int, type);
        const auto c = charted(1, {"30", "10", "60"});
        QVERIFY(c);
        // A fixed size, so both pictures are taken at the same size.
        c->window.resize(700, 600);
        c->window.findChild<QComboBox *>("charttypecombo")->setCurrentIndex(type);
        const QImage flat = c->window.chartImage();
        c->window.findChild<QCheckBox *>("threedcb")->setChecked(true);
        QVERIFY(c->window.chartView()->depth() > 0);
        const QImage deep = c->window.chartImage();
        QCOMPARE(deep.size(), flat.size());
        QVERIFY(deep != flat);

        // The copy button puts the chart on the clipboard at the size of the 3D picture.
        c->window.findChild<QPushButton *>("copybtn")->click();
        QCOMPARE(QApplication::clipboard()->image().size(), deep.size());
    }

    // The program loads the chart as a module: it is there after a build, and
    // it gives the program its opener.
    void theProgramFindsTheChartModule()
    {
        // The module named by DAYLOOM_CHART_MODULE must load, and the entry resolved from it must
        // hand out a non-null opener.
        QLibrary module(QStringLiteral(DAYLOOM_CHART_MODULE));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        using Entry = SavingsChartOpener (*)();
        const auto entry = reinterpret_cast<Entry>(module.resolve(kSavingsChartEntry));
        QVERIFY(entry);
        QVERIFY(entry() != nullptr);
    }

    // Without its module (a broken installation) the chart says so, and the program goes on.
    void aMissingChartModuleIsSaid()
    {
        // A null opener stands for the missing module.
        setSavingsChartOpener(nullptr);
        QWidget mainWindow;
        PageGrid grid;
        buildSavings(grid);
        fillSavings(grid, 1, {"5", "6"});
        test::ScriptedMessages messages;
        showSavingsChart(&mainWindow, grid, messages);
        // Restored before any check, because a failing QCOMPARE returns from the test and would
        // leave the opener null for the tests that follow.
        setSavingsChartOpener(&showSavingsChartWindow);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY2(messages.texts().first().startsWith("The chart cannot be shown"),
                 qPrintable(messages.texts().first()));
        // No window is kept for the main window when the module is missing.
        QVERIFY(!savingsChartWindow(&mainWindow));
    }

    // In a longer language (German runs a third longer) the control column widens
    // for its captions, whatever the chart type, and the chart keeps the rest.
    void theControlsKeepTheirWholeCaptionsInALongerLanguage()
    {
        const auto english = charted(3, {"10", "20", "30"});
        QVERIFY(english);
        // The chart's width in English, taken before the longer texts are switched on.
        const int englishChart = english->window.findChild<QGraphicsView *>(QStringLiteral("chart"))->width();
        test::LongerTexts longer;
        const auto c = charted(3, {"10", "20", "30"});
        QVERIFY(c);
        // The longer texts give the title a "~~" ending, which shows they are in force.
        QCOMPARE(c->window.windowTitle(), QStringLiteral("Chart~~"));
        auto *view = c->window.findChild<QGraphicsView *>(QStringLiteral("chart"));
        auto *type = c->window.findChild<QComboBox *>(QStringLiteral("charttypecombo"));
        QCOMPARE(test::cutCaptions(&c->window), QStringList());
        QVERIFY(view->width() < englishChart);
        // Types 1, 2 and back to 0: each keeps every caption whole and the chart at the same
        // width.
        for (int index : {1, 2, 0}) {
            const int width = view->width();
            type->setCurrentIndex(index);
            QCOMPARE(test::cutCaptions(&c->window), QStringList());
            QCOMPARE(view->width(), width);
        }
    }

    void drawGraphWithoutAmountsSaysSo()
    {
        QWidget mainWindow;
        PageGrid grid;
        buildSavings(grid);
        test::ScriptedMessages messages;
        showSavingsChart(&mainWindow, grid, messages);
        // A page without amounts gives one message and keeps no window.
        QCOMPARE(messages.texts(), QStringList{"No data to graph"});
        QVERIFY(!savingsChartWindow(&mainWindow));
    }

    void drawGraphShowsTheKeptWindowModally()
    {
        QWidget mainWindow;
        PageGrid grid;
        buildSavings(grid);
        fillSavings(grid, 1, {"5", "6"});
        test::ScriptedMessages messages;
        // One pointer per round; a QPointer turns null if its window is deleted, so the comparison
        // below also shows the window lived on.
        QPointer<QWidget> seen[2];
        bool modal = false;
        int left = -1;
        for (QPointer<QWidget> &window : seen) {
            // Queued before the modal call, this fires inside its loop: it records the modal
            // window and its position, then closes it so showSavingsChart returns and the next
            // round can begin.
            QTimer::singleShot(0, this, [&] {
                window = QApplication::activeModalWidget();
                modal = window && window->isModal();
                left = window ? window->frameGeometry().left() : -1;
                if (window)
                    window->close();
            });
            showSavingsChart(&mainWindow, grid, messages);
        }
        QVERIFY(modal);
        QCOMPARE(seen[0]->windowTitle(), QStringLiteral("Chart"));
        QCOMPARE(seen[0].data(), seen[1].data()); // created once, kept
        const QRect screen = mainWindow.screen()->availableGeometry();
        // modal and left hold what the second round saw; the window's left edge sits at the middle
        // of the main window's screen.
        QCOMPARE(left, screen.left() + screen.width() / 2);
        QVERIFY(seen[0]->width() >= 625 && seen[0]->height() >= 600);
    }

    // The kept window shown a second time, for another page, draws only the
    // second chart, as a new window would: the first one's axis labels once
    // stayed on top of it.
    void aSecondChartShowsOnlyItsOwnAxes()
    {
        QWidget mainWindow;
        PageGrid dated;
        buildSavings(dated);
        fillSavings(dated, 1, {"100", "2000", "40000"}, {"1/5/2024", "2/5/2024", "3/5/2024"});
        const QStringList amounts{"5", "7", "9", "11"};
        const QStringList months{"Jan", "Feb", "Mar", "Apr"};
        PageGrid weekly;
        buildSavings(weekly);
        fillSavings(weekly, 1, amounts, months);
        test::ScriptedMessages messages;
        QImage kept;
        // The dated page first, then the weekly page in the same kept window; only the picture of
        // the second round is kept.
        for (const PageGrid *grid : {&dated, &weekly}) {
            QTimer::singleShot(0, this, [&] {
                auto *window = qobject_cast<ChartWindow *>(QApplication::activeModalWidget());
                QVERIFY(window);
                // The same size as the fresh window below, so the two pictures compare pixel for
                // pixel.
                window->resize(760, 600);
                kept = settledImage(*window);
                window->close();
            });
            showSavingsChart(&mainWindow, *grid, messages);
        }
        // A window built fresh for the weekly page alone, with the same amounts and months.
        const auto fresh = charted(1, amounts, months);
        QVERIFY(fresh);
        fresh->window.resize(760, 600);
        // The kept window must draw just what a new window draws for the weekly page.
        QCOMPARE(kept, settledImage(fresh->window));
    }
};

// Creates the application the widgets need and runs every test slot in order.
QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
