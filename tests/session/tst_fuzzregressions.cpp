// Inputs that once broke a reader, kept from fuzzing, and the fuzzers' seed
// files, run through the same cases as the fuzz targets.
#include "../../fuzz/case_cellnumber.h"
#include "../../fuzz/case_filename.h"
#include "../../fuzz/case_markup.h"
#include "../../fuzz/case_planfile.h"
#include "../../fuzz/case_recentini.h"
#include "../../fuzz/case_rtf.h"

#include <support/testenv.h>

#include <QtTest>

namespace {

bool g_failed = false;
void recordFailure()
{
    g_failed = true;
}

// Every file of tests/data/fuzz-NAME (found faults) and fuzz/corpus/NAME (seeds).
void addInputs(const QString &name)
{
    const QString tests = qEnvironmentVariable("DAYLOOM_TEST_SOURCE");
    for (const QString &folder :
         {tests + QStringLiteral("/data/fuzz-") + name, tests + QStringLiteral("/../fuzz/corpus/") + name}) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name + QLatin1Char('/') + file)) << name << dir.filePath(file);
    }
}

} // namespace

class TestFuzzRegressions : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DAYLOOM_TEST_SOURCE"), "run through ctest");
        dayloom::fuzz::checkFailed() = recordFailure;
    }

    void inputStaysHarmless_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        for (const char *name : {"planfile", "filename", "cellnumber", "markup", "rtf", "recentini"})
            addInputs(QString::fromLatin1(name));
    }
    void inputStaysHarmless()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        const QByteArray bytes = dayloom::test::readFile(path);
        g_failed = false;
        using namespace dayloom::fuzz;
        if (target == QLatin1String("planfile"))
            planfileCase(bytes);
        else if (target == QLatin1String("filename"))
            filenameCase(bytes);
        else if (target == QLatin1String("cellnumber"))
            cellnumberCase(bytes);
        else if (target == QLatin1String("markup"))
            markupCase(bytes);
        else if (target == QLatin1String("rtf"))
            rtfCase(bytes);
        else
            recentiniCase(bytes);
        QVERIFY(!g_failed);
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
