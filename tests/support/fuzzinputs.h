#pragma once
// Runs saved fuzz inputs through the fuzz targets' own cases: every file of
// tests/data/fuzz-NAME (inputs that once broke a reader) and fuzz/corpus/NAME
// (the seeds), and the large seeds of fuzz/largeseeds.h.

#include "../../fuzz/fuzzsupport.h"
#include "../../fuzz/largeseeds.h"

#include <support/testenv.h>

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QString>
#include <QtTest>

#include <functional>

namespace dayloom::test {

using FuzzCase = std::function<void(const QByteArray &)>;

// The data rows: one per input file and one per large seed, with the
// target's name and the input's bytes.
inline void addFuzzInputs(const QStringList &targets)
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("input");
    const QString tests = qEnvironmentVariable("DAYLOOM_TEST_SOURCE");
    for (const QString &name : targets) {
        for (const QString &folder :
             {tests + QStringLiteral("/data/fuzz-") + name, tests + QStringLiteral("/../fuzz/corpus/") + name}) {
            const QDir dir(folder);
            for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(name + QLatin1Char('/') + file)) << name << readFile(dir.filePath(file));
        }
        for (const auto &[seed, bytes] : fuzz::largeSeeds(name))
            QTest::newRow(qPrintable(name + QStringLiteral("/large/") + seed)) << name << bytes;
    }
}

// Runs one saved input through its target's case: true when every check of
// the case held (a failed check records the failure instead of aborting).
inline bool runsClean(const FuzzCase &fuzzCase, const QByteArray &input)
{
    static bool failed = false;
    fuzz::checkFailed() = [] { failed = true; };
    failed = false;
    fuzzCase(input);
    return !failed;
}

} // namespace dayloom::test
