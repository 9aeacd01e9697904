/*
 * Drives the Print command of PagePrinting end to end. The print helper answers the modal settings
 * dialog through a zero-delay timer. When previewOpened fires, it reads the preview's title,
 * geometry, page count and the page after Next, then closes the preview and returns what it saw as
 * a PrintRun. The tests check that every settings tab fits its bar at two font sizes, that tabs
 * and options for what a page lacks are hidden, that cancelling still previews without writing
 * settings, that confirmed settings return on the next Print, and that the title follows the page
 * now shown.
 */
#include <pages/pagelayout.h>
#include <print/pagerenderer.h>
#include <support/applicationfont.h>
#include <support/testenv.h>
#include <ui/print/pageprinting.h>
#include <ui/print/printpreviewdialog.h>
#include <ui/print/printsettingsdialog.h>

#include <QApplication>
#include <QCheckBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace dayloom;

namespace {

void build(PageGrid &grid, tplantype kind)
{
    LayoutOptions options;
    // A fixed today keeps the laid-out page the same from run to run.
    options.today = QDate(2024, 3, 13);
    layOutFreshPage(grid, kind, options.today, options);
}

PageRenderOptions optionsFor(tplantype kind, const QString &title)
{
    PageRenderOptions options;
    options.kind = kind;
    options.title = title;
    // A fixed print time, so any header text built from it does not depend on the clock.
    options.printed = QDateTime(QDate(2024, 3, 13), QTime(9, 30));
    return options;
}

// What one Print command showed.
struct PrintRun {
    bool settingsShown = false;
    // Tab labels in order, hidden tabs included, since the helper walks every index.
    QStringList settingsPages;
    QString title;
    // The frame's top-left corner paired with the widget's own size, not the frame's size.
    QRect previewGeometry;
    int pages = 0;
    // The current page after one click on Next, counted from 1.
    int pageAfterNext = 0;
};

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // Runs Print; the settings dialog is answered by `answer` (which may change it), the preview looked at
    // and closed.
    PrintRun print(PagePrinting &printing, QWidget &mainWindow, const PageGrid &grid, const PageRenderOptions &options,
                   const std::function<void(PrintSettingsDialog &)> &answer)
    {
        PrintRun run;
        // The results are read once print() returns, so the dialog and preview run modally; this
        // timer, queued beforehand, fires inside the settings dialog's modal loop, where
        // activeModalWidget finds the dialog.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<PrintSettingsDialog *>(QApplication::activeModalWidget());
            // If no settings dialog is modal when the timer fires, settingsShown stays false.
            if (!dialog)
                return;
            run.settingsShown = true;
            for (int i = 0; i < dialog->pages()->count(); ++i)
                run.settingsPages << dialog->pages()->tabText(i);
            // answer is expected to close the dialog with accept or reject so print() can move on
            // to the preview.
            answer(*dialog);
        });
        auto connection = connect(&printing, &PagePrinting::previewOpened, this, [&](PrintPreviewDialog *preview) {
            // Deferred again so the preview's own loop is running; with the preview as context,
            // the call is dropped if the preview is gone first.
            QTimer::singleShot(0, preview, [&run, preview] {
                run.title = preview->renderer().headerText(PrintPosition::TopCentre, 0);
                run.previewGeometry = QRect(preview->frameGeometry().topLeft(), preview->size());
                run.pages = preview->preview()->pageCount();
                // The buttons are found by object name, so renaming them in the preview dialog
                // breaks this helper.
                preview->findChild<QPushButton *>("next")->click();
                run.pageAfterNext = preview->currentPage();
                preview->findChild<QPushButton *>("close")->click();
            });
        });
        printing.print(&mainWindow, grid, options);
        // Disconnected so a later print on the same PagePrinting does not reach this run, a local
        // about to go out of scope.
        disconnect(connection);
        return run;
    }

private slots:
    // Every tab of the settings shows at once, at the default font and at a large one.
    void theSettingsShowEveryTab_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("default") << 0;
        QTest::newRow("large") << 16;
    }
    void theSettingsShowEveryTab()
    {
        QFETCH(int, pointSize);
        // A point size of 0 is the default row; 16 enlarges the application font while the dialog
        // lays out its tabs.
        test::ApplicationFontScope font(pointSize);
        PrintSettingsDialog dialog(PrintSettings{}, QStringLiteral("Daily Diary"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTabBar *tabs = dialog.pages()->tabBar();
        // The last tab's rectangle is taken while the test font is still applied, before
        // restore().
        const QRect last = tabs->tabRect(tabs->count() - 1);
        font.restore();
        // The last tab must end inside the bar's width, so that every tab fits without scrolling.
        QVERIFY2(last.right() <= tabs->width(), qPrintable(QStringLiteral("%1 > %2").arg(last.right()).arg(tabs->width())));
    }

    // A setting about something the page lacks is not offered; a tab left with none is hidden, not shown empty,
    // and comes back for a page that has what it is about.
    void settingsForWhatThePageLacksAreHidden_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("repeatOffered");
        QTest::addColumn<bool>("titleTab");
        // Each row pairs a page kind with a title: an empty title hides the Title tab, and of
        // these kinds only the yearly budget has a heading row to repeat.
        QTest::newRow("no title") << int(cashbook) << QString() << false << false;
        QTest::newRow("heading row") << int(yearlybudget) << QStringLiteral("Yearly Budget") << true << true;
        QTest::newRow("no heading row") << int(dailydiary) << QStringLiteral("Daily Diary - 13 March") << false
                                        << true;
        QTest::newRow("neither") << int(yearlybudget) << QString() << true << false;
    }
    void settingsForWhatThePageLacksAreHidden()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(bool, repeatOffered);
        QFETCH(bool, titleTab);
        QWidget mainWindow;
        PageGrid grid;
        build(grid, tplantype(kind));
        PagePrinting printing;
        QStringList shown;
        bool repeat = false;
        const PrintRun run =
            print(printing, mainWindow, grid, optionsFor(tplantype(kind), title), [&](PrintSettingsDialog &d) {
                for (int tab = 0; tab < d.pages()->count(); ++tab) {
                    // Only tabs left visible are collected here, unlike settingsPages, which holds
                    // them all.
                    if (d.pages()->isTabVisible(tab))
                        shown << d.pages()->tabText(tab);
                }
                QTabWidget *pages = d.pages();
                // General is made current because isVisible is false for any widget on a tab not
                // shown, which would hide whether the option is offered.
                pages->setCurrentIndex(1); // General
                repeat = d.findChild<QCheckBox *>("repeatfixedrows")->isVisible();
                // Rejecting still leads to the preview, which the helper then closes.
                d.reject();
            });
        QVERIFY(run.settingsShown);
        QStringList expected{"Borders", "General", "Fonts", "Date and time", "Title", "Pages",
                             "Margins", "Spacing", "Orientation"};
        if (!titleTab)
            expected.removeOne(QStringLiteral("Title"));
        QCOMPARE(shown, expected);
        QCOMPARE(repeat, repeatOffered);
    }

    void cancellingTheSettingsStillOpensThePreview()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(100, 120, 800, 600);
        PageGrid grid;
        build(grid, cashbook);
        PagePrinting printing;
        const PrintRun run = print(printing, mainWindow, grid, optionsFor(cashbook, "Cash Book"),
                                   [](PrintSettingsDialog &d) { d.reject(); });
        QVERIFY(run.settingsShown);
        QCOMPARE(run.settingsPages, QStringList({"Borders", "General", "Fonts", "Date and time", "Title", "Pages",
                                                 "Margins", "Spacing", "Orientation"}));
        QCOMPARE(run.title, QStringLiteral("Cash Book"));
        // With the main window at 800 by 600, the preview is expected at 400 by 600, placed 50
        // pixels right of and below the window's frame corner.
        QCOMPARE(run.previewGeometry.size(), QSize(400, 600));
        QCOMPARE(run.previewGeometry.topLeft(), mainWindow.frameGeometry().topLeft() + QPoint(50, 50));
        QVERIFY(!QFile::exists(printing.settingsPath())); // nothing confirmed, nothing written
    }

    void confirmedSettingsAreKeptForTheNextPrint()
    {
        QWidget mainWindow;
        PageGrid grid;
        build(grid, yearlybudget);
        PagePrinting printing;
        const PrintRun first =
            print(printing, mainWindow, grid, optionsFor(yearlybudget, "Yearly Budget"), [](PrintSettingsDialog &d) {
                // Landscape makes the yearly budget span more than one page, so Next can move on
                // to page 2.
                d.findChild<QRadioButton *>("landscape")->setChecked(true);
                d.accept();
            });
        QVERIFY(first.pages > 1);
        QCOMPARE(first.pageAfterNext, 2);
        // Accepting writes the settings file, which is read back here directly.
        QCOMPARE(readPrintSettings(printing.settingsPath()).orientation, PrintOrientation::Landscape);

        bool landscapeShown = false;
        print(printing, mainWindow, grid, optionsFor(yearlybudget, "Yearly Budget"), [&](PrintSettingsDialog &d) {
            // The second dialog should open with the stored landscape choice.
            landscapeShown = d.findChild<QRadioButton *>("landscape")->isChecked();
            d.reject();
        });
        QVERIFY(landscapeShown);
    }

    void printedTitleIsThePageOnShow()
    {
        QWidget mainWindow;
        PageGrid grid;
        PagePrinting printing;
        // One PagePrinting and one grid, rebuilt in place, serve both prints, so the second title
        // must come from the new options and not from the first run.
        build(grid, cashbook);
        print(printing, mainWindow, grid, optionsFor(cashbook, "Cash Book"),
              [](PrintSettingsDialog &d) { d.reject(); });
        build(grid, savings);
        const PrintRun run = print(printing, mainWindow, grid, optionsFor(savings, "Savings"),
                                   [](PrintSettingsDialog &d) { d.reject(); });
        QCOMPARE(run.title, QStringLiteral("Savings"));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
