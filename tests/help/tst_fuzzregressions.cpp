// Inputs that once broke a reader, kept from fuzzing, and the fuzzers' seed
// files, run through the same cases as the fuzz targets.
#include "../../fuzz/case_htmlrender.h"
#include "../../fuzz/case_httpdecode.h"
#include "../../fuzz/case_tcss.h"

#include <support/fuzzinputs.h>
#include <support/testenv.h>

#include <QtTest>

namespace {

bool g_failed = false;
void recordFailure()
{
    g_failed = true;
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
        dayloom::test::addFuzzInputs(
            {QStringLiteral("httpdecode"), QStringLiteral("tcss"), QStringLiteral("htmlrender")});
    }

    void inputStaysHarmless()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        const QByteArray bytes = dayloom::test::readFile(path);
        g_failed = false;
        static const QHash<QString, dayloom::test::FuzzCase> cases{
            {QStringLiteral("httpdecode"), dayloom::fuzz::httpdecodeCase},
            {QStringLiteral("tcss"), dayloom::fuzz::tcssCase},
            {QStringLiteral("htmlrender"), dayloom::fuzz::htmlrenderCase},
        };
        cases.value(target)(bytes);
        QVERIFY(!g_failed);
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
