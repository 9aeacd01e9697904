// Tools, Export... as a person uses it: the format picked with the keys, the
// target typed, Enter; the export's message; the same again asks before it
// overwrites.
#include "journey.h"

#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <support/testenv.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

using namespace dayloom;
using namespace dayloom::journey;

class TestExportJourneys : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    // The dialog's steps: Markdown with Down on the format, the target typed over the proposed one, Enter.
    void exportAsMarkdown(Dialogs &dialogs, const QString &target)
    {
        dialogs.then([target](QWidget *dialog) {
            QVERIFY(qobject_cast<QComboBox *>(focused()));
            QTest::keyClick(focused(), Qt::Key_Down);
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("targetedit"));
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focused(), target);
            QTest::keyClick(focused(), Qt::Key_Return);
        });
    }

private slots:
    void aDiaryGoesToMarkdownAndIsNotOverwrittenUnasked()
    {
        const QDate day(2024, 3, 13);
        PageGrid grid;
        LayoutOptions options;
        layOutKind(grid, dailydiary, day, options);
        grid.setText(1, 1, QStringLiteral("<b>Swim</b> at nine"));
        QVERIFY(test::writeFile(MakeFname(m_env.planFolder(), dailydiary, day), serializePlan(grid, dailydiary, false)));
        MainWindow window;
        QVERIFY(started(window));
        const QString target = m_env.home() + QStringLiteral("/diary.md");

        {
            Dialogs dialogs;
            exportAsMarkdown(dialogs, target);
            dialogs.key(Qt::Key_Return); // the closing message
            window.actions().exportPages->trigger();
            QVERIFY(dialogs.finished());
            QCOMPARE(dialogs.texts().value(1).section(u'\n', 0, 0), QStringLiteral("Exported 1 file as Markdown"));
        }
        const QString written = QString::fromUtf8(test::readFile(target));
        QVERIFY2(written.contains(QStringLiteral("| **Swim** at nine |")), qPrintable(written));

        // The same export again asks first, and Enter keeps the first one: No is the default.
        const QByteArray first = test::readFile(target);
        QVERIFY(test::writeFile(target, first + "<!-- kept -->"));
        {
            Dialogs again;
            exportAsMarkdown(again, target);
            again.key(Qt::Key_Return);
            window.actions().exportPages->trigger();
            QVERIFY(again.finished());
            QCOMPARE(again.texts().value(1),
                     QStringLiteral("Output file already exists. Are you sure you want to overwrite it?\n\n") + target);
        }
        QCOMPARE(test::readFile(target), first + "<!-- kept -->");

        // A file no export wrote is never offered for overwriting.
        QVERIFY(test::writeFile(target, "kept"));
        Dialogs refused;
        exportAsMarkdown(refused, target);
        refused.key(Qt::Key_Return);
        window.actions().exportPages->trigger();
        QVERIFY(refused.finished());
        QVERIFY2(refused.texts().value(1).startsWith(QStringLiteral("That file was not written by an export")),
                 qPrintable(refused.texts().join(u'|')));
        QCOMPARE(test::readFile(target), QByteArray("kept"));
    }

    // CSV into a folder of a person's own files: refused, every file kept.
    void aFolderOfOtherFilesIsNeverReplaced()
    {
        const QDate day(2024, 3, 13);
        PageGrid grid;
        LayoutOptions options;
        layOutKind(grid, dailydiary, day, options);
        grid.setText(1, 1, QStringLiteral("Swim"));
        QVERIFY(test::writeFile(MakeFname(m_env.planFolder(), dailydiary, day), serializePlan(grid, dailydiary, false)));
        const QString papers = m_env.home() + QStringLiteral("/tax papers");
        QVERIFY(test::writeFile(papers + QStringLiteral("/2025 return.pdf"), "%PDF return"));
        MainWindow window;
        QVERIFY(started(window));

        Dialogs dialogs;
        dialogs.then([papers](QWidget *dialog) {
            QTest::keyClick(focused(), Qt::Key_Down);
            QTest::keyClick(focused(), Qt::Key_Down); // CSV
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("targetedit"));
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focused(), papers);
            QTest::keyClick(focused(), Qt::Key_Return);
        });
        dialogs.key(Qt::Key_Return); // the message; Enter would have said Yes to a question
        window.actions().exportPages->trigger();
        QVERIFY(dialogs.finished());
        QVERIFY2(dialogs.texts().value(1).startsWith(QStringLiteral("That folder holds files no export wrote")),
                 qPrintable(dialogs.texts().join(u'|')));
        QCOMPARE(QDir(papers).entryList(QDir::Files), QStringList{QStringLiteral("2025 return.pdf")});
        QCOMPARE(test::readFile(papers + QStringLiteral("/2025 return.pdf")), QByteArray("%PDF return"));
    }
};

QTEST_MAIN(TestExportJourneys)
#include "tst_exportjourneys.moc"
