/*
 * Checks runExportAllWithProgress against five small plan pages that initTestCase writes once into
 * the test environment's plan folder, with m_mainWindow shown as their parent. Each test goes
 * through run(), which builds the request, scripts a yes answer and gathers every status text in
 * m_status. init empties m_status and the scripted messages before each test, so the texts a test
 * checks come only from its own export. One test passes a long dialog delay and checks the
 * completed path. The other passes zero and cancels the progress dialog from a timer.
 */
#include <support/scriptedmessages.h>
#include <support/testenv.h>
#include <ui/export/exportallprogress.h>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace dayloom;

class TestExportAllProgress : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    test::ScriptedMessages m_messages;
    QWidget m_mainWindow;
    QStringList m_status;

    // dialogDelayMs goes straight to runExportAllWithProgress, and the status callback appends
    // each text it is given to m_status in order.
    ExportResult run(int dialogDelayMs)
    {
        ExportRequest request;
        request.sourceFolder = m_env.planFolder();
        request.outputPath = m_env.home() + QStringLiteral("/export.txt");
        request.askBeforeOverwrite = false;
        // Queues a yes for the next question the export asks through m_messages.
        m_messages.setNextAnswer(true);
        return runExportAllWithProgress(
            &m_mainWindow, request, m_messages, [this](const QString &text) { m_status << text; }, dialogDelayMs);
    }

private slots:
    void initTestCase()
    {
        for (int i = 0; i < 5; ++i)
            QVERIFY(test::writeFile(m_env.planFolder() + QStringLiteral("/page%1.txt").arg(i),
                                    "DL\r\n\r\ntodolist\r\n1.33\r\n\r\n\r\n1\r\n1\r\nItem\r\n"));
        m_mainWindow.show();
    }
    void init()
    {
        m_status.clear();
        m_messages.clear();
    }

    void statusLineShowsProgressThenCompletion()
    {
        // With a 60000 ms delay the test expects no dialog interaction; the status still gets one
        // progress line, then the completion line.
        const ExportResult result = run(60000);
        QCOMPARE(result.outcome, ExportResult::Completed);
        QCOMPARE(m_status, QStringList({"Processed 1", "Export completed"}));
        QCOMPARE(m_messages.texts().last(),
                 QStringLiteral("Exported 5 files as a single plain text file\r\n (0 files failed)"));
        QVERIFY(!QApplication::overrideCursor());
    }

    void cancelInTheDialogStopsTheExport()
    {
        // A zero single-shot timer only runs once events are processed, which here happens inside
        // the export call while its dialog is up.
        QTimer::singleShot(0, this, [] {
            QProgressDialog *dialog = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *found = qobject_cast<QProgressDialog *>(widget))
                    dialog = found;
            QVERIFY(dialog && dialog->isVisible());
            dialog->cancel();
        });
        const ExportResult result = run(0);
        QCOMPARE(result.outcome, ExportResult::Cancelled);
        // Cancelling after the first page leaves processed at 1.
        QCOMPARE(result.processed, 1);
        QCOMPARE(m_status.last(), QStringLiteral("Export cancelled"));
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestExportAllProgress)
#include "tst_exportallprogress.moc"
