/*
 * Data-driven Qt tests for link handling: classifying text as a web, e-mail or file target,
 * recognising e-mail addresses, stripping opening anchor tags, writing link markup and rich-editor
 * link text, turning a target into a URL, and reading times of day by locale. Later tests drive
 * the commands that link a selection in the plain and rich editors and that link whole cells.
 * ScriptedMessages collects the messages those commands show, and FakeCells holds the grid of cell
 * texts they change. Each _data slot fills rows that QtTest feeds, one at a time, into the slot of
 * the same name without the suffix.
 */
#include <editing/markup/links.h>
#include <support/fakecells.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace dayloom;

// Registers LinkKind with the meta-type system so QTest::addColumn<LinkKind> and QFETCH can carry
// it in test rows.
Q_DECLARE_METATYPE(LinkKind)

class TestLinks : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

    // Writes a one-character file whose name holds a blank under the test home and returns its
    // path. Each call writes it again, so every data slot that uses it finds the file present.
    QString existingFile() const
    {
        const QString path = m_env.home() + QStringLiteral("/my notes.txt");
        test::writeFile(path, "x");
        return path;
    }

private slots:
    // Rows for ClassifyLinkTarget. Fewer than two characters, a trailing full stop, a blank or a
    // line break make the text Invalid. An address with '@' is Email only when IsEmailAddress
    // accepts it; otherwise it falls back to Web, as do a second '@' and a folder. A path with a
    // blank is File when the file exists and Invalid when it does not, so the blank alone does not
    // rule a path out.
    void classifiesTargets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LinkKind>("kind");
        QTest::newRow("empty") << "" << LinkKind::Invalid;
        QTest::newRow("one character") << "a" << LinkKind::Invalid;
        QTest::newRow("two characters") << "ab" << LinkKind::Web;
        QTest::newRow("web address") << "www.example.org/a?b=1" << LinkKind::Web;
        QTest::newRow("ends in a full stop") << "example.org." << LinkKind::Invalid;
        QTest::newRow("blank") << "two words" << LinkKind::Invalid;
        QTest::newRow("line break") << "two\r\nlines" << LinkKind::Invalid;
        QTest::newRow("e-mail, domain of eleven") << "me@example.com" << LinkKind::Email;
        // IsEmailAddress rejects this address, and it is classified as Web rather than Invalid.
        QTest::newRow("domain of four") << "me@a.bc" << LinkKind::Web;
        QTest::newRow("one character after the dot") << "me@abcd.e" << LinkKind::Web;
        QTest::newRow("second at sign") << "a@b@example.com" << LinkKind::Web;
        QTest::newRow("existing file with a blank") << existingFile() << LinkKind::File;
        QTest::newRow("folder") << m_env.home() << LinkKind::Web;
        QTest::newRow("missing file with a blank") << m_env.home() + "/no such file.txt" << LinkKind::Invalid;
    }
    void classifiesTargets()
    {
        QFETCH(QString, text);
        QFETCH(LinkKind, kind);
        QCOMPARE(ClassifyLinkTarget(text), kind);
    }

    // Rows for IsEmailAddress. Letters, '.', '-' and '_' are accepted on both sides of the '@'. A
    // missing local part, '@' or dot, a single character after the last dot, a blank, a '+' or a
    // non-ASCII letter make the result false.
    void recognisesEmailAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("email");
        QTest::newRow("plain") << "me@example.com" << true;
        QTest::newRow("all allowed characters") << "a.b-c_d@x-y_z.co" << true;
        QTest::newRow("shortest domain") << "m@ex.co" << true;
        QTest::newRow("no local part") << "@example.com" << false;
        QTest::newRow("no at sign") << "example.com" << false;
        QTest::newRow("no dot") << "me@example" << false;
        QTest::newRow("dot at the end") << "me@exampl.c" << false;
        QTest::newRow("blank") << "m e@example.com" << false;
        QTest::newRow("plus sign") << "me+x@example.com" << false;
        QTest::newRow("accented") << "zoë@example.com" << false;
    }
    void recognisesEmailAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, email);
        QCOMPARE(IsEmailAddress(text), email);
    }

    // Rows for RemoveAnchorTags. An opening tag that starts with '<', names href and ends with '>'
    // is removed, even with blanks and capitals and without the letter a. Closing '</a>' tags,
    // tags without href and a tag with no closing '>' are left as they are.
    void removesAnchorTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("link") << "<a href=\"x\">x</a>"
                              << "x</a>";
        QTest::newRow("blanks and capitals") << "< A  HREF='x'>y"
                                             << "y";
        QTest::newRow("no letter a") << "<href=x>y"
                                     << "y";
        QTest::newRow("two in a row") << "<a href=1><a href=2>z"
                                      << "z";
        QTest::newRow("no closing bracket") << "x <a href=\"y\" and more"
                                            << "x <a href=\"y\" and more";
        QTest::newRow("cut short") << "x <a href"
                                   << "x <a href";
        QTest::newRow("other tags") << "<b>x</b><a name=y>"
                                    << "<b>x</b><a name=y>";
        // About 1.4 million characters: 2^17 copies of an eleven-character anchor and letter (11 ×
        // 131072 = 1441792), leaving 2^17 letters z.
        QTest::newRow("a megabyte of anchors") << QStringLiteral("<a href=u>z").repeated(1 << 17)
                                               << QString(1 << 17, QLatin1Char('z'));
        // None of these '<a href' copies has its '>', so all 2^17 copies stay as they are.
        QTest::newRow("a megabyte of open anchors") << QStringLiteral("<a href").repeated(1 << 17)
                                                    << QStringLiteral("<a href").repeated(1 << 17);
    }
    void removesAnchorTags()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(RemoveAnchorTags(text), result);
    }

    void writesLinkMarkup_data()
    {
        QTest::addColumn<LinkKind>("kind");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("rich");
        QTest::newRow("web") << LinkKind::Web << "<a href=\"T\">T</a>"
                             << "";
        QTest::newRow("file") << LinkKind::File << "<a href=\"T\">T</a>"
                              << "<file:///T>";
        QTest::newRow("e-mail") << LinkKind::Email << "<a href=\"mailto:T\">T</a>"
                                << "<mailto:T>";
        QTest::newRow("invalid") << LinkKind::Invalid << ""
                                 << "";
    }
    void writesLinkMarkup()
    {
        QFETCH(LinkKind, kind);
        QFETCH(QString, markup);
        QFETCH(QString, rich);
        QCOMPARE(linkMarkup(kind, "T"), markup);
        QCOMPARE(richLinkText(kind, "T"), rich);
    }

    void opensLinkTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("web with scheme") << "https://x.org/a?b=1" << QUrl("https://x.org/a?b=1");
        QTest::newRow("bare web address") << "www.x.org" << QUrl("http://www.x.org");
        QTest::newRow("host and port") << "localhost:8080/a" << QUrl("http://localhost:8080/a");
        QTest::newRow("mailto") << "mailto:me@example.com" << QUrl("mailto:me@example.com");
        QTest::newRow("bare e-mail") << "me@example.com" << QUrl("mailto:me@example.com");
        QTest::newRow("file") << existingFile() << QUrl::fromLocalFile(existingFile());
        QTest::newRow("windows path") << "C:\\notes\\a.txt" << QUrl::fromLocalFile("C:\\notes\\a.txt");
        QTest::newRow("cell target") << "cell://A1" << QUrl();
        QTest::newRow("empty") << " " << QUrl();
    }
    void opensLinkTargets()
    {
        QFETCH(QString, target);
        QFETCH(QUrl, url);
        QCOMPARE(linkTargetUrl(target), url);
    }

    // Rows for isTimeOfDay under a given locale. Hours and minutes are required, while seconds and
    // an AM/PM suffix are allowed. Hour 24, minute 60, 13 with PM and a trailing word fail. The
    // separator must be the locale's, so '9.30' passes in fi_FI but not in en_US.
    void readsTimesOfDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("time");
        QTest::newRow("hours and minutes") << "9:30"
                                           << "en_US" << true;
        QTest::newRow("leading zero") << "09:30"
                                      << "en_US" << true;
        QTest::newRow("afternoon") << "9:30 PM"
                                   << "en_US" << true;
        QTest::newRow("24-hour") << "21:30"
                                 << "en_US" << true;
        QTest::newRow("seconds") << "9:30:15"
                                 << "en_US" << true;
        QTest::newRow("hour 24") << "24:00"
                                 << "en_US" << false;
        QTest::newRow("minute 60") << "9:60"
                                   << "en_US" << false;
        QTest::newRow("hours only") << "9"
                                    << "en_US" << false;
        QTest::newRow("no separator") << "930"
                                      << "en_US" << false;
        QTest::newRow("trailing word") << "9:30 call"
                                       << "en_US" << false;
        QTest::newRow("13 PM") << "13:30 PM"
                               << "en_US" << false;
        QTest::newRow("German") << "17:45"
                                << "de_DE" << true;
        QTest::newRow("dot separator") << "9.30"
                                       << "fi_FI" << true;
        QTest::newRow("dot where colon is used") << "9.30"
                                                 << "en_US" << false;
    }
    void readsTimesOfDay()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(bool, time);
        QCOMPARE(isTimeOfDay(text, QLocale(locale)), time);
    }

    // Rows give the text, the selection start and length, the expected text afterwards, and the
    // single message expected, with an empty string meaning no message.
    void linksTheSelectionInThePlainEditor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("e-mail with its blank")
            << "see me@example.com here" << 4 << 15 << "see <a href=\"mailto:me@example.com\">me@example.com</a>here"
            << "";
        QTest::newRow("web") << "x.org" << 0 << 5 << "<a href=\"x.org\">x.org</a>"
                             << "";
        QTest::newRow("nothing selected") << "x.org" << 2 << 0 << "x.org" << msgNoTextSelected();
        QTest::newRow("not a target") << "two words" << 0 << 9 << "two words" << msgSelectionNotLinkable();
    }
    // linkInPlainEditor returns true in every row, even when it only reports a message and leaves
    // the text unchanged.
    void linksTheSelectionInThePlainEditor()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, result);
        QFETCH(QString, message);
        test::ScriptedMessages messages;
        TextSelection edit{text, start, length};
        QVERIFY(linkInPlainEditor(edit, messages));
        QCOMPARE(edit.text, result);
        QCOMPARE(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Rows for linkInRichEditor with the whole document selected. The text afterwards is what
    // richLinkText gives for the selection without its leading blank. A web address, for which
    // richLinkText gives an empty string, stays as typed.
    void linksTheSelectionInTheRichEditor_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("result");
        QTest::newRow("web address left to the editor") << "x.org"
                                                        << "x.org";
        QTest::newRow("e-mail") << " me@example.com"
                                << "<mailto:me@example.com>";
        QTest::newRow("file") << existingFile() << "<file:///" + existingFile() + ">";
    }
    void linksTheSelectionInTheRichEditor()
    {
        QFETCH(QString, selected);
        QFETCH(QString, result);
        QTextDocument doc(selected);
        QTextCursor cursor(&doc);
        cursor.select(QTextCursor::Document);
        test::ScriptedMessages messages;
        QVERIFY(linkInRichEditor(cursor, messages));
        QCOMPARE(doc.toPlainText(), result);
        QVERIFY(messages.texts().isEmpty());
    }

    void wholeCellLinkStopsAtATimeOfDay()
    {
        test::ScriptedMessages messages;
        // Cells are given as rows of column texts: here one column of three rows.
        test::FakeCells cells({{"www.a.org"}, {"9:30"}, {"www.b.org"}});
        // The first cell was changed before the stop, so the page must still count as modified.
        QVERIFY(linkCells(cells, QRect(0, 0, 1, 3), messages));
        QCOMPARE(cells.rows(), (QList<QStringList>{{"<a href=\"www.a.org\">www.a.org</a>"}, {"9:30"}, {"www.b.org"}}));

        // With a time of day in the first cell nothing changes, so linkCells returns false and
        // shows no message. The blanks around the time do not hide it.
        test::FakeCells first({{" 9:30 "}, {"www.b.org"}});
        QVERIFY(!linkCells(first, QRect(0, 0, 1, 2), messages));
        QCOMPARE(first.rows(), (QList<QStringList>{{" 9:30 "}, {"www.b.org"}}));
        QVERIFY(messages.texts().isEmpty());
    }

    void wholeCellLinkWalksColumnsAndSkipsLockedCells()
    {
        test::ScriptedMessages messages;
        // A locked heading holding a time does not stop the command.
        test::FakeCells cells({{"10:00", "me@example.com"}, {" x.org ", "y.org"}}, {QPoint(0, 0)});
        // QRect(0, 0, 2, 2) covers two columns and two rows. The locked cell at (0, 0) is left as
        // it is, and the blanks around ' x.org ' are dropped from the link.
        QVERIFY(linkCells(cells, QRect(0, 0, 2, 2), messages));
        QCOMPARE(cells.rows(), (QList<QStringList>{{"10:00", "<a href=\"mailto:me@example.com\">me@example.com</a>"},
                                                   {"<a href=\"x.org\">x.org</a>", "<a href=\"y.org\">y.org</a>"}}));
    }

    void relinkingALinkLeavesItsText()
    {
        test::ScriptedMessages messages;
        test::FakeCells cells({{"<a href=\"x.org\">x.org</a>"}});
        // linkCells returns true here although it reports msgCellNotLinkable. The cell's anchor is
        // taken off, leaving only its visible text.
        QVERIFY(linkCells(cells, QRect(0, 0, 1, 1), messages));
        QCOMPARE(cells.cellText(0, 0), QStringLiteral("x.org"));
        QCOMPARE(messages.texts(), QStringList{msgCellNotLinkable()});
    }

    void invalidCellEndsTheCommand()
    {
        test::ScriptedMessages messages;
        test::FakeCells single({{""}});
        // A single invalid cell makes linkCells return false and report msgCellNotLinkable.
        QVERIFY(!linkCells(single, QRect(0, 0, 1, 1), messages));
        QCOMPARE(messages.texts(), QStringList{msgCellNotLinkable()});

        // Several cells: no message, the cells after the invalid one stay as they are.
        messages.clear();
        test::FakeCells several({{"two words"}, {"x.org"}});
        QVERIFY(!linkCells(several, QRect(0, 0, 1, 2), messages));
        QCOMPARE(several.rows(), (QList<QStringList>{{"two words"}, {"x.org"}}));
        QVERIFY(messages.texts().isEmpty());
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestLinks)
#include "tst_links.moc"
