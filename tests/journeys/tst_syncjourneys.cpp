// A plan folder kept in step with another computer: a page saved there while
// it is open here is never written over without the question, and each of its
// answers does what it says, from the keys and the dialog a person uses.
#include "journey.h"

#include <planner/filenaming.h>
#include <planner/syncfiles.h>
#include <session/session.h>
#include <support/testenv.h>
#include <ui/find/findwindow.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace dayloom;
using namespace dayloom::journey;

namespace {

const QDate kDay(2024, 3, 13);

// The message box's own button with this text.
Dialogs::Step pressButton(const QString &text)
{
    return [text](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no button ") + text));
    };
}

// The Resolve window, open on its first difference: Alt+O takes the other's text, Alt+S saves.
Dialogs::Step takeTheOtherAndSave()
{
    return [](QWidget *) {
        QTest::keyClick(focused(), Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier);
    };
}

} // namespace

class TestSyncJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    QString dailyFolder() const { return m_env.planFolder() + QStringLiteral("/daily"); }

    // What arrives from the other computer: the saved page with its first words changed, renamed over the file.
    static void arriveFromOtherComputer(const QString &path, const QByteArray &from, const QByteArray &to)
    {
        QByteArray bytes = test::readFile(path);
        QVERIFY(bytes.contains(from));
        bytes.replace(from, to);
        const QString temporary = QFileInfo(path).dir().filePath(QStringLiteral(".syncthing.page.tmp"));
        QVERIFY(test::writeFile(temporary, bytes));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(temporary, path));
    }

    // Today's page typed and saved here, typed into again, and meanwhile
    // saved on the other computer: the page's file.
    QString pageChangedOnBothSides(MainWindow &window)
    {
        typeIntoFirstCell(window, QStringLiteral("first"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QString path = window.session().page().currentfile;
        typeIntoFirstCell(window, QStringLiteral("mine"));
        [&] {
            QVERIFY(test::readFile(path).contains("first"));
            arriveFromOtherComputer(path, "first", "theirs");
        }();
        // The window notices it, keeps the words typed, and says so.
        const auto *status = window.findChild<QLabel *>(QStringLiteral("statuspanel1"));
        [&] {
            QVERIFY(status);
            QTRY_VERIFY(status->text().contains(QStringLiteral("changed on disk")));
        }();
        return path;
    }

    // The page on show, saved with "first", and the other computer's version
    // of it arriving as a Syncthing conflict copy; the copy's path.
    QString conflictArrives(MainWindow &window, QPoint &cell)
    {
        cell = typeIntoFirstCell(window, QStringLiteral("first"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QString path = window.session().page().currentfile;
        QByteArray bytes = test::readFile(path);
        bytes.replace("first", "theirs");
        const QString copy = QFileInfo(path).dir().filePath(
            QFileInfo(path).completeBaseName() + QStringLiteral(".sync-conflict-20240313-181500-LAPTOP7.txt"));
        [&] { QVERIFY(test::writeFile(copy, bytes)); }();
        return copy;
    }

    // The window started with kDay's date, as every journey here does: that day's diary on show.
    static bool startedOnDay(MainWindow &window)
    {
        return started(window) && QTest::qWaitFor([&] { return window.session().page().pagedate == kDay; });
    }

    QStringList conflictCopies() const
    {
        QStringList copies;
        for (const QString &name : QDir(dailyFolder()).entryList(QDir::Files))
            if (isConflictCopyName(name))
                copies << name;
        return copies;
    }

private slots:
    void init() { test::removeFolder(dailyFolder()); }

    void savingOverAPageChangedElsewhereAsks_data()
    {
        QTest::addColumn<QString>("answer"); // a button's text, or "Esc"
        QTest::addColumn<QByteArray>("fileHolds");
        QTest::addColumn<int>("copies");
        QTest::newRow("Keep both") << "Keep both" << QByteArray("mine") << 1;
        QTest::newRow("Use the version on disk") << "Use the version on disk" << QByteArray("theirs") << 0;
        QTest::newRow("Overwrite") << "Overwrite" << QByteArray("mine") << 0;
        QTest::newRow("Esc") << "Esc" << QByteArray("theirs") << 0;
    }
    void savingOverAPageChangedElsewhereAsks()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, fileHolds);
        QFETCH(int, copies);
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(window));
        const QString path = pageChangedOnBothSides(window);
        Dialogs dialogs;
        if (answer == QLatin1String("Esc"))
            dialogs.key(Qt::Key_Escape);
        else
            dialogs.then(pressButton(answer));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{DiskGuard::changedOnDiskText() + QStringLiteral("\n\n") + path});
        QVERIFY(test::readFile(path).contains(fileHolds));
        QCOMPARE(conflictCopies().size(), copies);
        if (copies)
            QVERIFY(test::readFile(QDir(dailyFolder()).filePath(conflictCopies().first())).contains("theirs"));
        // The grid shows what the file will hold, or still the person's unsaved words.
        const QPoint cell = plainCell(grid(window));
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), answer == QLatin1String("Use the version on disk")
                                                                       ? QStringLiteral("theirs")
                                                                       : QStringLiteral("mine"));
        QCOMPARE(window.session().grid().isModified(), answer == QLatin1String("Esc"));
        window.session().grid().setModified(false);
    }

    // The other computer gave the open page's entry a label, renaming its
    // file: the changes could not be saved any more, not even from the quit
    // prompt. Now the prompt asks what to keep, and Keep both keeps both.
    void aPageRenamedOnTheOtherComputerIsSavedFromTheQuitPrompt()
    {
        auto window = std::make_unique<MainWindow>(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(*window));
        typeIntoFirstCell(*window, QStringLiteral("first"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QString path = window->session().page().currentfile;
        typeIntoFirstCell(*window, QStringLiteral("mine"));
        const QString renamed = withLabel(path, TExtraFileInfo{-1, QStringLiteral("Holiday")});
        QVERIFY(QFile::rename(path, renamed));
        const auto *status = window->findChild<QLabel *>(QStringLiteral("statuspanel1"));
        QVERIFY(status);
        QTRY_VERIFY(status->text().contains(QStringLiteral("renamed on disk")));

        Dialogs dialogs;
        dialogs.click(QMessageBox::Yes);
        dialogs.then(pressButton(QStringLiteral("Keep both")));
        press(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(),
                 (QStringList{kPrompt, DiskGuard::renamedOnDiskText() + QStringLiteral("\n\n") + renamed}));
        QTRY_VERIFY(!window->isVisible());
        window.reset();
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(test::readFile(renamed).contains("mine"));
        const QStringList copies = conflictCopies();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(parseConflictCopyName(copies.first())->originalName, QFileInfo(renamed).fileName());
        QVERIFY(test::readFile(QDir(dailyFolder()).filePath(copies.first())).contains("first"));
    }

    // A page on show and left alone follows a version that arrives: the grid
    // shows it and nothing is asked; the next save writes without a question.
    void aPageLeftAloneShowsWhatArrives()
    {
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(window));
        const QPoint cell = typeIntoFirstCell(window, QStringLiteral("first"));
        press(Qt::Key_S, Qt::ControlModifier);
        const QString path = window.session().page().currentfile;
        Dialogs dialogs;
        arriveFromOtherComputer(path, "first", "theirs");
        QTRY_COMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("theirs"));
        QVERIFY(!window.session().grid().isModified());
        typeIntoFirstCell(window, QStringLiteral("again"));
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(test::readFile(path).contains("again"));
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // Closing with the prompt: Yes to saving, then Cancel to the change on
    // disk keeps the window open with the person's words.
    void closingDoesNotWriteOverItEither()
    {
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(window));
        const QString path = pageChangedOnBothSides(window);
        Dialogs dialogs;
        dialogs.click(QMessageBox::Yes);
        dialogs.then(pressButton(QStringLiteral("Cancel")));
        press(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts().size(), 2);
        QCOMPARE(dialogs.texts().first(), kPrompt);
        QVERIFY(window.isVisible());
        QVERIFY(test::readFile(path).contains("theirs"));
        QVERIFY(window.session().grid().isModified());
        window.session().grid().setModified(false);
    }

    // A conflict copy arrives beside the page on show: the window offers to
    // resolve it; the person takes the other computer's text and saves, or
    // leaves with Esc and nothing changes.
    void aConflictCopyIsResolvedFromTheOffer_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("take the other, save") << true;
        QTest::newRow("Esc") << false;
    }
    void aConflictCopyIsResolvedFromTheOffer()
    {
        QFETCH(bool, save);
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(window));
        QPoint cell;
        const QString copy = conflictArrives(window, cell);
        const QString path = window.session().page().currentfile;
        auto *offer = window.findChild<QPushButton *>(QStringLiteral("resolveButton"));
        QVERIFY(offer);
        QTRY_VERIFY(offer->isVisible());
        const auto *status = window.findChild<QLabel *>(QStringLiteral("statuspanel1"));
        QVERIFY(status->text().contains(QStringLiteral("A conflict copy of this page")));

        Dialogs dialogs;
        if (save)
            dialogs.then(takeTheOtherAndSave());
        else
            dialogs.key(Qt::Key_Escape);
        Dialogs::clickLater(offer);
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Resolve conflict - ") + QFileInfo(path).fileName()});

        QCOMPARE(QFileInfo::exists(copy), !save);
        QCOMPARE(offer->isVisible(), !save);
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()),
                 save ? QStringLiteral("theirs") : QStringLiteral("first"));
        QVERIFY(!window.session().grid().isModified());
        QVERIFY(test::readFile(path).contains(save ? "theirs" : "first"));
        if (save) {
            QCOMPARE(m_env.trashedFiles(), QStringList{QFileInfo(copy).fileName()});
            QCOMPARE(status->text().trimmed(), QStringLiteral("Conflict resolved"));
        }
    }

    // Find lists a word that only the other computer's version holds; opening
    // that hit shows the page with the Resolve window, where the person takes
    // the other's text and saves. (Opened on its own, the copy was a page that
    // could not be saved.)
    void aHitInAConflictCopyLeadsToResolving()
    {
        MainWindow window(kDay.toString(Qt::ISODate));
        QVERIFY(startedOnDay(window));
        QPoint cell;
        const QString copy = conflictArrives(window, cell);
        const QString path = window.session().page().currentfile;
        press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<FindWindow *>(QApplication::activeWindow()); }));
        auto *find = qobject_cast<FindWindow *>(QApplication::activeWindow());
        type(QStringLiteral("theirs"));
        press(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([find] { return !find->isSearching(); }));
        auto *results = find->findChild<QTableWidget *>(QStringLiteral("sg"));
        QCOMPARE(results->rowCount(), 1);

        Dialogs dialogs;
        dialogs.then(takeTheOtherAndSave());
        QTimer::singleShot(0, results, [results] {
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                              results->visualItemRect(results->item(0, 0)).center());
        });
        QVERIFY(dialogs.finished());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Resolve conflict - ") + QFileInfo(path).fileName()});
        QCOMPARE(window.session().page().currentfile, path);
        QCOMPARE(window.session().grid().text(cell.x(), cell.y()), QStringLiteral("theirs"));
        QVERIFY(test::readFile(path).contains("theirs"));
        QVERIFY(!QFileInfo::exists(copy));
        find->close();
    }
};

QTEST_MAIN(TestSyncJourneys)
#include "tst_syncjourneys.moc"
