// Inputs that once broke a reader, kept from fuzzing, and the fuzzers' seed
// files, run through the same cases as the fuzz targets.
#include "../../fuzz/case_htmlrender.h"
#include "../../fuzz/case_httpdecode.h"
#include "../../fuzz/case_tcss.h"

#include <support/fuzzinputs.h>
#include <support/testenv.h>

#include <QtTest>

class TestFuzzRegressions : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DAYLOOM_TEST_SOURCE"), "run through ctest");
    }

    void inputStaysHarmless_data()
    {
        dayloom::test::addFuzzInputs(
            {QStringLiteral("httpdecode"), QStringLiteral("tcss"), QStringLiteral("htmlrender")});
    }

    void inputStaysHarmless()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, input);
        static const QHash<QString, dayloom::test::FuzzCase> cases{
            {QStringLiteral("httpdecode"), dayloom::fuzz::httpdecodeCase},
            {QStringLiteral("tcss"), dayloom::fuzz::tcssCase},
            {QStringLiteral("htmlrender"), dayloom::fuzz::htmlrenderCase},
        };
        QVERIFY(dayloom::test::runsClean(cases.value(target), input));
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
