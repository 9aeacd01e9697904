/*
 * Tests how money texts are read and written and how finance pages recalculate their totals. The
 * money tests pass values through formatMoney and back through readCellNumber, and data rows fix
 * how typed and foreign cell texts read as numbers or fail to read. The page tests build a fresh
 * page with newPage, type amounts with setText(column, row, text), call Recalculate with a locale,
 * and compare the written totals. Every grid is created with the test object as parent, and a
 * TestEnvironment member lives as long as the test object.
 */
#include <pages/finance.h>
#include <pages/money.h>
#include <pages/pagelayout.h>
#include <support/testenv.h>

#include <QtTest>

using namespace dayloom;

namespace {
// A fixed US English locale, so expected texts such as "$1,000.00" and "($15.00)" do not depend on
// the locale of the machine running the tests.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// Builds a new grid laid out as a fresh page of the given kind, with today pinned to one fixed day
// so the layout never depends on the clock.
PageGrid *newPage(tplantype kind, QObject *parent)
{
    auto *grid = new PageGrid(parent);
    LayoutOptions options;
    options.today = QDate(2024, 5, 1);
    // The same day is passed both as its own argument and inside the options.
    layOutFreshPage(*grid, kind, options.today, options);
    return grid;
}

// Collects the texts of one column from firstRow to lastRow, both included; for example (grid, 5,
// 1, 7) gives seven texts. If firstRow is greater than lastRow the list is empty.
QStringList column(const PageGrid &grid, int column, int firstRow, int lastRow)
{
    QStringList texts;
    for (int row = firstRow; row <= lastRow; ++row) {
        texts << grid.text(column, row);
    }
    return texts;
}
} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name.
class TestFinance : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Four locales times six values give 24 rows, each named by the locale name and the value.
    void moneyTextsReadBackInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        const QList<QLocale> locales{kUs, QLocale(QLocale::English, QLocale::UnitedKingdom),
                                     QLocale(QLocale::German, QLocale::Germany),
                                     QLocale(QLocale::French, QLocale::France)};
        for (const QLocale &locale : locales) {
            for (double value : {0.0, 7.0, 1234.5, -1234.5, 1234567.89, -0.25}) {
                QTest::addRow("%s %g", qPrintable(locale.name()), value) << locale << value;
            }
        }
    }
    // The comparison on the last line is exact, so the text from formatMoney must keep every
    // decimal of the value, as in 1234567.89 or -0.25.
    void moneyTextsReadBackInEveryLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        const QString text = formatMoney(value, locale);
        // Checks that the text is a money text and not a bare number, because it must carry the
        // locale's currency symbol.
        QVERIFY2(text.contains(locale.currencySymbol()), qPrintable(text));
        const auto read = readCellNumber(text, locale);
        QVERIFY2(read.has_value(), qPrintable(text));
        QCOMPARE(*read, value);
    }

    // Runs over every locale Qt knows. Failures are gathered rather than stopping at the first
    // one, so the single comparison against an empty string reports every failing locale and text
    // at once.
    void everyLocaleReadsBackItsOwnMoney()
    {
        QStringList failures;
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            // Only whole values are used here, so a locale's rounding of decimals cannot cause a
            // failure.
            for (double value : {1234567.0, -1234.0, 0.0}) {
                const QString text = formatMoney(value, locale);
                const auto read = readCellNumber(text, locale);
                if (!read || *read != value) {
                    failures << locale.name() + u' ' + text;
                }
            }
        }
        QCOMPARE(failures.join(QStringLiteral("; ")), QString());
    }

    // "readable" says whether readCellNumber returns a value at all; value is compared only for
    // readable rows.
    void cellTextsReadAsNumbers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale fr(QLocale::French, QLocale::France);
        QTest::newRow("typed whole number") << kUs << "1234" << true << 1234.0;
        QTest::newRow("blanks around") << kUs << "  50 " << true << 50.0;
        // Parentheses mark a debt, so this reads as negative.
        QTest::newRow("parentheses") << kUs << "($1,234.50)" << true << -1234.5;
        QTest::newRow("minus before symbol") << kUs << "-$5.00" << true << -5.0;
        QTest::newRow("minus after symbol") << kUs << "$-5.00" << true << -5.0;
        QTest::newRow("bold markup") << kUs << "<b>$12.00</b>" << true << 12.0;
        // Texts without digits, such as empty, a lone minus or words, read as zero rather than as
        // unreadable.
        QTest::newRow("empty") << kUs << "" << true << 0.0;
        QTest::newRow("lone minus") << kUs << "-" << true << 0.0;
        QTest::newRow("words") << kUs << "abc" << true << 0.0;
        // Only these two forms give no value.
        QTest::newRow("sum typed") << kUs << "1+2" << false << 0.0;
        QTest::newRow("lone e") << kUs << "e" << false << 0.0;
        QTest::newRow("de symbol after") << de << QString::fromUtf8("1.234,56\u00a0\u20ac") << true << 1234.56;
        QTest::newRow("de negative") << de << QString::fromUtf8("-1.234,56 \u20ac") << true << -1234.56;
        QTest::newRow("fr no-break space") << fr << QString::fromUtf8("1\u00a0234,56\u00a0\u20ac") << true << 1234.56;
        // The typographic minus sign (U+2212) counts as a minus.
        QTest::newRow("typographic minus")
            << QLocale(QLocale::Croatian, QLocale::Croatia) << QString::fromUtf8("\u22121.234,25") << true << -1234.25;
        QTest::newRow("fr narrow space") << fr << QString::fromUtf8("-1\u202f234,56\u00a0\u20ac") << true << -1234.56;
        // A hostile file's amount: read in one pass, not once per "<".
        QTest::newRow("a megabyte of <") << kUs << QString(1 << 20, QLatin1Char('<')) << true << 0.0;
        // 2^18 copies of "<b>", which is 786432 characters, followed by "7": the markup is dropped
        // and the digit still reads as 7.
        QTest::newRow("a megabyte of tags") << kUs << QStringLiteral("<b>").repeated(1 << 18) + "7" << true << 7.0;
    }
    void cellTextsReadAsNumbers()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const auto read = readCellNumber(text, locale);
        QCOMPARE(read.has_value(), readable);
        if (readable) {
            QCOMPARE(*read, value);
        }
    }

    // An amount reads the same on every computer: the text a person typed in
    // one language is the same money in every other, and so is the money text
    // another locale wrote.
    void amountsReadTheSameInEveryLocale_data()
    {
        // These rows carry no locale; the test slot reads each text in seven locales and expects
        // the same value every time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("cents after a point") << "12.35" << 12.35;
        // Before one or two digits, a comma and a point both read as decimals, whatever the
        // locale.
        QTest::newRow("cents after a comma") << "12,35" << 12.35;
        QTest::newRow("ten cents after a point") << "3.10" << 3.10;
        QTest::newRow("one decimal after a comma") << "3,1" << 3.1;
        QTest::newRow("debt with a comma") << "-20,5" << -20.5;
        QTest::newRow("savings with cents") << "1350.50" << 1350.5;
        QTest::newRow("cents only") << ",5" << 0.5;
        QTest::newRow("whole") << "2450" << 2450.0;
        // A separator with nothing after it adds no decimals, so this reads as 12.
        QTest::newRow("point with nothing after") << "12." << 12.0;
        QTest::newRow("en grouping") << "1,234.56" << 1234.56;
        // When both marks appear, the last one is the decimal mark, whichever locale wrote the
        // text.
        QTest::newRow("de grouping") << "1.234,56" << 1234.56;
        QTest::newRow("fr narrow no-break space") << QString::fromUtf8("1\u202f234,56") << 1234.56;
        QTest::newRow("no-break space and point") << QString::fromUtf8("1\u00a0234.56") << 1234.56;
        // A mark repeated before groups of three digits is a grouping mark, so no decimals are
        // read.
        QTest::newRow("groups of three, commas") << "1,234,567" << 1234567.0;
        QTest::newRow("groups of three, points") << "1.234.567" << 1234567.0;
        QTest::newRow("en_US money") << "$1,234.56" << 1234.56;
        QTest::newRow("en_US debt") << "($1,234.56)" << -1234.56;
        QTest::newRow("de_DE money") << QString::fromUtf8("1.234,56\u00a0\u20ac") << 1234.56;
        QTest::newRow("fr_FR money") << QString::fromUtf8("-1\u202f234,56\u00a0\u20ac") << -1234.56;
        QTest::newRow("en_GB money") << QString::fromUtf8("\u00a31,234.56") << 1234.56;
        // Words after the amount are ignored.
        QTest::newRow("amount and words") << "12,35 for the gas" << 12.35;
    }
    void amountsReadTheSameInEveryLocale()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        for (const char *name : {"en_US", "de_DE", "fr_FR", "en_GB", "hi_IN", "ar_EG", "ja_JP"}) {
            const QLocale locale(QString::fromLatin1(name));
            const auto read = readCellNumber(text, locale);
            QVERIFY2(read.has_value(), name);
            // The comparison allows for rounding in the double, and the message prints the value
            // that was read with 12 significant digits.
            QVERIFY2(qFuzzyCompare(*read, value), qPrintable(QStringLiteral("%1: %2").arg(name).arg(*read, 0, 'g', 12)));
        }
    }

    // A lone separator before three digits was never typed into an amount cell
    // (two decimals at most, no grouping): it keeps the reading it always had
    // on this computer, a thousands group or decimals by the locale.
    void aLoneSeparatorBeforeThreeDigitsReadsAsItDid_data()
    {
        // Here the locale decides how a single mark before three digits reads.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale fr(QLocale::French, QLocale::France);
        // In en_US the comma groups, so "1,235" is 1235; in de_DE the roles swap. In fr_FR, whose
        // grouping mark is a narrow space, both marks read as decimals.
        QTest::newRow("en_US comma") << kUs << "1,235" << 1235.0;
        QTest::newRow("en_US point") << kUs << "1.235" << 1.235;
        QTest::newRow("de_DE comma") << de << "1,235" << 1.235;
        QTest::newRow("de_DE point") << de << "1.235" << 1235.0;
        QTest::newRow("fr_FR point") << fr << "1.235" << 1.235;
        QTest::newRow("fr_FR comma") << fr << "1,235" << 1.235;
    }
    void aLoneSeparatorBeforeThreeDigitsReadsAsItDid()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        // Compares optionals, so an empty result fails as well as a wrong value.
        QCOMPARE(readCellNumber(text, locale), std::optional<double>(value));
    }

    void amountsThatAreNoNumbers()
    {
        for (const QLocale &locale : {kUs, QLocale(QLocale::German, QLocale::Germany)}) {
            // A mark repeated before groups that are not three digits long is neither grouping nor
            // decimal, so nothing is read.
            QVERIFY(!readCellNumber(QStringLiteral("1.2.35"), locale)); // a group mark cannot also be the decimal one
            QVERIFY(!readCellNumber(QStringLiteral("1,2,35"), locale));
            // readWholeAmount accepts only a text that is an amount and nothing else: words before
            // or after it, or a currency symbol, give no value.
            QCOMPARE(readWholeAmount(QStringLiteral("1350,50"), locale), std::optional<double>(1350.5));
            QVERIFY(!readWholeAmount(QStringLiteral("about 50"), locale));
            QVERIFY(!readWholeAmount(QStringLiteral("50 or so"), locale));
            QVERIFY(!readWholeAmount(QStringLiteral("$5"), locale));
        }
        // readTypedAmount takes no locale; it trims blanks and reads a comma before two digits as
        // decimals. It rejects "1,000", because one mark before three digits could be either
        // grouping or decimals.
        QCOMPARE(readTypedAmount(QStringLiteral(" -3,10 ")), std::optional<double>(-3.1));
        QVERIFY(!readTypedAmount(QStringLiteral("1,000")));
        QVERIFY(!readTypedAmount(QStringLiteral("1.2.3")));
    }

    // A budget typed on one computer totals the same on another: the texts
    // stay as typed, the totals are written in the computer's own money.
    void aBudgetTotalsTheSameInAnotherLocale_data()
    {
        QTest::addColumn<QString>("typedIn");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("totalledIn");
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("disposable");
        const QString euro = QString::fromUtf8("\u00a0\u20ac");
        // Income is 2450 + 12.35 = 2462.35; disposable is 2462.35 - 3.99 = 2458.36, written in the
        // money format of the second locale.
        QTest::newRow("en_US to de_DE") << "en_US" << QStringList{"2450.00", "12.35", "3.99"} << "de_DE"
                                        << "2.462,35" + euro << "2.458,36" + euro;
        QTest::newRow("de_DE to en_US") << "de_DE" << QStringList{"2450,00", "12,35", "3,99"} << "en_US"
                                        << "$2,462.35"
                                        << "$2,458.36";
        QTest::newRow("de_DE to fr_FR") << "de_DE" << QStringList{"2450,00", "12,35", "3,99"} << "fr_FR"
                                        << QString::fromUtf8("2\u202f462,35") + euro
                                        << QString::fromUtf8("2\u202f458,36") + euro;
    }
    void aBudgetTotalsTheSameInAnotherLocale()
    {
        QFETCH(QString, typedIn);
        QFETCH(QStringList, amounts);
        QFETCH(QString, totalledIn);
        QFETCH(QString, income);
        QFETCH(QString, disposable);
        PageGrid *grid = newPage(monthlybudget, this);
        // Column 1, rows 1 and 2, hold income entries; column 4, row 1, holds an expense.
        grid->setText(1, 1, amounts[0]);
        grid->setText(1, 2, amounts[1]);
        grid->setText(4, 1, amounts[2]);
        Recalculate(*grid, monthlybudget, QLocale(typedIn)); // the totals the file carries
        // The second run must read the typed texts in its own locale and replace the totals the
        // first run wrote in the other locale's money.
        Recalculate(*grid, monthlybudget, QLocale(totalledIn));
        QCOMPARE(grid->text(4, 22), income);
        QCOMPARE(grid->text(4, 28), disposable);
        // Typed entries are not rewritten in the new locale's format.
        QCOMPARE(grid->text(1, 2), amounts[1]);
    }

    void cashBookRunsTheBalance_data()
    {
        // A part left empty means that cell stays empty; "4::30", for example, splits into "4", ""
        // and "30".
        QTest::addColumn<QStringList>("entries");  // "row:income:expense"
        QTest::addColumn<QStringList>("balances"); // rows 1-7
        // Row 1 opens at 100, row 2 adds 50 for 150, the empty row 3 carries 150 on, and row 4
        // takes 30 for 120.
        QTest::newRow("entries with a gap of one")
            << QStringList{"1:100:", "2:50:", "4::30"}
            << QStringList{"$100.00", "$150.00", "$150.00", "$120.00", "", "", ""};
        // Two empty rows in a row end the balance column, so the expense in row 5 gets no balance.
        QTest::newRow("gap of two ends the column")
            << QStringList{"1:100:", "2:50:", "5::30"} << QStringList{"$100.00", "$150.00", "", "", "", "", ""};
        // Without an entry in row 1 no balance is written at all.
        QTest::newRow("no opening balance") << QStringList{"2:50:", "3::20"} << QStringList{"", "", "", "", "", "", ""};
        // 10 - 25 = -15, written in parentheses.
        QTest::newRow("overdrawn") << QStringList{"1:10:", "2::25"}
                                   << QStringList{"$10.00", "($15.00)", "", "", "", "", ""};
    }
    void cashBookRunsTheBalance()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, balances);
        PageGrid *grid = newPage(cashbook, this);
        // Balances left from an earlier calculation or a file must not survive.
        for (int row = 1; row <= 10; ++row) {
            // Fills rows 1 to 10 of the balance column with a stale value, so the checks show that
            // every one is overwritten or cleared.
            grid->setText(5, row, QStringLiteral("$999.00"));
        }
        for (const QString &entry : entries) {
            const QStringList parts = entry.split(u':');
            // Column 3 takes the income part and column 4 the expense part, in the row given by
            // the first part.
            grid->setText(3, parts[0].toInt(), parts[1]);
            grid->setText(4, parts[0].toInt(), parts[2]);
        }
        Recalculate(*grid, cashbook, kUs);
        QCOMPARE(column(*grid, 5, 1, 7), balances);
        // Row 10, beyond the rows being compared, is cleared too.
        QCOMPARE(grid->text(5, 10), QString());
    }

    void anUnreadableAmountEndsTheCalculation()
    {
        PageGrid *grid = newPage(cashbook, this);
        grid->setText(3, 1, QStringLiteral("100"));
        grid->setText(5, 3, QStringLiteral("old"));
        // This entry is unreadable, unlike words, which read as zero.
        grid->setText(3, 2, QStringLiteral("1+2")); // pasted, not a number
        grid->setText(3, 3, QStringLiteral("5"));
        Recalculate(*grid, cashbook, kUs);
        QCOMPARE(grid->text(5, 1), QStringLiteral("$100.00"));
        // The calculation stops at the unreadable row and leaves later cells as they were: row 3
        // keeps "old" even though row 3 has a readable entry.
        QCOMPARE(grid->text(5, 3), QStringLiteral("old"));
    }

    void monthlyBudgetTotals()
    {
        PageGrid *grid = newPage(monthlybudget, this);
        grid->setText(1, 1, QStringLiteral("1000"));
        grid->setText(1, 15, QStringLiteral("200"));
        grid->setText(4, 1, QStringLiteral("100"));
        // On this page the unreadable text is skipped and the other sums still run, unlike in the
        // cash book.
        grid->setText(1, 3, QStringLiteral("not a number +")); // skipped by the sum
        Recalculate(*grid, monthlybudget, kUs);
        // Row 22 holds 1000 from row 1, row 23 holds 200 from row 15, row 24 holds 100 from column
        // 4; row 26 is 200 + 100 = 300 and row 28 is 1000 - 300 = 700.
        QCOMPARE(grid->text(4, 22), QStringLiteral("$1,000.00"));
        QCOMPARE(grid->text(4, 23), QStringLiteral("$200.00"));
        QCOMPARE(grid->text(4, 24), QStringLiteral("$100.00"));
        QCOMPARE(grid->text(4, 26), QStringLiteral("$300.00"));
        QCOMPARE(grid->text(4, 28), QStringLiteral("$700.00"));

        // The same page in another locale reads and writes its own money texts.
        const QLocale de(QLocale::German, QLocale::Germany);
        // Totals are computed again from the typed texts, so switching locale changes only how the
        // results are written.
        Recalculate(*grid, monthlybudget, de);
        QCOMPARE(grid->text(4, 28), QString::fromUtf8("700,00\u00a0\u20ac"));
        // 1000 + 1500 - 300 = 2200.
        grid->setText(1, 2, QStringLiteral("1500"));
        Recalculate(*grid, monthlybudget, de);
        QCOMPARE(grid->text(4, 28), QString::fromUtf8("2.200,00\u00a0\u20ac"));
    }

    void yearlyBudgetTotalsAndBalance()
    {
        PageGrid *grid = newPage(yearlybudget, this);
        // Columns 1 to 12 are the months and column 13 totals each row.
        grid->setText(1, 2, QStringLiteral("1000"));   // Job1, January
        grid->setText(1, 13, QStringLiteral("500"));   // a free income row
        grid->setText(2, 2, QStringLiteral("1000"));   // February
        grid->setText(1, 18, QStringLiteral("100"));   // deductible, January
        grid->setText(2, 40, QStringLiteral("300"));   // non-deductible, February
        grid->setText(1, 95, QStringLiteral("50"));    // beginning balance
        grid->setText(13, 1, QStringLiteral("stale")); // heading row: never totalled
        Recalculate(*grid, yearlybudget, kUs);

        // Row 2 is 1000 + 1000 = 2000 across the year; row 13 is 500.
        QCOMPARE(grid->text(13, 2), QStringLiteral("$2,000.00"));
        QCOMPARE(grid->text(13, 13), QStringLiteral("$500.00"));
        QCOMPARE(grid->text(13, 1), QStringLiteral("stale"));
        QCOMPARE(grid->text(13, 17), QString());
        QCOMPARE(grid->text(13, 16), QString());
        // Row 15 totals income per month: January is 1000 + 500 = 1500, and the year is 2000 + 500
        // = 2500.
        QCOMPARE(grid->text(1, 15), QStringLiteral("$1,500.00"));
        QCOMPARE(grid->text(13, 15), QStringLiteral("$2,500.00"));
        // Row 35 gathers the deductible amount and row 89 the non-deductible one; together they
        // give 100 + 300 = 400 for the year in row 91.
        QCOMPARE(grid->text(1, 35), QStringLiteral("$100.00"));
        QCOMPARE(grid->text(2, 89), QStringLiteral("$300.00"));
        QCOMPARE(grid->text(13, 91), QStringLiteral("$400.00"));
        // Row 93 is income less expenses per month: 1500 - 100 = 1400 for January, 1000 - 300 =
        // 700 for February, and 0 for March.
        QCOMPARE(grid->text(1, 93), QStringLiteral("$1,400.00"));
        QCOMPARE(grid->text(2, 93), QStringLiteral("$700.00"));
        QCOMPARE(grid->text(3, 93), QStringLiteral("$0.00"));
        // January: 50 + 1400; February adds 700; March adds nothing.
        QCOMPARE(grid->text(1, 96), QStringLiteral("$1,450.00"));
        QCOMPARE(grid->text(2, 96), QStringLiteral("$2,150.00"));
        // The last month carries the running balance on unchanged, while the year column and the
        // later months' beginning balances stay empty.
        QCOMPARE(grid->text(12, 96), QStringLiteral("$2,150.00"));
        QCOMPARE(grid->text(13, 96), QString());
        QCOMPARE(grid->text(2, 95), QString());
    }

    void replacementCostsCompound()
    {
        PageGrid *grid = newPage(saveforreplacements, this);
        // Each of columns 2 to 4 is one item: years in row 1, amount in row 2 and yearly rate in
        // row 3, with the results written to rows 4 and 5.
        grid->setText(1, 2, QStringLiteral("10"));
        grid->setText(2, 2, QStringLiteral("1000"));
        grid->setText(3, 2, QStringLiteral("3"));
        grid->setText(1, 3, QStringLiteral("2"));
        grid->setText(2, 3, QStringLiteral("240"));
        grid->setText(3, 3, QStringLiteral("0"));
        grid->setText(4, 4, QStringLiteral("$77.00")); // row 4 lacks its amounts: its old cost goes
        grid->setText(1, 4, QStringLiteral("5"));
        Recalculate(*grid, saveforreplacements, kUs);
        // 1000 × 1.03^10 = 1343.9164, which is written as $1,343.92.
        QCOMPARE(grid->text(4, 2), QStringLiteral("$1,343.92"));
        QCOMPARE(grid->text(5, 2), QStringLiteral("$11.20")); // 1343.9164 / 120 months
        // With a zero rate the amount stays 240, and 240 / 24 months = 10.
        QCOMPARE(grid->text(4, 3), QStringLiteral("$240.00"));
        QCOMPARE(grid->text(5, 3), QStringLiteral("$10.00"));
        QCOMPARE(grid->text(4, 4), QString());
        // Column 31 sums the items: 1343.92 + 240 = 1583.92 and 11.20 + 10 = 21.20; column 4,
        // which has no amount, adds nothing.
        QCOMPARE(grid->text(4, 31), QStringLiteral("$1,583.92"));
        QCOMPARE(grid->text(5, 31), QStringLiteral("$21.20"));
    }

    void hugeLivesDoNotHang()
    {
        PageGrid *grid = newPage(saveforreplacements, this);
        // A life of two billion years with a zero rate leaves the amount at 1000; the test passes
        // only if this count finishes.
        grid->setText(1, 2, QStringLiteral("2000000000"));
        grid->setText(2, 2, QStringLiteral("1000"));
        grid->setText(3, 2, QStringLiteral("0"));
        Recalculate(*grid, saveforreplacements, kUs);
        QCOMPARE(grid->text(4, 2), QStringLiteral("$1,000.00"));
    }

    void remainingLifeIsAWholeNumberOfYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("seven") << "7"
                               << "7";
        QTest::newRow("zero") << "0"
                              << "";
        // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("half rounds to even") << "2.5"
                                             << "2";
        QTest::newRow("other half rounds up") << "3.5"
                                              << "4";
        // Anything that does not round to a whole number of at least one is stored as empty.
        QTest::newRow("below one") << "0.4"
                                   << "";
        QTest::newRow("negative") << "-3"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("not a number") << "1+2"
                                      << "";
    }
    void remainingLifeIsAWholeNumberOfYears()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(validatedCellText(saveforreplacements, 1, 5, typed, kUs), stored);
        // Every other cell, such as (2, 5) or (1, 1), keeps the typed text unchanged.
        QCOMPARE(validatedCellText(saveforreplacements, 2, 5, typed, kUs), typed);
        QCOMPARE(validatedCellText(saveforreplacements, 1, 1, typed, kUs), typed);
    }

    void netWorth()
    {
        PageGrid *grid = newPage(personalfinancialprofile, this);
        grid->setText(1, 2, QStringLiteral("500"));
        grid->setText(1, 3, QStringLiteral("300"));
        grid->setText(5, 2, QStringLiteral("200"));
        Recalculate(*grid, personalfinancialprofile, kUs);
        // 500 + 300 = 800 in column 1 row 18, 200 in column 5 row 17, and 800 - 200 = 600 in
        // column 5 row 18.
        QCOMPARE(grid->text(1, 18), QStringLiteral("$800.00"));
        QCOMPARE(grid->text(5, 17), QStringLiteral("$200.00"));
        QCOMPARE(grid->text(5, 18), QStringLiteral("$600.00"));
    }

    void staleTotalsFromAFileAreReplaced()
    {
        PageGrid *grid = newPage(monthlybudget, this);
        // What a loader leaves: typed amounts and totals written long ago.
        grid->setText(1, 1, QStringLiteral("10"));
        grid->setText(4, 22, QStringLiteral("$9,999.00"));
        grid->setText(4, 28, QStringLiteral("rubbish"));
        // Both stale totals are replaced, even text that does not read as a number.
        Recalculate(*grid, monthlybudget, kUs);
        QCOMPARE(grid->text(4, 22), QStringLiteral("$10.00"));
        QCOMPARE(grid->text(4, 28), QStringLiteral("$10.00"));
        // Writing the totals does not set the grid's modified flag.
        QVERIFY(!grid->isModified());
    }

    void nothingIsComputedWhileBuildingOrOnSavings()
    {
        PageGrid *grid = newPage(monthlybudget, this);
        grid->setText(1, 1, QStringLiteral("10"));
        {
            // While this block is alive, Recalculate writes nothing.
            PageGrid::UpdateBlock building(*grid);
            Recalculate(*grid, monthlybudget, kUs);
            QCOMPARE(grid->text(4, 22), QString());
        }
        PageGrid *savingsPage = newPage(savings, this);
        savingsPage->setText(1, 1, QStringLiteral("100"));
        // On a savings page, recalculation changes no cell in rows 0 to 69.
        Recalculate(*savingsPage, savings, kUs);
        PageGrid *fresh = newPage(savings, this);
        fresh->setText(1, 1, QStringLiteral("100"));
        // The page is compared column by column against a fresh page holding the same typed text.
        for (int c = 0; c < fresh->columnCount(); ++c) {
            QCOMPARE(column(*savingsPage, c, 0, 69), column(*fresh, c, 0, 69));
        }
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestFinance)
#include "tst_finance.moc"
