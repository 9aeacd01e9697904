// The cell editors on their own: key filtering, the date drop-down and the rich editor's text.
#include <support/testenv.h>
#include <ui/celleditor.h>

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace dayloom;

// Checks each cell editor on its own, with no grid: the whole-number key rules, the date editor's
// calendar, the rich editor's round trip, and the factory functions for each kind.
class TestCellEditor : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

private slots:
    // Each row gives the text a key would type, the field's text before it, the caret position,
    // whether a minus is allowed, and whether the key must be accepted.
    void wholeNumberKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("allowMinus");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit") << "7"
                               << "12" << 2 << false << true;
        QTest::newRow("point") << "."
                               << "12" << 2 << false << false;
        QTest::newRow("comma") << ","
                               << "12" << 2 << true << false;
        QTest::newRow("letter") << "e"
                                << "" << 0 << true << false;
        QTest::newRow("blank") << " "
                               << "" << 0 << true << false;
        QTest::newRow("backspace") << "\b"
                                   << "12" << 2 << false << true;
        // A digit outside ASCII is refused even though it is a digit, so only the characters 0 to
        // 9 count.
        QTest::newRow("non-ASCII digit") << QString(QChar(0x0663)) << "" << 0 << false << false;
        QTest::newRow("minus where not allowed") << "-"
                                                 << "" << 0 << false << false;
        // A minus is accepted only when it is allowed, the caret is at 0 and the text has no minus
        // yet. These three rows each break one of those conditions in turn.
        QTest::newRow("minus at the start") << "-"
                                            << "12" << 0 << true << true;
        QTest::newRow("minus after the start") << "-"
                                               << "12" << 1 << true << false;
        QTest::newRow("second minus") << "-"
                                      << "-12" << 0 << true << false;
        // A key with no text, such as an arrow, is always let through.
        QTest::newRow("no text (arrow keys)") << ""
                                              << "12" << 1 << false << true;
    }
    void wholeNumberKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, current);
        QFETCH(int, caret);
        QFETCH(bool, allowMinus);
        QFETCH(bool, accepted);
        // acceptsKey is called without an editor, so the key rule can be checked on plain strings.
        QCOMPARE(NumberCellEditor::acceptsKey(typed, current, caret, allowMinus), accepted);
    }

    void numberEditorLetsShortcutsAndMovesThrough()
    {
        NumberCellEditor editor(true);
        editor.show();
        editor.setText(QStringLiteral("500"));
        QSignalSpy refused(&editor, &NumberCellEditor::keyRefused);
        // A selected text is replaced, so a minus typed over all of it is fine.
        editor.selectAll();
        QTest::keyClick(&editor, Qt::Key_Minus);
        QCOMPARE(editor.text(), QStringLiteral("-"));
        QTest::keyClicks(&editor, QStringLiteral("42"));
        // Home then Delete removes the minus, leaving "42". Moving and deleting keys pass through
        // the filter.
        QTest::keyClick(&editor, Qt::Key_Home);
        QTest::keyClick(&editor, Qt::Key_Delete);
        QCOMPARE(editor.text(), QStringLiteral("42"));
        // Ctrl+A still selects all, and up to this point no key has been refused.
        QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor.selectedText(), QStringLiteral("42"));
        QCOMPARE(refused.count(), 0);
        QTest::keyClick(&editor, Qt::Key_End);
        // A period typed at the end is refused: keyRefused fires exactly once and the text stays
        // "42".
        QTest::keyClick(&editor, Qt::Key_Period);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(editor.text(), QStringLiteral("42"));
    }

    // Each locale's short date is written with a four-digit year, for example de_DE gives
    // "14.12.2026".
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
        editor.setText(QStringLiteral("anything typed"));
        // Text that does not parse gives an invalid date, and the calendar then opens on today.
        QVERIFY(!editor.date().isValid());
        editor.showCalendar();
        QVERIFY(editor.isCalendarShown());
        QCOMPARE(editor.calendar()->selectedDate(), QDate::currentDate());
        editor.calendar()->setSelectedDate(QDate(2026, 12, 14));
        // Return goes to the calendar's focus proxy when it has one, since that widget takes the
        // keys; otherwise it goes to the calendar itself.
        QWidget *days = editor.calendar()->focusProxy() ? editor.calendar()->focusProxy() : editor.calendar();
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(editor.text(), written);
        // Picking a day writes it in the locale's short format and closes the calendar.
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
        // In en_US "3/5/26" reads month 3, day 5, and the two-digit 26 becomes 2026, not 1926.
        QCOMPARE(editor.date(), QDate(2026, 3, 5));
    }

    void richEditorKeepsWhatItDidNotChange()
    {
        RichCellEditor editor;
        editor.show();
        const QString rtf = QStringLiteral("{\\rtf1\\ansi Dear diary\\par it rained\\par}");
        editor.loadCellText(rtf);
        QCOMPARE(editor.toPlainText(), QStringLiteral("Dear diary\nit rained"));
        QVERIFY(!editor.isChanged());
        // An editor that was loaded but not edited gives back the cell's RTF exactly, not a
        // rewritten form of it, and its caret sits at the end of the plain text.
        QCOMPARE(editor.cellText(), rtf);
        QCOMPARE(editor.textCursor().position(), editor.toPlainText().size());

        editor.loadCellText(QStringLiteral("one\r\ntwo"));
        // A CRLF in the cell shows as a single line break.
        QCOMPARE(editor.toPlainText(), QStringLiteral("one\ntwo"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QTest::keyClicks(&editor, QStringLiteral("three"));
        QVERIFY(editor.isChanged());
        // Once edited, the text is written back with CRLF between lines, the new line included.
        QCOMPARE(editor.cellText(), QStringLiteral("one\r\ntwo\r\nthree"));
    }

    // Kinds are stored as int because the data column is an int column. The test casts each back
    // to EditorKind.
    void editorsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain") << int(EditorKind::Plain);
        QTest::newRow("rich") << int(EditorKind::Rich);
        QTest::newRow("date") << int(EditorKind::Date);
        QTest::newRow("whole number") << int(EditorKind::WholeNumber);
        QTest::newRow("signed whole number") << int(EditorKind::SignedWholeNumber);
    }
    void editorsByKind()
    {
        QFETCH(int, kind);
        // The editor is made with no parent, so the unique_ptr alone deletes it.
        std::unique_ptr<QWidget> editor(createCellEditor(EditorKind(kind), nullptr));
        QVERIFY(editor);
        // cellEditorKind recovers the kind from the widget, so the factory and the lookup must
        // agree for every kind.
        QCOMPARE(int(cellEditorKind(editor.get())), kind);
        setCellEditorText(editor.get(), QStringLiteral("<b>12</b>"));
        // The text passes through the free setter and getter unchanged for every kind, markup
        // included, even in the date and number editors.
        QCOMPARE(cellEditorText(editor.get()), QStringLiteral("<b>12</b>"));
    }
};

QTEST_MAIN(TestCellEditor)
#include "tst_celleditor.moc"
