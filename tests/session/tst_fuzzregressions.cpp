// Inputs that once broke a reader, kept from fuzzing, and the fuzzers' seed
// files, run through the same cases as the fuzz targets.
#include "../../fuzz/case_celldraw.h"
#include "../../fuzz/case_cellnumber.h"
#include "../../fuzz/case_chartseries.h"
#include "../../fuzz/case_exportplan.h"
#include "../../fuzz/case_filename.h"
#include "../../fuzz/case_linkdecision.h"
#include "../../fuzz/case_markup.h"
#include "../../fuzz/case_planfile.h"
#include "../../fuzz/case_recentini.h"
#include "../../fuzz/case_rtf.h"
#include "../../fuzz/case_sealedpage.h"

#include <support/fuzzinputs.h>
#include <support/testenv.h>

#include <QtTest>

class TestFuzzRegressions : public QObject {
    Q_OBJECT
    dayloom::test::TestEnvironment m_env;

private slots:
    void initTestCase()
    {
        // The failure message tells how to run it: the suite stops unless ctest has set this
        // variable.
        QVERIFY2(!qEnvironmentVariableIsEmpty("DAYLOOM_TEST_SOURCE"), "run through ctest");
    }

    void inputStaysHarmless_data()
    {
        // Adds one row per input file of each named target, with the columns target and input that
        // inputStaysHarmless fetches.
        dayloom::test::addFuzzInputs({QStringLiteral("planfile"), QStringLiteral("filename"),
                                      QStringLiteral("cellnumber"), QStringLiteral("markup"), QStringLiteral("rtf"),
                                      QStringLiteral("recentini"), QStringLiteral("exportplan"),
                                      QStringLiteral("linkdecision"), QStringLiteral("chartseries"),
                                      QStringLiteral("celldraw"), QStringLiteral("sealedpage")});
    }

    void inputStaysHarmless()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, input);
        // Built once for all rows. cases.value() returns a default FuzzCase for a name not listed
        // here, so these keys must match the targets passed to addFuzzInputs.
        static const QHash<QString, dayloom::test::FuzzCase> cases{
            {QStringLiteral("planfile"), dayloom::fuzz::planfileCase},
            {QStringLiteral("filename"), dayloom::fuzz::filenameCase},
            {QStringLiteral("cellnumber"), dayloom::fuzz::cellnumberCase},
            {QStringLiteral("markup"), dayloom::fuzz::markupCase},
            {QStringLiteral("rtf"), dayloom::fuzz::rtfCase},
            {QStringLiteral("recentini"), dayloom::fuzz::recentiniCase},
            {QStringLiteral("exportplan"), dayloom::fuzz::exportplanCase},
            {QStringLiteral("linkdecision"), dayloom::fuzz::linkdecisionCase},
            {QStringLiteral("chartseries"), dayloom::fuzz::chartseriesCase},
            {QStringLiteral("celldraw"), dayloom::fuzz::celldrawCase},
            {QStringLiteral("sealedpage"), dayloom::fuzz::sealedpageCase},
        };
        // runsClean runs the target's case on the input and reports whether it stayed harmless.
        QVERIFY(dayloom::test::runsClean(cases.value(target), input));
    }
};

// QTEST_MAIN sets up a full application object, unlike the GUI-less suites.
QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
