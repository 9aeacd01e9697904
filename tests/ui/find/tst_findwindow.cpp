/*
 * Drives FindWindow through FakeHost, which stands in for the main window: it serves the plan
 * folder, answers checksave and loadplan from fields a test sets, and records every call as one
 * text line. initTestCase writes three plan files built by planFile. init gives each test a fresh
 * window, and cleanup closes it and waits for the window to be deleted. A test types into the
 * edtString combo, clicks startbutton, waits until isSearching turns false, then reads the sg
 * table, status bar and labels by object name. Tests that add files remove them again through
 * scope guards or before their final checks, so later tests still see the same three files.
 */
#include <planner/messages.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <planner/windowplacement.h>
#include <ui/find/findwindow.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

using namespace dayloom;

namespace {

// The main window as the Find window sees it; records what it was asked.
class FakeHost final : public FindWindowHost {
public:
    // Returned as planFolder(); richTextIsFoundAndHugeFilesAreCounted points it at another folder
    // for one test and restores it.
    QString folder;
    // Returned by checksave; mrNo by default, while clickingAHitOpensIt sets mrCancel or mrYes to
    // follow the other branches.
    int checksaveAnswer = mrNo;
    // Returned by loadplan; with false the expected calls end at the loadplan line, with no status
    // or hit after it.
    bool loadResult = true;
    // Each host call appends one line in call order, so a test compares the whole sequence at
    // once; init clears it.
    QStringList calls;
    test::ScriptedMessages scripted;

    QString planFolder() const override { return folder; }
    int checksave() override
    {
        calls << QStringLiteral("checksave");
        return checksaveAnswer;
    }
    bool loadplan(const QString &fileName, const QDate &date) override
    {
        // The date is written in ISO form so the expected lines can be spelled out as plain text.
        calls << QStringLiteral("loadplan %1 %2").arg(fileName, date.toString(Qt::ISODate));
        return loadResult;
    }
    void sbstatus(const QString &message) override { calls << QStringLiteral("status ") + message; }
    void showHelpTopic(const QString &topic) override { calls << QStringLiteral("help ") + topic; }
    Messages &messages() override { return scripted; }
    void resolveConflict(const QString &copy) override { calls << QStringLiteral("resolve ") + copy; }
    // Records only the search text, the current index and the file count; the bool is not
    // recorded.
    void showFirstHit(const QString &text, bool, const QStringList &files, int current) override
    {
        calls << QStringLiteral("hit %1 %2 of %3").arg(text).arg(current).arg(files.size());
    }
};

QByteArray planFile(const QByteArray &kind, const QByteArray &cells)
{
    // Puts the page kind into fixed header lines, then the given cell lines, then a NUL and CR LF;
    // the explicit length 3 is needed because a C string would end at the NUL.
    return "DL\r\n\r\n" + kind + "\r\n1.33\r\n\r\n\r\n5\r\n37\r\n" + cells + QByteArray("\0\r\n", 3);
}

} // namespace

class TestFindWindow : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    FakeHost m_host;
    // QPointer turns null once the window is deleted, which cleanup and helpAndClosing wait for.
    QPointer<FindWindow> m_window;

    // Finds a child by object name; callers dereference the result without a null check.
    template <typename T> T *child(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    QString status() { return child<QStatusBar>("sb")->currentMessage(); }
    QString countText() { return child<QLabel>("filesfoundlabel")->text(); }

    // Sets the combo's edit text and clicks Start; the search runs on after the click, so callers
    // follow with waitForEnd.
    void searchFor(const QString &text)
    {
        auto *box = child<QComboBox>("edtString");
        box->setEditText(text);
        QTest::mouseClick(child<QPushButton>("startbutton"), Qt::LeftButton);
    }
    // QTRY_VERIFY processes events and polls until the search stops, failing the test at its
    // timeout.
    void waitForEnd() { QTRY_VERIFY(!m_window->isSearching()); }

    QStringList names()
    {
        QStringList result;
        auto *grid = child<QTableWidget>("sg");
        for (int row = 0; row < grid->rowCount(); ++row)
            result << (grid->item(row, 0) ? grid->item(row, 0)->text() : QString());
        return result;
    }

private slots:
    void initTestCase()
    {
        m_host.folder = m_env.planFolder();
        const QString plans = m_host.folder;
        // The word sits inside markup, so "<b>" finds only this file, and "DENTIST" finds it,
        // ignoring case, together with budget.txt.
        QVERIFY(test::writeFile(plans + QStringLiteral("/daily/dailydiary 2024-03-13.txt"),
                                planFile("dailydiary", "Call the <b>dentist</b>\r\n")));
        QVERIFY(test::writeFile(plans + QStringLiteral("/budget.txt"), planFile("monthlybudget", "Dentist 40\r\n")));
        // Cards.txt holds neither search word, so it is listed only when the search text is empty.
        QVERIFY(test::writeFile(plans + QStringLiteral("/Cards.txt"), planFile("cardinfo", "Visa\r\n")));
    }

    void init()
    {
        m_host.calls.clear();
        // A new window per test keeps one test's searches and column widths out of the next.
        m_window = new FindWindow(m_host);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        if (m_window)
            m_window->close();
        // The pointer only clears if the window deletes itself after close; otherwise the test
        // fails here.
        QTRY_VERIFY(m_window.isNull());
    }

    void searchListsHitsWithCounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("count");
        // Names sort ignoring case: "budget.txt" before "dailydiary ...", and in the last row
        // "Cards.txt" falls between them.
        QTest::newRow("two hits, name order ignoring case")
            << "DENTIST" << QStringList{"budget.txt", "dailydiary 2024-03-13.txt"} << "2 matching files found";
        QTest::newRow("one hit") << "<b>" << QStringList{"dailydiary 2024-03-13.txt"} << "1 matching file found";
        // With no hits the grid keeps one empty row, so names() returns one empty string.
        QTest::newRow("none leaves the empty row") << "nowhere" << QStringList{QString()} << "0 matching files found";
        QTest::newRow("empty text lists all")
            << "" << QStringList{"budget.txt", "Cards.txt", "dailydiary 2024-03-13.txt"} << "3 matching files found";
    }
    void searchListsHitsWithCounts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(QString, count);
        searchFor(text);
        // Checked before waitForEnd: while the search runs the button reads Stop, and afterwards
        // Start again.
        QCOMPARE(child<QPushButton>("startbutton")->text(), QStringLiteral("&Stop"));
        waitForEnd();
        QCOMPARE(status(), QStringLiteral("- Search completed -"));
        QCOMPARE(child<QPushButton>("startbutton")->text(), QStringLiteral("&Start"));
        QCOMPARE(this->names(), names);
        QCOMPARE(countText(), count);
        // lblCurrent must be empty once the search has ended.
        QCOMPARE(child<QLabel>("lblCurrent")->text(), QString());
    }

    void gridColumnsAndSizeOrder()
    {
        // Before any hit, the name column spans the grid as shown.
        auto *grid = child<QTableWidget>("sg");
        // Before any search, column 0 alone fills the viewport.
        QCOMPARE(grid->columnWidth(0), grid->viewport()->width());
        searchFor(QString());
        waitForEnd();
        QStringList headings;
        for (int column = 0; column < 4; ++column)
            headings << grid->horizontalHeaderItem(column)->text();
        QCOMPARE(headings, QStringList({"Name", "In Folder", "Size", "Modified"}));
        // The folder column ends with a slash; row 0 is budget.txt, which lies directly in the
        // plan folder.
        QCOMPARE(grid->item(0, 1)->text(), m_host.folder + QLatin1Char('/'));
        // The Modified column shows date, time with seconds, and AM or PM.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d{1,2}:\\d\\d:\\d\\d [AP]M$"))
                    .match(grid->item(0, 3)->text())
                    .hasMatch());
        // Sizes sort as numbers, not as texts.
        grid->sortItems(2, Qt::AscendingOrder);
        QList<qint64> sizes;
        for (int row = 0; row < grid->rowCount(); ++row)
            sizes << grid->item(row, 2)->text().toLongLong();
        QVERIFY(std::is_sorted(sizes.cbegin(), sizes.cend()));
        // The columns fill the list, no more.
        int total = 0;
        for (int column = 0; column < 4; ++column)
            total += grid->columnWidth(column);
        // The four shown columns sum to the viewport width; column 4 is hidden after an empty
        // search, as theFoundColumnShowsWhereTheTextStands checks.
        QCOMPARE(total, grid->viewport()->width());
    }

    // A name is shown whole while the list has room for it: the folder gives way. Only a name
    // longer than the list is cut, in the middle, so its start and its date still show.
    void longNamesShowWholeWhileTheyFit_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("whole");
        // At 1200 px the long name is expected to fit whole; at 400 px it must be cut.
        QTest::newRow("room enough") << 1200 << true;
        QTest::newRow("a narrow window") << 400 << false;
    }
    void longNamesShowWholeWhileTheyFit()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, whole);
        const QString name = QStringLiteral("dailydiary 2024-03-13 [-Orthodontist appointment].txt");
        const QString file = m_host.folder + QStringLiteral("/daily/") + name;
        QVERIFY(test::writeFile(file, planFile("dailydiary", "Braces checked\r\n")));
        // The guard deletes the extra file even when a check fails, so later tests still see three
        // files.
        const auto remove = qScopeGuard([&] { QFile::remove(file); });
        m_window->resize(windowWidth, 420);
        searchFor(QStringLiteral("braces"));
        waitForEnd();
        auto *grid = child<QTableWidget>("sg");
        QTRY_COMPARE(grid->item(0, 0)->text(), name);
        QCoreApplication::processEvents(); // the columns follow the list's width once it has settled
        const QRect cell = grid->visualItemRect(grid->item(0, 0));
        const QFontMetrics metrics(grid->font());
        // The text room the item delegate leaves inside a cell.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        // For a 300 px cell and a margin of 3, the name counts as whole if it advances at most 294
        // px.
        const int room = cell.width() - 2 * margin;
        QCOMPARE(metrics.horizontalAdvance(name) <= room, whole);
        QCOMPARE(grid->textElideMode(), Qt::ElideMiddle);
        // The name takes its own width, no more: the folder gets the rest.
        if (whole) {
            // Upper bound on column 0: the name plus margins and a small slack, so the name column
            // takes no spare room from the folder.
            QVERIFY(grid->columnWidth(0) < metrics.horizontalAdvance(name) + 4 * margin + 8);
            // The folder column being wider than a short path like "/tmp" shows that it received
            // the spare width.
            QVERIFY(grid->columnWidth(1) > metrics.horizontalAdvance(QStringLiteral("/tmp")));
        }
        QVERIFY(grid->columnWidth(2) >= metrics.horizontalAdvance(grid->item(0, 2)->text()));
        QVERIFY(grid->columnWidth(3) >= metrics.horizontalAdvance(grid->item(0, 3)->text()));
    }

    // Beside each file, the line around the first hit as the page shows it,
    // and how many hits the page holds; an empty search has nothing to show.
    void theFoundColumnShowsWhereTheTextStands()
    {
        auto *grid = child<QTableWidget>("sg");
        m_window->resize(900, 420);
        searchFor(QStringLiteral("dentist"));
        waitForEnd();
        QVERIFY(!grid->isColumnHidden(4));
        QCOMPARE(grid->horizontalHeaderItem(4)->text(), QStringLiteral("Found"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("dailydiary 2024-03-13.txt"));
        const QTableWidgetItem *found = grid->item(1, 4);
        QVERIFY(found);
        QCOMPARE(found->text(), QStringLiteral("Call the dentist"));
        // UserRole + 1 holds 9, the zero-based offset of "dentist" in the shown line "Call the
        // dentist", whose markup is removed. UserRole + 3 holds 1, the page's hit count.
        QCOMPARE(found->data(Qt::UserRole + 1).toLongLong(), 9);
        QCOMPARE(found->data(Qt::UserRole + 3).toInt(), 1);
        // At 900 px wide the Found column gets more than a third of the viewport.
        QVERIFY(grid->columnWidth(4) > grid->viewport()->width() / 3);

        searchFor(QString());
        waitForEnd();
        // An empty search has no found text, so column 4 is hidden again.
        QVERIFY(grid->isColumnHidden(4));
    }

    // "Ignore accents" lets "cafe" find "Café"; without it accented letters match exactly.
    void ignoreAccentsFindsBaseLetters()
    {
        const QString file = m_host.folder + QStringLiteral("/menu.txt");
        QVERIFY(test::writeFile(file, planFile("todolist", "Caf\xe9 cr\xe8me\r\n")));
        searchFor(QStringLiteral("cafe creme"));
        waitForEnd();
        // Without the box checked, the unaccented text finds nothing: only the empty row is left.
        QCOMPARE(names(), QStringList{QString()});
        auto *box = child<QCheckBox>("ignoreaccentscb");
        QVERIFY(box && !box->isChecked());
        box->setChecked(true);
        searchFor(QStringLiteral("cafe creme"));
        waitForEnd();
        // The file is removed before the remaining checks, which return early on failure, so it
        // never stays behind for later tests.
        QFile::remove(file);
        QCOMPARE(names(), QStringList{QStringLiteral("menu.txt")});
        QCOMPARE(child<QTableWidget>("sg")->item(0, 4)->text(), QStringLiteral("Café crème"));
    }

    // A rich diary cell is found by the text it shows, and shows that text.
    // A file too large to be a plan file is not read; the closing status counts it.
    void richTextIsFoundAndHugeFilesAreCounted()
    {
        const QString folder = m_env.home() + QStringLiteral("/large plans");
        const QString kept = m_host.folder;
        // A separate folder keeps the huge file and the rich diary away from the other tests; the
        // guard restores the folder and deletes the new one.
        m_host.folder = folder;
        const auto restore = qScopeGuard([&] {
            m_host.folder = kept;
            QDir(folder).removeRecursively();
        });
        QByteArray cells;
        // Thirty blank cell lines come before the rich cell, so the hit is not in the page's first
        // cells.
        for (int row = 0; row < 30; ++row)
            cells += "\r\n";
        QVERIFY(test::writeFile(folder + QStringLiteral("/daily/dailydiary 2024-03-13.txt"),
                                planFile("dailydiary", cells + "{\\rtf1\\ansi Lunch with Zo\\'eb\\par}\r\n")));
        QFile huge(folder + QStringLiteral("/huge.txt"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The file is set to 2 << 30 bytes, which is 2147483648 bytes, without writing them.
        QVERIFY(huge.resize(qint64(2) << 30));
        // The text is written nine bytes from the end, where only a read of the whole file would
        // reach it; the expected status shows the file is skipped as over 64 MB instead.
        QVERIFY(huge.seek((qint64(2) << 30) - 9));
        QVERIFY(huge.write("Zo\xc3\xab\r\n") > 0);
        huge.close();
        searchFor(QStringLiteral("Zo\u00eb"));
        waitForEnd();
        // The closing status appends the count of skipped files.
        QCOMPARE(status(), QStringLiteral("- Search completed - 1 file over 64 MB skipped"));
        QCOMPARE(names(), QStringList{QStringLiteral("dailydiary 2024-03-13.txt")});
        QCOMPARE(child<QTableWidget>("sg")->item(0, 4)->text(), QStringLiteral("Lunch with Zo\u00eb"));
    }

    void returnStartsAndStopEndsAsCancelled()
    {
        auto *box = child<QComboBox>("edtString");
        box->setEditText(QStringLiteral("dentist"));
        // Return in the combo's line edit starts a search just as Start does.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QVERIFY(m_window->isSearching());
        // Clicking the same button while the search runs stops it.
        QTest::mouseClick(child<QPushButton>("startbutton"), Qt::LeftButton);
        waitForEnd();
        QCOMPARE(status(), QStringLiteral("- Search cancelled -"));
    }

    void historyKeepsEightNewestFirst()
    {
        auto *box = child<QComboBox>("edtString");
        for (const char *text :
             {"one", "two", "  ", "three", "four", "five", "six", "seven", "eight", "nine", "NINE"}) {
            searchFor(text);
            waitForEnd();
        }
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, QStringList({"nine", "eight", "seven", "six", "five", "four", "three", "two"}));
    }

    void clickingAHitOpensIt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("calls");
        const QString path = m_env.planFolder() + QStringLiteral("/daily/dailydiary 2024-03-13.txt");
        // With mrNo nothing is saved and the load goes ahead; the host then gets the loaded status
        // and showFirstHit for "<b>" at index 0 of 1 file.
        QTest::newRow("saved or not") << int(mrNo) << true
                                      << QStringList{"checksave", "loadplan " + path + " 2024-03-13",
                                                     "status The file has been successfully loaded", "hit <b> 0 of 1"};
        // mrCancel stops after checksave, so nothing is loaded.
        QTest::newRow("cancelled prompt") << int(mrCancel) << true << QStringList{"checksave"};
        // A failed load ends the calls at loadplan, with no status and no hit.
        QTest::newRow("failed load") << int(mrYes) << false
                                     << QStringList{"checksave", "loadplan " + path + " 2024-03-13"};
    }
    void clickingAHitOpensIt()
    {
        QFETCH(int, answer);
        QFETCH(bool, loaded);
        QFETCH(QStringList, calls);
        searchFor(QStringLiteral("<b>"));
        waitForEnd();
        m_host.checksaveAnswer = answer;
        m_host.loadResult = loaded;
        auto *grid = child<QTableWidget>("sg");
        // The click lands on the folder column, so clicking any cell of the row opens it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
        QCOMPARE(m_host.calls, calls);
        QVERIFY(m_window->isVisible()); // the window stays open
    }

    // A hit in a conflict copy opens the page it belongs to and offers to merge
    // the two; a copy whose page is gone opens as a page of its own.
    void clickingAConflictCopyOpensItsPageToMerge()
    {
        const QString daily = m_host.folder + QStringLiteral("/daily/");
        const QString page = daily + QStringLiteral("dailydiary 2024-03-13.txt");
        // This copy's page exists, so clicking the copy loads the page and passes the copy to
        // resolveConflict.
        const QString copy = daily + QStringLiteral("dailydiary 2024-03-13.sync-conflict-20240313-181500-ABCDEFG.txt");
        // This copy's page has no file, so the copy itself is loaded.
        const QString alone = daily + QStringLiteral("dailydiary 2024-03-20.sync-conflict-20240320-181500-ABCDEFG.txt");
        QVERIFY(test::writeFile(copy, planFile("dailydiary", "Call the plumber\r\n")));
        QVERIFY(test::writeFile(alone, planFile("dailydiary", "Pay the plumber\r\n")));
        const auto removeCopies = qScopeGuard([&] {
            QFile::remove(copy);
            QFile::remove(alone);
        });
        m_host.checksaveAnswer = mrNo;
        m_host.loadResult = true;
        searchFor(QStringLiteral("plumber"));
        waitForEnd();
        auto *grid = child<QTableWidget>("sg");
        // Only the two copies mention the plumber, so there are two rows.
        QCOMPARE(grid->rowCount(), 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
        QCOMPARE(m_host.calls, (QStringList{"checksave", "loadplan " + page + " 2024-03-13",
                                            "status The file has been successfully loaded", "resolve " + copy}));
        m_host.calls.clear();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
        // Only the first three calls are compared; what follows for the lone copy is not checked.
        QCOMPARE(m_host.calls.mid(0, 3), (QStringList{"checksave", "loadplan " + alone + " 2024-03-20",
                                                      "status The file has been successfully loaded"}));
    }

    // F6 goes between the search fields and the results; Tab leaves the results instead of walking their cells.
    void f6MovesBetweenTheFieldsAndTheResults()
    {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *box = child<QComboBox>("edtString");
        auto *grid = child<QTableWidget>("sg");
        box->setFocus();
        // Focus may sit in the combo's inner line edit, so focus in any descendant counts as focus
        // in the widget.
        const auto focusedIn = [](QWidget *widget) {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == widget || widget->isAncestorOf(focus));
        };
        QTRY_VERIFY(focusedIn(box));
        // F6 goes from the fields to the results and back; with two groups, Shift+F6 then also
        // lands on the results.
        for (QWidget *next : {static_cast<QWidget *>(grid), static_cast<QWidget *>(box)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
            QVERIFY(focusedIn(next));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(focusedIn(grid));
        // From the accents box too: it belongs to the search fields.
        child<QCheckBox>("ignoreaccentscb")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(focusedIn(grid));
        // Tab leaves the grid rather than moving from cell to cell.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!focusedIn(grid));
    }

    void theResultsTakeTheKeysAfterASearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("hits") << "DENTIST" << true;
        QTest::newRow("none") << "nowhere" << false;
    }
    // After a search the first result is current and has the focus, so Enter opens it; without one the
    // text stays ready for another try.
    void theResultsTakeTheKeysAfterASearch()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *box = child<QComboBox>("edtString");
        auto *grid = child<QTableWidget>("sg");
        box->setFocus();
        box->setEditText(text);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        waitForEnd();
        if (!found) {
            // With no hit, focus stays in the combo or its line edit, ready for another try.
            QVERIFY(QApplication::focusWidget() == box || box->isAncestorOf(QApplication::focusWidget()));
            return;
        }
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(grid->currentRow(), 0);
        QVERIFY(grid->selectionModel()->isRowSelected(0));
        m_host.checksaveAnswer = mrNo;
        m_host.loadResult = true;
        // Down moves to row 1, the diary page after budget.txt, and Return opens that row.
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
        const QString opened = m_host.folder + QStringLiteral("/daily/dailydiary 2024-03-13.txt");
        QCOMPARE(m_host.calls.mid(0, 2), (QStringList{"checksave", "loadplan " + opened + " 2024-03-13"}));
        // Enter opened the row and started no new search.
        QVERIFY(!m_window->isSearching());
    }

    void helpAndClosing()
    {
        QTest::mouseClick(child<QPushButton>("helpbutton"), Qt::LeftButton);
        // The help button and F1 each ask the host for the same topic.
        QTest::keyClick(m_window, Qt::Key_F1);
        QCOMPARE(m_host.calls, QStringList({"help Search", "help Search"}));
        // Closing while a search runs stops it first.
        searchFor(QString());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(m_window.isNull());
    }

    // The window opens beside the main window, not over the page a result opens; closed, it
    // remembers its place, which the next one takes while that place is on a screen.
    void theWindowOpensBesideTheMainWindowOrWhereItWasLeft()
    {
        // The settings file is deleted first, so the first window finds no saved place.
        const QString store = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                              QStringLiteral("/Brindlecraft/Dayloom.conf");
        QFile::remove(store);
        QWidget mainWindow;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The main window takes the left third of the screen, leaving room beside it.
        mainWindow.setGeometry(screen.left(), screen.top() + 40, screen.width() / 3, screen.height() / 2);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        const auto open = [&] {
            auto *window = new FindWindow(m_host, &mainWindow);
            window->show();
            return window;
        };
        QPointer<FindWindow> beside = open();
        QVERIFY(QTest::qWaitForWindowExposed(beside));
        // With no saved place, the window opens beside the main window without overlap and with
        // its corner on the screen.
        QVERIFY(!beside->frameGeometry().intersects(mainWindow.frameGeometry()));
        QVERIFY(screen.contains(beside->frameGeometry().topLeft()));

        const QRect moved(screen.left() + 60, screen.top() + 80, 640, 360);
        beside->resize(moved.size());
        beside->move(moved.topLeft());
        // Polled, since the move takes effect only once the window system's events have been
        // processed.
        QTRY_COMPARE(beside->pos(), moved.topLeft());
        beside->close();
        QTRY_VERIFY(beside.isNull());
        QPointer<FindWindow> again = open();
        QVERIFY(QTest::qWaitForWindowExposed(again));
        // The next window takes the saved position and size exactly.
        QCOMPARE(QRect(again->pos(), again->size()), moved);
        again->close();
        QTRY_VERIFY(again.isNull());

        // A place on a screen no longer there is not taken.
        QVERIFY(writeWindowPlace(FindWindow::placeGroup(), QRect(screen.right() + 3000, 100, 640, 360)));
        QPointer<FindWindow> back = open();
        QVERIFY(QTest::qWaitForWindowExposed(back));
        QVERIFY(screen.contains(back->frameGeometry().topLeft()));
        QVERIFY(!back->frameGeometry().intersects(mainWindow.frameGeometry()));
        back->close();
        QTRY_VERIFY(back.isNull());
        QFile::remove(store);
    }
};

QTEST_MAIN(TestFindWindow)
#include "tst_findwindow.moc"
