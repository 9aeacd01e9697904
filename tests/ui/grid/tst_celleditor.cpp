// The cell editors on their own: key filtering, the date drop-down and the rich editor's text.
#include <support/testenv.h>
#include <ui/grid/celleditor.h>

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

class TestCellEditor : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Keys typed into the real editor, as a person types them, and the text
    // the cell gets, in the four locales people keep budgets in.
    void amountsAreTypedInTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // refused is how many keyRefused signals the typing must raise; text is what the editor
        // holds afterwards, so a refused key is simply missing from it.
        QTest::addColumn<int>("refused");
        // The kinds travel through the data table as plain ints and are turned back into
        // EditorKind when the editor is built.
        const int amount = int(EditorKind::Amount);
        const int signedAmount = int(EditorKind::SignedAmount);
        const int whole = int(EditorKind::WholeNumber);
        QTest::newRow("en_US cents") << "en_US" << amount << "2450.00" << "2450.00" << 0;
        // A comma is accepted as the decimal mark even in en_US, and a point in de_DE and fr_FR,
        // so either character counts as the one separator whatever the locale.
        QTest::newRow("en_US comma for cents") << "en_US" << amount << "12,35" << "12,35" << 0;
        // Traced: "3.99" goes in, the fourth key would make a third decimal and is refused,
        // leaving "3.99" and one refusal.
        QTest::newRow("en_US third decimal refused") << "en_US" << amount << "3.999" << "3.99" << 1;
        QTest::newRow("en_US second point refused") << "en_US" << amount << "1.2.3" << "1.23" << 1;
        QTest::newRow("en_GB pence") << "en_GB" << amount << "12.35" << "12.35" << 0;
        QTest::newRow("de_DE cents") << "de_DE" << amount << "12,35" << "12,35" << 0;
        QTest::newRow("de_DE point for cents") << "de_DE" << amount << "3.10" << "3.10" << 0;
        // The comma comes after a point already typed, so it is a second separator: "1.2" then "3"
        // gives "1.23" with one refusal.
        QTest::newRow("de_DE second separator refused") << "de_DE" << amount << "1.2,3" << "1.23" << 1;
        QTest::newRow("fr_FR point for cents") << "fr_FR" << amount << "3.99" << "3.99" << 0;
        QTest::newRow("fr_FR cents") << "fr_FR" << amount << "3,99" << "3,99" << 0;
        QTest::newRow("savings minus and cents") << "en_US" << signedAmount << "-20.5" << "-20.5" << 0;
        QTest::newRow("savings second minus") << "en_US" << signedAmount << "--5" << "-5" << 1;
        // In a whole-number editor the point itself is refused, so "12.5" leaves "125".
        QTest::newRow("whole numbers stay whole") << "en_US" << whole << "12.5" << "125" << 1;
        QTest::newRow("letters refused") << "de_DE" << amount << "1a2" << "12" << 1;
    }
    void amountsAreTypedInTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, refused);
        NumberCellEditor editor(EditorKind(kind), nullptr, QLocale(locale));
        editor.show();
        // The spy is attached before any key is typed, so each refusal during keyClicks is
        // counted.
        QSignalSpy refusals(&editor, &NumberCellEditor::keyRefused);
        QTest::keyClicks(&editor, typed);
        QCOMPARE(editor.text(), text);
        QCOMPARE(refusals.count(), refused);
    }

    // Checks that editing keys and Ctrl+A pass through the filter: "500" selected, then minus
    // gives "-", "42" gives "-42", and Home then Delete removes the minus again.
    void numberEditorLetsShortcutsAndMovesThrough()
    {
        NumberCellEditor editor(EditorKind::SignedAmount, nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
        editor.show();
        editor.setText(QStringLiteral("500"));
        QSignalSpy refused(&editor, &NumberCellEditor::keyRefused);
        // A selected text is replaced, so a minus typed over all of it is fine.
        editor.selectAll();
        QTest::keyClick(&editor, Qt::Key_Minus);
        QCOMPARE(editor.text(), QStringLiteral("-"));
        QTest::keyClicks(&editor, QStringLiteral("42"));
        QTest::keyClick(&editor, Qt::Key_Home);
        QTest::keyClick(&editor, Qt::Key_Delete);
        QCOMPARE(editor.text(), QStringLiteral("42"));
        QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor.selectedText(), QStringLiteral("42"));
        QCOMPARE(refused.count(), 0);
        QTest::keyClick(&editor, Qt::Key_End);
        // A slash is no part of an amount, so only this key is refused; the signal's first
        // argument carries the message for the user, and the text stays "42".
        QTest::keyClick(&editor, Qt::Key_Slash);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(),
                 QStringLiteral("Amounts only: a minus in front, digits and one decimal point or comma"));
        QCOMPARE(editor.text(), QStringLiteral("42"));
    }

    void shortDateHasAFourDigitYear_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("written");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/14/2026";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "14/12/2026";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "14.12.2026";
    }
    void shortDateHasAFourDigitYear()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, written);
        DateCellEditor editor(nullptr, locale);
        editor.show();
        // Text that is no date makes date() invalid, and the calendar then opens on today's date.
        editor.setText(QStringLiteral("anything typed"));
        QVERIFY(!editor.date().isValid());
        editor.showCalendar();
        QVERIFY(editor.isCalendarShown());
        QCOMPARE(editor.calendar()->selectedDate(), QDate::currentDate());
        editor.calendar()->setSelectedDate(QDate(2026, 12, 14));
        // Return goes to the calendar's focus proxy when it has one, otherwise to the calendar
        // itself; accepting a date writes it in the locale's short form with four year digits and
        // closes the drop-down.
        QWidget *days = editor.calendar()->focusProxy() ? editor.calendar()->focusProxy() : editor.calendar();
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(editor.text(), written);
        QVERIFY(!editor.isCalendarShown());
        // The calendar opens on the date the text holds.
        QCOMPARE(editor.date(), QDate(2026, 12, 14));
        editor.showCalendar();
        QCOMPARE(editor.calendar()->selectedDate(), QDate(2026, 12, 14));
    }

    void twoDigitYearsReadAsThisCentury()
    {
        DateCellEditor editor(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
        editor.setText(QStringLiteral("3/5/26"));
        // In en_US the order is month/day/year, so "3/5/26" is 5 March, and the two-digit 26
        // becomes 2026.
        QCOMPARE(editor.date(), QDate(2026, 3, 5));
    }

    // The rich editor shows RTF as plain text; while nothing is changed, cellText hands back the
    // loaded string exactly, and after loading the cursor sits at the end of the text.
    void richEditorKeepsWhatItDidNotChange()
    {
        RichCellEditor editor;
        editor.show();
        const QString rtf = QStringLiteral("{\\rtf1\\ansi Dear diary\\par it rained\\par}");
        editor.loadCellText(rtf);
        QCOMPARE(editor.toPlainText(), QStringLiteral("Dear diary\nit rained"));
        QVERIFY(!editor.isChanged());
        QCOMPARE(editor.cellText(), rtf);
        QCOMPARE(editor.textCursor().position(), editor.toPlainText().size());

        // Plain cell text with CRLF breaks is shown with single newlines; once edited, cellText
        // joins the lines with CRLF again, so "one\ntwo" plus a new line and "three" becomes
        // "one\r\ntwo\r\nthree".
        editor.loadCellText(QStringLiteral("one\r\ntwo"));
        QCOMPARE(editor.toPlainText(), QStringLiteral("one\ntwo"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QTest::keyClicks(&editor, QStringLiteral("three"));
        QVERIFY(editor.isChanged());
        QCOMPARE(editor.cellText(), QStringLiteral("one\r\ntwo\r\nthree"));
    }

    void editorsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain") << int(EditorKind::Plain);
        QTest::newRow("rich") << int(EditorKind::Rich);
        QTest::newRow("date") << int(EditorKind::Date);
        QTest::newRow("whole number") << int(EditorKind::WholeNumber);
        QTest::newRow("amount") << int(EditorKind::Amount);
        QTest::newRow("signed amount") << int(EditorKind::SignedAmount);
    }
    void editorsByKind()
    {
        QFETCH(int, kind);
        // createCellEditor hands back a new widget the caller owns, here through unique_ptr; it
        // must not be null for any kind in the table.
        std::unique_ptr<QWidget> editor(createCellEditor(EditorKind(kind), nullptr));
        QVERIFY(editor);
        // The editor must report the kind it was made for.
        QCOMPARE(int(cellEditorKind(editor.get())), kind);
        // Text set from code comes back unchanged for every kind, markup included, even in number
        // and date editors that would refuse those characters when typed.
        setCellEditorText(editor.get(), QStringLiteral("<b>12</b>"));
        QCOMPARE(cellEditorText(editor.get()), QStringLiteral("<b>12</b>"));
    }
};

QTEST_MAIN(TestCellEditor)
#include "tst_celleditor.moc"
