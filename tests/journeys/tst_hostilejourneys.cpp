// Hand-made and damaged files as a person meets them in the window: a page of
// megabytes opens and shows its hints, a folder of bad names brings one
// message each kind of fault, and a link to a program asks before it runs,
// however its address is spelt.
#include "journey.h"

#include <editing/markup/linksafety.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <planner/regularfile.h>
#include <planner/settings.h>
#include <planner/syncfiles.h>
#include <session/session.h>
#include <support/pagehelpers.h>
#include <support/smallfilesystem.h>
#include <support/testenv.h>
#include <support/urlcatcher.h>
#include <ui/find/findwindow.h>

#include <QDesktopServices>
#include <QHelpEvent>
#include <QLabel>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

const QDate kDay(2024, 3, 13);

// A daily diary page for kDay with `first` in the first hour's cell and `diary` in the diary, saved as the program saves it.
QByteArray dailyPage(const QString &first, const QString &diary)
{
    PageGrid grid;
    LayoutOptions options;
    options.today = kDay;
    layOutKind(grid, dailydiary, kDay, options);
    grid.setText(1, 1, first);
    grid.setText(kStoredDiaryCell.x(), kStoredDiaryCell.y(), diary);
    return serializePlan(grid, dailydiary, false);
}

// A text as a label or tooltip in this format draws it: HTML taken as markup, anything else as it stands.
QString drawnText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument drawn;
    drawn.setHtml(text);
    return drawn.toPlainText();
}

QString drawnText(const QLabel *label)
{
    return label ? drawnText(label->text(), label->textFormat()) : QStringLiteral("(no label)");
}

// The tooltip a view shows with the mouse resting on a point of its viewport, as it is drawn.
QString restingTip(QAbstractItemView *view, const QPoint &at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    return QToolTip::isVisible() ? drawnText(QToolTip::text()) : QString();
}

} // namespace

class TestHostileJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString dailyFolder() const { return m_env.planFolder() + QStringLiteral("/daily"); }

    static QString statusText(MainWindow &window)
    {
        const auto *status = window.findChild<QLabel *>(QStringLiteral("statuspanel1"));
        return status ? status->text() : QString();
    }

public:
    static void initMain() { test::enterPrivateMountNamespace(); }

private slots:
    void init() { test::removeFolder(dailyFolder()); }
    // A journey that pointed the plan folder elsewhere leaves the next ones the usual folder, failed or not.
    void cleanup() { QFile::remove(openSettingsStore()->fileName()); }

    // Saving on a full disk left the page's file empty and said "Saved"; the
    // window then showed the empty file, and the old text and the new were
    // gone. Now the file keeps the last save, a message says why, and the
    // words typed stay on show to be saved once there is room.
    void aSaveOnAFullDiskKeepsTheFileAndSaysSo()
    {
        test::SmallFileSystem fs;
        DAYLOOM_REQUIRE_SMALL_FILESYSTEM(fs);
        const QString plans = fs.path() + QStringLiteral("/plans");
        QVERIFY(QDir().mkpath(plans));
        Settings settings;
        settings.planFolder = plans;
        QVERIFY(writeregistry(settings, *openSettingsStore()));
        {
            MainWindow window(kDay.toString(Qt::ISODate));
            QVERIFY(started(window));
            QTRY_COMPARE(window.session().page().pagedate, kDay);
            QCOMPARE(window.session().page().plandir, plans);
            const QPoint cell = typeIntoFirstCell(window, QStringLiteral("first"));
            press(Qt::Key_S, Qt::ControlModifier);
            const QString path = window.session().page().currentfile;
            const QByteArray saved = test::readFile(path);
            QVERIFY(saved.contains("first"));

            QVERIFY(fs.fill());
            typeIntoFirstCell(window, QStringLiteral("second"));
            Dialogs dialogs;
            dialogs.key(Qt::Key_Return);
            press(Qt::Key_S, Qt::ControlModifier);
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Cannot write file\n\nThe disk is full.\n") + path});
            QCOMPARE(statusText(window).trimmed(), QStringLiteral("Not saved"));
            QCOMPARE(test::readFile(path), saved);
            QTest::qWait(500);
            QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("second"));
            QVERIFY(window.session().grid().isModified());

            fs.unfill();
            press(Qt::Key_S, Qt::ControlModifier);
            QVERIFY(test::readFile(path).contains("second"));
            QVERIFY(!window.session().grid().isModified());
            QCOMPARE(dialogs.texts().size(), 1);
        }
    }

    // A page's file replaced by a link (a sync tool carries links too): the
    // save wrote over the file it pointed to. Now the window says what it
    // found, writes and copies nothing, and keeps the words typed.
    void aPageFileReplacedByALinkIsNotWrittenThrough()
    {
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(started(window));
        QTRY_COMPARE(window.session().page().pagedate, kDay);
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("first"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QString path = window.session().page().currentfile;
        const QString outside = m_env.home() + QStringLiteral("/outside.txt");
        QVERIFY(test::writeFile(outside, "someone else's words"));
        typeIntoFirstCell(window, QStringLiteral("mine"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(outside, path));
        QTRY_VERIFY(statusText(window).contains(QStringLiteral("replaced by a link")));

        Dialogs dialogs;
        dialogs.key(Qt::Key_Return);
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{DiskGuard::pageFileIsLinkText() + QStringLiteral("\n\n") + path +
                                              QStringLiteral("\nThe link points to: ") + outside});
        QCOMPARE(test::readFile(outside), QByteArray("someone else's words"));
        QVERIFY(QFileInfo(path).isSymLink());
        QStringList copies;
        for (const QString &name : QDir(dailyFolder()).entryList(QDir::Files))
            if (isConflictCopyName(name))
                copies << name;
        QCOMPARE(copies, QStringList());
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("mine"));
        QVERIFY(window.session().grid().isModified());
        window.session().grid().setModified(false);
    }

    // A megabyte of "&" in a cell and a diary of twenty thousand bold runs
    // froze the window for minutes: the page opens, draws, shows its hint and
    // opens the diary in its editor (a freeze would run into the test's time limit).
    void aPageOfMegabytesOpensAndShows()
    {
        QString runs;
        for (int i = 0; i < 20000; ++i)
            runs += QStringLiteral("{\\b bold} plain ");
        const QString rtf = QStringLiteral("{\\rtf1\\ansi ") + runs + QStringLiteral("}");
        QVERIFY(test::writeFile(MakeFname(m_env.planFolder(), dailydiary, kDay),
                                dailyPage(QString(1 << 20, u'&'), rtf)));
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(started(window));
        QTRY_COMPARE(window.session().page().pagedate, kDay);
        const PageGrid &page = window.session().grid();
        QCOMPARE(page.text(1, 1).size(), 1 << 20);
        GridView &view = grid(window);
        window.grab(); // every cell drawn
        const QString hint = view.toolTipAt(view.visualRect(view.model()->index(1, 1)).center());
        QVERIFY(hint.contains(QStringLiteral("&amp;&amp;")));
        QVERIFY(hint.size() < 3000);

        const QPoint diary = diaryAreaCell(false);
        clickCell(view, diary.x(), diary.y());
        press(Qt::Key_F2);
        QTRY_VERIFY(qobject_cast<QTextEdit *>(focused()));
        QVERIFY(qobject_cast<QTextEdit *>(focused())->toPlainText().startsWith(QStringLiteral("bold plain bold")));
        press(Qt::Key_Escape);
        QCOMPARE(page.text(diary.x(), diary.y()).size() > 100000, true);
        window.session().grid().setModified(false);
    }

    // A cell holding `<img src="/dev/zero">` made the Resolve window's
    // tooltip read /dev/zero until memory ran out, and a conflict copy's name
    // showed as a big red message in its title. Every text from a file or a
    // file name shows as it is written: the cells' tooltips in the Resolve
    // and Find windows, the copy's title, the window's own labels. (A
    // harmless `<b>` stands for the picture here.)
    void textFromFilesShowsAsItIsWritten()
    {
        const QString page = MakeFname(m_env.planFolder(), dailydiary, kDay);
        const QString diary = test::richText(QStringLiteral("<b>big</b> plans"));
        QVERIFY(test::writeFile(page, dailyPage(QStringLiteral("<b>big</b> day"), diary)));
        const QString device = QStringLiteral("<font color=red size=7>ann");
        const QString copy =
            QFileInfo(page).dir().filePath(QFileInfo(page).completeBaseName() + QStringLiteral(" (conflicted copy ") +
                                           device + QStringLiteral(" 2024-03-13 181500).txt"));
        QVERIFY(test::writeFile(copy, dailyPage(QStringLiteral("small day"), diary)));

        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(started(window));
        QTRY_COMPARE(window.session().page().pagedate, kDay);
        auto *offer = window.findChild<QPushButton *>(QStringLiteral("resolveButton"));
        QVERIFY(offer);
        QTRY_VERIFY(offer->isVisible());
        for (const char *name : {"plantitlelabel", "statuspanel1"}) {
            const auto *label = window.findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }

        QString copyTitle;
        QString cellTip;
        Dialogs dialogs;
        dialogs.then([&](QWidget *dialog) {
            copyTitle = drawnText(dialog->findChild<QLabel *>(QStringLiteral("otherPageTitle")));
            auto *result = dialog->findChild<QTableView *>(QStringLiteral("resultPage"));
            if (result)
                cellTip = restingTip(result, result->visualRect(result->model()->index(1, 1)).center());
            QTest::keyClick(focused(), Qt::Key_Escape);
        });
        Dialogs::clickLater(offer);
        QVERIFY(dialogs.finished());
        QVERIFY2(copyTitle.contains(QStringLiteral("from ") + device + u','), qPrintable(copyTitle));
        QCOMPARE(cellTip, QStringLiteral("<b>big</b> day"));

        press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<FindWindow *>(QApplication::activeWindow()); }));
        auto *find = qobject_cast<FindWindow *>(QApplication::activeWindow());
        type(QStringLiteral("plans"));
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([find] { return !find->isSearching(); }));
        auto *results = find->findChild<QTableWidget *>(QStringLiteral("sg"));
        QCOMPARE(results->rowCount(), 2); // the page and its copy
        for (int row = 0; row < results->rowCount(); ++row) {
            QTableWidgetItem *found = results->item(row, results->columnCount() - 1);
            QVERIFY(found);
            results->scrollToItem(found);
            const QString tip = restingTip(results, results->visualItemRect(found).center());
            QVERIFY2(tip.startsWith(QStringLiteral("<b>big</b> plans")), qPrintable(tip));
        }
        find->close();
        window.session().grid().setModified(false);
    }

    // Hundreds of names with an impossible date, and a name that is no valid
    // text: one message for each, naming the first few, before the window
    // can be used, and none again when the tree fills once more.
    void aFolderOfBadNamesBringsOneMessageEach()
    {
        QVERIFY(QDir().mkpath(dailyFolder()));
        for (int year = 1000; year < 1300; ++year)
            QVERIFY(test::writeFile(dailyFolder() + QStringLiteral("/dailydiary %1-02-30.txt").arg(year), "DL\r\n"));
        const QString lossy = test::writeFileNamedByBytes(dailyFolder(), "dailydiary 2024-03-14 caf\xe9.txt", "DL\r\n");
        QVERIFY(!lossy.isEmpty());

        Dialogs dialogs;
        dialogs.key(Qt::Key_Return);
        dialogs.key(Qt::Key_Return);
        MainWindow window;
        QVERIFY(started(window));
        QVERIFY(dialogs.finished());
        const QStringList texts = dialogs.texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].startsWith(QStringLiteral("Failed to correctly obtain plan date from filename.")));
        QVERIFY(texts[0].endsWith(QStringLiteral("... and 297 more")));
        QCOMPARE(texts[1], msgUnreachableName() + QStringLiteral("\n\n") + QFileInfo(lossy).fileName());

        window.actions().plans[weeklydiary]->trigger();
        window.actions().plans[dailydiary]->trigger();
        QTest::qWait(100);
        QCOMPARE(dialogs.texts().size(), 2);
    }

    // A link to a program opened nothing unasked once its address named the
    // host or hid its slashes: whatever the spelling, it asks, Enter answers
    // No, and the desktop is handed nothing.
    void aLinkToAProgramAsksHoweverItIsSpelt_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("localhost") << "file://localhost";
        QTest::newRow("escaped slash") << "file://";
        QTest::newRow("dot segments") << "file://";
    }
    void aLinkToAProgramAsksHoweverItIsSpelt()
    {
        QFETCH(QString, prefix);
        const QString program = m_env.home() + QStringLiteral("/tidy.sh");
        QVERIFY(test::writeFile(program, "#!/bin/sh\nexit 0\n"));
        QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QString address = prefix + program;
        if (QByteArrayView(QTest::currentDataTag()) == "escaped slash")
            address = prefix + m_env.home() + QStringLiteral("%2Ftidy.sh");
        else if (QByteArrayView(QTest::currentDataTag()) == "dot segments")
            address = prefix + m_env.home() + QStringLiteral("/../") + QFileInfo(m_env.home()).fileName() +
                      QStringLiteral("/tidy.sh");
        test::UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

        MainWindow window;
        QVERIFY(started(window));
        GridView &view = grid(window);
        const QPoint cell = plainCell(view);
        clickCell(view, cell.x(), cell.y());
        type(QStringLiteral("<a href=\"%1\">tidy up</a>").arg(address));
        press(Qt::Key_Tab);

        Dialogs dialogs;
        dialogs.key(Qt::Key_Return);
        const QRect rect = view.visualRect(view.model()->index(cell.y(), cell.x()));
        QPoint onLink;
        for (int x = rect.left(); x < rect.right() && onLink.isNull(); ++x)
            if (!view.linkAt(QPoint(x, rect.center().y())).isEmpty())
                onLink = QPoint(x + 2, rect.center().y());
        QVERIFY(!onLink.isNull());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onLink);
        QVERIFY(dialogs.finished());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(dialogs.texts().value(0).section(QLatin1Char('\n'), 0, 0), msgRunProgram());
        QCOMPARE(catcher.opened, QList<QUrl>());
        window.session().grid().setModified(false);
    }
};

QTEST_MAIN(TestHostileJourneys)
#include "tst_hostilejourneys.moc"
