// Inputs that once broke a reader, kept from fuzzing, and the fuzzers' seed
// files, run through the same cases as the fuzz targets.
#include "../../fuzz/case_cellnumber.h"
#include "../../fuzz/case_filename.h"
#include "../../fuzz/case_markup.h"
#include "../../fuzz/case_planfile.h"
#include "../../fuzz/case_recentini.h"
#include "../../fuzz/case_rtf.h"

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
        dayloom::test::addFuzzInputs({QStringLiteral("planfile"), QStringLiteral("filename"),
                                      QStringLiteral("cellnumber"), QStringLiteral("markup"), QStringLiteral("rtf"),
                                      QStringLiteral("recentini")});
    }

    void inputStaysHarmless()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        static const QHash<QString, dayloom::test::FuzzCase> cases{
            {QStringLiteral("planfile"), dayloom::fuzz::planfileCase},
            {QStringLiteral("filename"), dayloom::fuzz::filenameCase},
            {QStringLiteral("cellnumber"), dayloom::fuzz::cellnumberCase},
            {QStringLiteral("markup"), dayloom::fuzz::markupCase},
            {QStringLiteral("rtf"), dayloom::fuzz::rtfCase},
            {QStringLiteral("recentini"), dayloom::fuzz::recentiniCase},
        };
        QVERIFY(dayloom::test::runsClean(cases.value(target), path));
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
