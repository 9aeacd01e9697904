/*
 * Tests the per-cell rules that pages follow. These cover which editor a cell gets, which keys an
 * amount field refuses and the status message it gives, word wrap and drawn alignment, balloons
 * and hints, how the savings column shows money, and check-mark toggling. build lays out a fresh
 * page on a fixed date, optionally with the daily diary's menu turned on. Each test then asks one
 * rule function about a cell or a typed key and compares the answer with a data row. The tests
 * share no state except the test environment member.
 */
#include <pages/cellrules.h>
#include <pages/pagelayout.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

// Declaring EditorKind as a metatype lets it serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(EditorKind)

namespace {
// The date is fixed to 13 March 2024, so layouts do not depend on the day the tests run. The menu
// flag given here must match the one later passed to editorFor.
void build(PageGrid &grid, tplantype kind, bool menu = false)
{
    LayoutOptions options;
    options.today = QDate(2024, 3, 13);
    options.dailyDiaryMenu = menu;
    layOutFreshPage(grid, kind, options.today, options);
}
} // namespace

class TestCellRules : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // The diary's cell (4,1) takes rich text while the menu is off, but becomes a plain menu line
    // when it is on, and the rich area then starts at (4,16). A cell covered by the notes merge,
    // (1,31), gets no editor.
    void editorsByPageAndCell_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<EditorKind>("editor");
        QTest::newRow("diary notes") << int(dailydiary) << false << QPoint(0, 30) << EditorKind::Rich;
        QTest::newRow("diary, menu off") << int(dailydiary) << false << QPoint(4, 1) << EditorKind::Rich;
        QTest::newRow("diary, menu on") << int(dailydiary) << true << QPoint(4, 16) << EditorKind::Rich;
        QTest::newRow("menu line") << int(dailydiary) << true << QPoint(4, 1) << EditorKind::Plain;
        QTest::newRow("activity") << int(dailydiary) << false << QPoint(1, 5) << EditorKind::Plain;
        QTest::newRow("hour label") << int(dailydiary) << false << QPoint(0, 5) << EditorKind::None;
        QTest::newRow("check cell") << int(dailydiary) << false << QPoint(2, 5) << EditorKind::None;
        QTest::newRow("covered notes cell") << int(dailydiary) << false << QPoint(1, 31) << EditorKind::None;
        QTest::newRow("goal date") << int(personalgoals) << false << QPoint(0, 8) << EditorKind::Date;
        QTest::newRow("goal heading") << int(personalgoals) << false << QPoint(0, 7) << EditorKind::None;
        QTest::newRow("birth date") << int(familyprofile) << false << QPoint(1, 61) << EditorKind::Date;
        QTest::newRow("person's name") << int(familyprofile) << false << QPoint(1, 60) << EditorKind::Plain;
        QTest::newRow("party date") << int(entertainingplanner) << false << QPoint(1, 0) << EditorKind::Date;
        QTest::newRow("card expiry") << int(cardinfo) << false << QPoint(1, 7) << EditorKind::Date;
        QTest::newRow("last done") << int(maintenanceplan) << false << QPoint(2, 3) << EditorKind::Date;
        QTest::newRow("freezer date") << int(freezerlist) << false << QPoint(2, 3) << EditorKind::Plain;
        QTest::newRow("cash date") << int(cashbook) << false << QPoint(0, 4) << EditorKind::Date;
        QTest::newRow("cash income") << int(cashbook) << false << QPoint(3, 4) << EditorKind::Amount;
        QTest::newRow("cash balance") << int(cashbook) << false << QPoint(5, 4) << EditorKind::None;
        QTest::newRow("budget amount") << int(monthlybudget) << false << QPoint(4, 3) << EditorKind::Amount;
        QTest::newRow("budget total") << int(monthlybudget) << false << QPoint(4, 26) << EditorKind::None;
        QTest::newRow("year month") << int(yearlybudget) << false << QPoint(12, 40) << EditorKind::Amount;
        QTest::newRow("year item") << int(yearlybudget) << false << QPoint(0, 40) << EditorKind::Plain;
        QTest::newRow("year balance") << int(yearlybudget) << false << QPoint(1, 95) << EditorKind::Amount;
        QTest::newRow("life") << int(saveforreplacements) << false << QPoint(1, 4) << EditorKind::WholeNumber;
        QTest::newRow("replacement cost") << int(saveforreplacements) << false << QPoint(2, 4) << EditorKind::Amount;
        QTest::newRow("debt rate") << int(personalfinancialprofile) << false << QPoint(4, 3) << EditorKind::Amount;
        QTest::newRow("savings date") << int(savings) << false << QPoint(0, 3) << EditorKind::Date;
        QTest::newRow("savings") << int(savings) << false << QPoint(1, 3) << EditorKind::SignedAmount;
        QTest::newRow("comment") << int(savings) << false << QPoint(2, 3) << EditorKind::Plain;
    }
    // The rule itself, key by key: where a key may go and what the status line says when it may not.
    void numberRules_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("refusal");
        const int amount = int(EditorKind::Amount);
        const int signedAmount = int(EditorKind::SignedAmount);
        const int whole = int(EditorKind::WholeNumber);
        const QString refused = QStringLiteral("Amounts only: digits and one decimal point or comma");
        const QString refusedSigned = QStringLiteral("Amounts only: a minus in front, digits and one decimal point or comma");
        const QString twoDecimals = QStringLiteral("Amounts take 2 decimals at most");
        QTest::newRow("digit") << "en_US" << amount << "7" << "12" << 2 << "";
        QTest::newRow("point") << "en_US" << amount << "." << "12" << 2 << "";
        QTest::newRow("point before two digits") << "en_US" << amount << "." << "1234" << 2 << "";
        // With "1234" and the caret at 1, a point gives "1.234", which has three decimals and is
        // refused; at caret 2 it gives "12.34" and is allowed.
        QTest::newRow("point before three digits") << "en_US" << amount << "." << "1234" << 1 << twoDecimals;
        QTest::newRow("second point") << "en_US" << amount << "." << "1.2" << 3 << refused;
        QTest::newRow("comma after a point") << "en_US" << amount << "," << "1.2" << 3 << refused;
        QTest::newRow("point after a comma") << "de_DE" << amount << "." << "1,2" << 1 << refused;
        // The caret at 4 in "1.25" puts the 9 after the last decimal, giving a third one. At caret
        // 0 the 9 lands before the point, so the decimals stay at two.
        QTest::newRow("third decimal") << "en_US" << amount << "9" << "1.25" << 4 << twoDecimals;
        // In en_US the comma also counts as the separator, so the decimals after it are limited to
        // two as well.
        QTest::newRow("third decimal after a comma") << "en_US" << amount << "9" << "1,25" << 4 << twoDecimals;
        QTest::newRow("digit before the point") << "en_US" << amount << "9" << "1.25" << 0 << "";
        // Either separator in every locale: the amount reads the same everywhere.
        QTest::newRow("comma in en_US") << "en_US" << amount << "," << "12" << 2 << "";
        QTest::newRow("comma in en_GB") << "en_GB" << amount << "," << "12" << 2 << "";
        QTest::newRow("comma in de_DE") << "de_DE" << amount << "," << "12" << 2 << "";
        QTest::newRow("point in de_DE") << "de_DE" << amount << "." << "3" << 1 << "";
        QTest::newRow("comma in fr_FR") << "fr_FR" << amount << "," << "3" << 1 << "";
        QTest::newRow("point in fr_FR") << "fr_FR" << amount << "." << "3" << 1 << "";
        // For ja_JP an amount takes no separator at all and gets the whole-number message.
        QTest::newRow("comma in ja_JP, a currency without cents")
            << "ja_JP" << amount << "," << "3" << 1 << "Whole numbers only: digits";
        QTest::newRow("letter") << "en_US" << amount << "e" << "" << 0 << refused;
        QTest::newRow("non-ASCII digit") << "en_US" << amount << QString(QChar(0x0663)) << "" << 0 << refused;
        // Backspace ("\b") and a key with no text are never refused, so deleting and moving the
        // caret always work.
        QTest::newRow("backspace") << "en_US" << amount << "\b" << "12" << 2 << "";
        QTest::newRow("no text (arrow keys)") << "en_US" << amount << "" << "12" << 1 << "";
        QTest::newRow("minus where not allowed") << "en_US" << amount << "-" << "" << 0 << refused;
        // A minus is allowed in a SignedAmount only at caret 0, and nothing may go in front of it.
        QTest::newRow("minus at the start") << "en_US" << signedAmount << "-" << "12" << 0 << "";
        QTest::newRow("minus after the start") << "en_US" << signedAmount << "-" << "12" << 1 << refusedSigned;
        QTest::newRow("point before the minus") << "en_US" << signedAmount << "." << "-12" << 0 << refusedSigned;
        QTest::newRow("comma after the minus in de_DE") << "de_DE" << signedAmount << "," << "-12" << 3 << "";
        QTest::newRow("whole number point") << "en_US" << whole << "." << "12" << 2 << "Whole numbers only: digits";
        QTest::newRow("whole number digit") << "de_DE" << whole << "0" << "12" << 2 << "";
    }
    void numberRules()
    {
        QFETCH(QString, locale);
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, current);
        QFETCH(int, caret);
        QFETCH(QString, refusal);
        // The rule is built from the editor kind and the locale, then asked about a single key at
        // the caret.
        const NumberRule rule = NumberRule::forKind(EditorKind(kind), QLocale(locale));
        QCOMPARE(rule.refusal(typed, current, caret), refusal);
    }

    void editorsByPageAndCell()
    {
        QFETCH(int, kind);
        QFETCH(bool, menu);
        QFETCH(QPoint, cell);
        QFETCH(EditorKind, editor);
        PageGrid grid;
        build(grid, tplantype(kind), menu);
        // canEditCell must agree with editorFor: a cell counts as editable exactly when its editor
        // is not None.
        QCOMPARE(editorFor(grid, tplantype(kind), cell.x(), cell.y(), menu), editor);
        QCOMPARE(canEditCell(grid, cell.x(), cell.y()), editor != EditorKind::None);
    }

    void wordWrapAndAlignment_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("alignment");
        // Alignments are stored as ints made from Qt flags, so they can be compared with
        // drawnAlignment's result cast to int.
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int leftTop = Qt::AlignLeft | Qt::AlignTop;
        QTest::newRow("diary notes") << int(dailydiary) << QPoint(0, 30) << true << leftTop;
        QTest::newRow("plain cell") << int(dailydiary) << QPoint(1, 4) << false << left;
        QTest::newRow("check cell") << int(dailydiary) << QPoint(2, 4) << false << int(Qt::AlignCenter);
        QTest::newRow("heading") << int(cashbook) << QPoint(3, 0) << false << int(Qt::AlignCenter);
        QTest::newRow("schedule day") << int(weeklyschedule) << QPoint(3, 1) << true
                                      << int(Qt::AlignHCenter | Qt::AlignTop);
        QTest::newRow("schedule cell") << int(weeklyschedule) << QPoint(3, 20) << true << leftTop;
        QTest::newRow("replacement caption")
            << int(saveforreplacements) << QPoint(2, 0) << true << int(Qt::AlignCenter);
        QTest::newRow("replacement item") << int(saveforreplacements) << QPoint(0, 3) << false << left;
        QTest::newRow("computed") << int(saveforreplacements) << QPoint(4, 3) << false
                                  << int(Qt::AlignRight | Qt::AlignVCenter);
        QTest::newRow("after the schedule") << int(todolist) << QPoint(0, 1) << false << left;
    }
    void wordWrapAndAlignment()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, cell);
        QFETCH(bool, wrap);
        QFETCH(int, alignment);
        PageGrid grid;
        build(grid, weeklyschedule); // its whole-grid wrap must not outlive it
        build(grid, tplantype(kind));
        // The wrap result is passed on to drawnAlignment. In these rows most wrapped text cells
        // expect AlignTop, while cells that do not wrap expect vertical centring.
        const bool wrapped = cellWordWrap(grid, tplantype(kind), cell.x(), cell.y(), false);
        QCOMPARE(wrapped, wrap);
        QCOMPARE(int(drawnAlignment(grid.cell(cell.x(), cell.y()), wrapped)), alignment);
    }

    void balloonsAndHints()
    {
        // The weekly diary's balloon at (1,1) has a title and a text of a single space, while the
        // cashbook's balloon text breaks its line with \r.
        QCOMPARE(cellBalloon(weeklydiary, 1, 1).title, QStringLiteral("Tasks begun and finished"));
        QCOMPARE(cellBalloon(weeklydiary, 1, 1).text, QStringLiteral(" "));
        const Balloon cash = cellBalloon(cashbook, 1, 1);
        QCOMPARE(cash.title, QStringLiteral("Opening balance"));
        QCOMPARE(cash.text, QStringLiteral("Enter the carry-over or beginning\rbalance into the \"income\" column"));
        QVERIFY(cellBalloon(savings, 1, 0).text.startsWith(QLatin1String("This column is for your total savings")));
        // Cells that have no balloon give one for which isEmpty is true.
        QVERIFY(cellBalloon(savings, 1, 1).isEmpty());
        QVERIFY(cellBalloon(weeklydiary, 1, 2).isEmpty());

        // The savings cell (3,2) has a fixed hint whatever its text; a notes page hints with the
        // cell's own text unless that text starts like RTF, in which case the hint is empty.
        QCOMPARE(cellHint(savings, 3, 2, QString()), QStringLiteral("Display a graph showing your savings progress."));
        QCOMPARE(cellHint(notespage, 0, 3, QStringLiteral("{\\rtf1\\ansi x}")), QString());
        QCOMPARE(cellHint(notespage, 0, 3, QStringLiteral("a long note")), QStringLiteral("a long note"));
    }

    // The savings column shows its amounts as money with their cents (1350.50
    // once showed as $1,351), in the locale's own money, whichever separator
    // the amount was typed with.
    void savingsColumnShowsMoneyWithCents_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // A no-break space followed by the euro sign is the suffix that the de_DE and fr_FR rows
        // expect after the number.
        const QString euro = QString::fromUtf8("\u00a0\u20ac");
        QTest::newRow("amount") << "en_US" << QPoint(1, 3) << "1500" << "$1,500.00";
        QTest::newRow("cents") << "en_US" << QPoint(1, 3) << "1350.50" << "$1,350.50";
        QTest::newRow("cents after a comma") << "en_US" << QPoint(1, 3) << "1350,5" << "$1,350.50";
        QTest::newRow("de_DE cents") << "de_DE" << QPoint(1, 3) << "1350.50" << "1.350,50" + euro;
        QTest::newRow("de_DE cents after a comma") << "de_DE" << QPoint(1, 3) << "1350,50" << "1.350,50" + euro;
        // A negative savings amount is shown in brackets, in the locale's money format.
        QTest::newRow("fr_FR debt") << "fr_FR" << QPoint(1, 3) << "-20,05"
                                    << "(20,05" + euro + ")"; // the locale's negative money form
        QTest::newRow("debt") << "en_US" << QPoint(1, 3) << "-500"
                              << "($500.00)"; // the locale's negative money form
        // Text that is not wholly a number, or is empty, is shown unchanged.
        QTest::newRow("not a number") << "en_US" << QPoint(1, 3) << "n/a"
                                      << "n/a";
        QTest::newRow("number and words") << "en_US" << QPoint(1, 3) << "500 or so"
                                          << "500 or so";
        QTest::newRow("empty") << "en_US" << QPoint(1, 3) << ""
                               << "";
        // Only amounts in the savings column's rows are formatted; the heading at (1,0) and column
        // 2 show their text as typed.
        QTest::newRow("heading") << "en_US" << QPoint(1, 0) << "SAVINGS"
                                 << "SAVINGS";
        QTest::newRow("other column") << "en_US" << QPoint(2, 3) << "1500"
                                      << "1500";
    }
    void savingsColumnShowsMoneyWithCents()
    {
        QFETCH(QString, locale);
        QFETCH(QPoint, cell);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(displayText(savings, cell.x(), cell.y(), text, QLocale(locale)), shown);
        // The same cell and text on a cashbook page is always shown exactly as typed.
        QCOMPARE(displayText(cashbook, cell.x(), cell.y(), text, QLocale(locale)), text);
    }

    void checkMarksToggleAndSetTheModifiedFlag()
    {
        PageGrid grid;
        build(grid, todolist);
        // ToggleCheckMark returns true when it changes a cell: the first call sets checkMarkText()
        // in black and marks the grid modified, and the second clears the cell, which marks the
        // grid modified again.
        QVERIFY(ToggleCheckMark(grid, todolist, 1, 4));
        QCOMPARE(grid.text(1, 4), checkMarkText());
        QCOMPARE(grid.cell(1, 4).fontColour, QColor(0, 0, 0));
        QVERIFY(grid.isModified());
        grid.setModified(false);
        QVERIFY(ToggleCheckMark(grid, todolist, 1, 4));
        QCOMPARE(grid.text(1, 4), QString());
        QVERIFY(grid.isModified());

        grid.setModified(false);
        // The heading check mark and a text cell are left alone: the call returns false and the
        // modified flag stays false.
        QVERIFY(!ToggleCheckMark(grid, todolist, 1, 0)); // the heading "✓" stays
        QVERIFY(!ToggleCheckMark(grid, todolist, 0, 4)); // a text cell
        QCOMPARE(grid.text(1, 0), checkMarkText());
        QVERIFY(!grid.isModified());
    }

    // On the routine tasks page a tick replaces any other tick in the same row: ticking (4,3)
    // clears (2,3), while (3,5) in another row keeps its tick and the heading at (2,0) is
    // untouched.
    void routineTasksKeepOneFrequencyPerRow()
    {
        PageGrid grid;
        build(grid, classifyroutinetasks);
        ToggleCheckMark(grid, classifyroutinetasks, 2, 3);
        ToggleCheckMark(grid, classifyroutinetasks, 3, 5);
        ToggleCheckMark(grid, classifyroutinetasks, 4, 3);
        QCOMPARE(grid.text(2, 3), QString());
        QCOMPARE(grid.text(4, 3), checkMarkText());
        QCOMPARE(grid.text(3, 5), checkMarkText()); // other rows keep theirs
        QCOMPARE(grid.text(2, 0), QStringLiteral("1M"));
    }
};

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestCellRules)
#include "tst_cellrules.moc"
