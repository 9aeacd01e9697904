// A plan folder holding things that are not plan files: a folder link back up
// the tree, a link to itself, a dangling link, a named pipe, an endless device,
// a file that fails to read and one without read permission. Search and export
// must skip them, finish and keep every real page.
#include <export/exportall.h>
#include <search/filesearch.h>
#include <support/scriptedmessages.h>
#include <support/testenv.h>

#include <QtTest>

#include <sys/stat.h>

using namespace dayloom;

namespace {

QByteArray notesPage(const QByteArray &text)
{
    return "DL\r\n\r\nnotespage\r\n1.33\r\n\r\n\r\n1\r\n2\r\n" + text + "\r\n\r\n" + QByteArray("\0\r\n", 3);
}

} // namespace

class TestFaultFolders : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    QString m_plans;

    QString at(const QString &relative) const { return m_plans + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        m_plans = m_env.planFolder();
        QVERIFY(test::writeFile(at("good.txt"), notesPage("needle one")));
        QVERIFY(test::writeFile(at("folder.txt/inner.txt"), notesPage("needle two")));
        QVERIFY(QFile::link(m_plans, at("folder.txt/loop")));
        QVERIFY(QFile::link(at("self.txt"), at("self.txt")));
        QVERIFY(QFile::link(at("missing"), at("gone.txt")));
        QCOMPARE(::mkfifo(QFile::encodeName(at("pipe.txt")).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), at("zero.txt")));
        // Opens, then every read fails: the kernel refuses to read address 0.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), at("mem.txt")));
        QVERIFY(test::writeFile(at("unreadable.txt"), "needle, but no permission to read it"));
        QVERIFY(QFile::setPermissions(at("unreadable.txt"), {}));
    }

    void searchSkipsWhatIsNotAPage_data()
    {
        QTest::addColumn<bool>("portable");
        QTest::newRow("system walk") << false;
        QTest::newRow("portable walk") << true;
    }
    void searchSkipsWhatIsNotAPage()
    {
        QFETCH(bool, portable);
        tfilesearchsettings settings;
        settings.strtofind = QStringLiteral("needle");
        settings.pathname = m_plans;
        std::atomic_bool stop{false};
        QStringList found;
        FileSearch search(settings);
        search.setPortableWalk(portable);
        QVERIFY(search.run(
            stop, [&](const FileSearchHit &hit) { found << hit.fullPath().mid(m_plans.size() + 1); }));
        found.sort();
        // Root reads a file without read permission all the same.
        QStringList expected{"folder.txt/inner.txt", "good.txt"};
        if (::geteuid() == 0)
            expected << "unreadable.txt";
        QCOMPARE(found, expected);
    }

    void exportSkipsWhatIsNotAPage()
    {
        ExportRequest request;
        request.sourceFolder = m_plans;
        request.outputPath = m_env.home() + QStringLiteral("/export.txt");
        request.askToProceed = false;
        const ExportResult result = exportAllToText(request, m_messages);
        QCOMPARE(result.outcome, ExportResult::Completed);
        QCOMPARE(result.exported, 2);
        const QByteArray output = test::readFile(request.outputPath);
        QVERIFY(output.contains("needle one"));
        QVERIFY(output.contains("needle two"));
        QVERIFY(!output.contains("no permission"));
    }
};

QTEST_GUILESS_MAIN(TestFaultFolders)
#include "tst_faultfolders.moc"
