// Files that are no plan files, or lie about themselves, opened as pages: a
// clear message or a page, never a crash, a hang or memory out of proportion.
#include <pages/pagegrid.h>
#include <planner/filenaming.h>
#include <planner/plandates.h>
#include <planner/regularfile.h>
#include <session/session.h>
#include <support/scriptedfiles.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QRandomGenerator>
#include <QtTest>

#include <sys/stat.h>

using namespace dayloom;

namespace {

// Each refused load in these tables ends with this kCannotLoad text, shown after a more specific
// message; the texts are compared in full and in order.
const QString kNotValid = QStringLiteral("The file is not a valid Dayloom file.");
const QString kCannotLoad = QStringLiteral("Cannot load file.");

// Builds the header up to and including the column and row counts, taken as raw bytes so a row can
// hold values no int has or a negative one. For example, header("1", "5") ends "\r\n1\r\n5\r\n",
// and the cell lines follow.
QByteArray header(const QByteArray &columns, const QByteArray &rows)
{
    return "DL\r\n\r\nnotespage\r\n1.33\r\n\r\n\r\n" + columns + "\r\n" + rows + "\r\n";
}

// The fixed seed 13 gives the same bytes on every run, so a failing row comes back the same.
// fillRange writes size / 4 words of 32 bits, and every size used here is a multiple of 4.
QByteArray garbage(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(13);
    random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

} // namespace

class TestFaultLoad : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    // Records what the session shows, so each row can compare texts() with its expected messages.
    test::ScriptedMessages m_messages;
    test::ScriptedFiles m_files;

    std::unique_ptr<Session> newSession()
    {
        // Clearing the messages after SwitchPlan keeps anything shown while the first page is
        // built out of the comparison; only the load under test counts.
        auto s = std::make_unique<Session>(m_messages, m_files);
        s->setPlanFolder(m_env.planFolder());
        s->SwitchPlan(notespage);
        m_messages.clear();
        return s;
    }
    // Hostile files go under the home folder, outside the plan folder.
    QString scratch(const QString &name) const { return m_env.home() + QStringLiteral("/") + name; }

private slots:
    void hostileFilesLoadOrAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages");
        // Column 0 from row 1 (row 0 is the page's heading), when the file loads.
        QTest::addColumn<QStringList>("cells");

        // A single line of 50 MB has no line break where the header expects one, so it is refused
        // rather than read as a page.
        QTest::newRow("50 MB on one line")
            << QByteArray(50 * 1024 * 1024, 'x') << QStringList{kNotValid, kCannotLoad} << QStringList();
        QTest::newRow("binary garbage") << garbage(4 * 1024 * 1024) << QStringList{kNotValid, kCannotLoad}
                                        << QStringList();
        QTest::newRow("signature then garbage")
            << "DL\r\n" + garbage(1024 * 1024) << QStringList{kNotValid, kCannotLoad} << QStringList();
        // Positions are counted, never allocated: the lines land down column 0.
        QTest::newRow("two billion rows")
            << header("2000000000", "2000000000") + "\r\none\r\ntwo\r\n" + QByteArray("\0\r\n", 3) << QStringList()
            << QStringList{"one", "two"};
        // A row count that does not fit in an int is refused with a number conversion error rather
        // than taken as a size.
        QTest::newRow("row count past int")
            << header("1", "99999999999") << QStringList{"Error converting numbers while loading file.", kCannotLoad}
            << QStringList();
        // Every line a column of its own, all in row 0: the cells below stay as they were.
        QTest::newRow("negative row count")
            << header("1", "-5") + "\r\ntwo\r\n" + QByteArray("\0\r\n", 3) << QStringList() << QStringList{""};
        // The length 24 counts every byte, including the NULs inside the literal. Header row count
        // 5, so the lines "one", "t\0o", "\0" and "four" become four cells, NULs kept.
        QTest::newRow("NUL in the middle")
            << header("1", "5") + QByteArray("\r\none\r\nt\0o\r\n\0\r\nfour\r\n\0\r\n", 24) << QStringList()
            << QStringList{"one", QString::fromLatin1("t\0o", 3), QString(QChar(0)), "four"};
        // A NUL inside the page kind's name makes the header invalid.
        QTest::newRow("NUL in the header")
            << QByteArray("DL\r\n\r\nnotes\0page\r\n", 19) << QStringList{kNotValid, kCannotLoad} << QStringList();
        // The file stops after the version line, so reading the counts that should follow fails as
        // a number conversion.
        QTest::newRow("header cut short")
            << QByteArray("DL\r\n\r\nnotespage\r\n1.33\r\n")
            << QStringList{"Error converting numbers while loading file.", kCannotLoad} << QStringList();
        // A single cell of 50 MB is loaded whole, between its neighbours "one" and "three".
        QTest::newRow("50 MB cell") << header("1", "4") + "\r\none\r\n" + QByteArray(50 * 1024 * 1024, 'y') +
                                           "\r\nthree\r\n"
                                    << QStringList()
                                    << QStringList{"one", QString(50 * 1024 * 1024, QLatin1Char('y')), "three"};
    }
    void hostileFilesLoadOrAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, cells);
        const QString path = scratch(QStringLiteral("hostile.txt"));
        QVERIFY(test::writeFile(path, content));
        // Frees the test's own copy, up to 50 MB, before loading, so it is not held while the
        // session reads the file.
        content.clear();
        auto s = newSession();
        // loadplan reports success exactly when the row expects no message; the heading cell is
        // checked only then.
        QCOMPARE(s->loadplan(path, dateZero()), messages.isEmpty());
        QCOMPARE(m_messages.texts(), messages);
        if (messages.isEmpty())
            QCOMPARE(s->grid().text(0, 0), QStringLiteral("NOTES"));
        // Cells are compared from row 1 because row 0 holds the heading.
        for (int row = 0; row < cells.size(); ++row)
            QCOMPARE(s->grid().text(0, row + 1), cells[row]);
        QFile::remove(path);
    }

    void thingsThatAreNotFilesAreRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("folder") << "folder" << QStringList{kNotValid, kCannotLoad};
        QTest::newRow("named pipe") << "pipe" << QStringList{kNotValid, kCannotLoad};
        QTest::newRow("endless device") << "zero" << QStringList{kNotValid, kCannotLoad};
        QTest::newRow("symbolic link loop") << "loop" << QStringList{"Cannot find file.", kCannotLoad};
    }
    void thingsThatAreNotFilesAreRefused()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, messages);
        // Named like a dated page, so the date is read from the header too.
        const QString path = scratch(QStringLiteral("dailydiary 2024-03-13.txt"));
        if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (what == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (what == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QVERIFY(QFile::link(path, path));
        auto s = newSession();
        // A pipe with no writer would block either call for good.
        QCOMPARE(GetDateFromFilename(path, m_messages), dateZero());
        // Passing the date from the name checks that the refusal still holds when a date is
        // supplied, and the page kind stays notespage.
        QVERIFY(!s->loadplan(path, QDate(2024, 3, 13)));
        QCOMPARE(m_messages.texts(), messages);
        QCOMPARE(s->page().currentplan, notespage);
        if (what == QLatin1String("folder"))
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(QFile::remove(path));
    }

    void aNameThatIsNoTextIsNamedAsSuch()
    {
        // The name is given as raw bytes, so the resulting path may not be representable as text;
        // loadplan must refuse with msgUnreachableName() before kCannotLoad.
        const QString path =
            test::writeFileNamedByBytes(QFileInfo(scratch(QStringLiteral("x"))).path(), "caf\xe9.txt", "DL\r\n");
        QVERIFY(!path.isEmpty());
        auto s = newSession();
        QVERIFY(!s->loadplan(path, dateZero()));
        QCOMPARE(m_messages.texts(), (QStringList{msgUnreachableName(), kCannotLoad}));
    }
};

QTEST_GUILESS_MAIN(TestFaultLoad)
#include "tst_faultload.moc"
