// Inputs that once broke a reader, kept from fuzzing, and the fuzzers' seed
// files, run through the same cases as the fuzz targets.
#include "../../fuzz/case_htmlrender.h"
#include "../../fuzz/case_httpdecode.h"
#include "../../fuzz/case_tcss.h"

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
        for (const char *name : {"httpdecode", "tcss", "htmlrender"})
            addInputs(QString::fromLatin1(name));
    }
    void inputStaysHarmless()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        const QByteArray bytes = dayloom::test::readFile(path);
        g_failed = false;
        using namespace dayloom::fuzz;
        if (target == QLatin1String("httpdecode"))
            httpdecodeCase(bytes);
        else if (target == QLatin1String("tcss"))
            tcssCase(bytes);
        else
            htmlrenderCase(bytes);
        QVERIFY(!g_failed);
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
