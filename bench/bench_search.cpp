// Find in plan files and export all to text on a generated plan folder of 30
// years. bench/search_export.sh runs grep and cat on the same folder and
// prints the ratios.
//
//   bench_search --make-folder DIR      write the folder and exit
//   bench_search --export-peak DIR OUT  one export, then print the peak memory
//   bench_search [benchmark flags]      search and export on $DAYLOOM_BENCH_FOLDER
//                                       (made in a temporary folder when unset)
//   bench_search --encrypt DIR          encrypt a folder with the benchmark's password
//
// With $DAYLOOM_BENCH_ENCRYPTED_FOLDER set, the same search runs on that
// folder (unlocked once, before the clock starts), and the one key
// derivation that unlocking takes is measured on its own.

#include <export/exportall.h>
#include <planner/filenaming.h>
#include <planner/messages.h>
#include <planner/plandates.h>
#include <search/filesearchthread.h>
#include <vault/folderencryption.h>
#include <vault/keychain.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <sys/resource.h>

using namespace dayloom;

namespace {

const char kRareWord[] = "zyzzogeton";
// The password of the encrypted copy; derived with the default (moderate) limits, as a user's is.
const char kPassword[] = "benchmark password";

const char *const kWords[] = {"meeting",  "lunch",  "call",     "dentist", "school",  "garden",
                              "shopping", "review", "invoice",  "family",  "holiday", "plan",
                              "budget",   "walk",   "birthday", "car",     "service", "report",
                              "project",  "doctor", "pay",      "book",    "train",   "<b>urgent</b>"};

QByteArray sentence(std::mt19937 &random, int words)
{
    QByteArray text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += ' ';
        text += kWords[random() % std::size(kWords)];
    }
    return text;
}

// A page as the program writes it: header, one line per cell column by
// column (most of them empty), the NUL end line.
QByteArray page(tplantype kind, int columns, int rows, int filled, std::mt19937 &random, bool rare)
{
    QByteArray bytes = "DL\r\n\r\n" + planName(kind).toLatin1() + "\r\n1.33\r\n\r\n\r\n" + QByteArray::number(columns) +
                       "\r\n" + QByteArray::number(rows) + "\r\n";
    const int cells = columns * rows;
    QList<int> textCells;
    for (int i = 0; i < filled; ++i)
        textCells << int(random() % cells);
    for (int cell = 0; cell < cells; ++cell) {
        if (textCells.contains(cell))
            bytes += sentence(random, 3 + int(random() % 12));
        if (rare && cell == textCells.value(0))
            bytes += QByteArray(" ") + kRareWord;
        bytes += "\r\n";
    }
    return bytes + QByteArray("\0\r\n", 3);
}

bool makeFolder(const QString &plandir)
{
    std::mt19937 random(20240313);
    int count = 0;
    auto write = [&](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ++count;
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    const QDate first(1995, 1, 1);
    const QDate last(2024, 12, 31);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const bool rare = random() % 2500 == 0;
        if (!write(MakeFname(plandir, dailydiary, day), page(dailydiary, 5, 37, 16, random, rare)))
            return false;
        if (day.dayOfWeek() == 1 &&
            !write(MakeFname(plandir, weeklydiary, day), page(weeklydiary, 8, 20, 24, random, false)))
            return false;
        if (day == QuarterStart(day) &&
            !write(MakeFname(plandir, quarterlyplanner, day), page(quarterlyplanner, 6, 40, 30, random, false)))
            return false;
        if (day == YearStart(day) &&
            !write(MakeFname(plandir, yearplanner, day), page(yearplanner, 13, 33, 60, random, false)))
            return false;
    }
    for (int i = 0; i < 20; ++i) {
        if (!write(plandir + QStringLiteral("/Budget %1.txt").arg(i), page(monthlybudget, 6, 30, 25, random, i == 7)))
            return false;
    }
    std::fprintf(stderr, "%d files written to %s\n", count, qPrintable(plandir));
    return true;
}

class SilentMessages final : public Messages {
public:
    void ShowInfo(const QString &, const QString &) override {}
    bool AskVerify(const QString &, const QString &) override { return true; }
    int AskVerifyCancel(const QString &, const QString &) override { return mrYes; }
};

QString g_folder;

QString g_encryptedFolder;

// The Find window's search: the worker thread from its start to the end message.
void searchRareWord(benchmark::State &state, const QString &folder)
{
    tfilesearchsettings settings;
    settings.strtofind = QString::fromLatin1(kRareWord);
    settings.pathname = folder;
    qint64 hits = 0;
    for (auto _ : state) {
        hits = 0;
        auto *thread = new tfsearch(settings);
        QEventLoop loop;
        QObject::connect(thread, &tfsearch::progressed, &loop,
                         [&hits](const QString &, const QList<FileSearchHit> &found) { hits += found.size(); });
        QObject::connect(thread, &tfsearch::searchDone, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
    }
    state.counters["hits"] = double(hits);
}

void BM_SearchRareWord(benchmark::State &state) { searchRareWord(state, g_folder); }
BENCHMARK(BM_SearchRareWord)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the keyring: one Argon2id derivation, paid once per unlock.
void BM_UnlockFolder(benchmark::State &state)
{
    if (g_encryptedFolder.isEmpty()) {
        state.SkipWithError("DAYLOOM_BENCH_ENCRYPTED_FOLDER is not set");
        return;
    }
    for (auto _ : state) {
        if (FolderEncryption(g_encryptedFolder).unlock(QString::fromLatin1(kPassword)).outcome !=
            FolderEncryption::Outcome::Done)
            state.SkipWithError("the folder does not open with the benchmark's password");
    }
}
BENCHMARK(BM_UnlockFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same search on the encrypted copy, the folder unlocked beforehand.
void BM_SearchRareWordEncrypted(benchmark::State &state)
{
    if (g_encryptedFolder.isEmpty() || Keychain::stateOf(g_encryptedFolder).locked() ||
        !Keychain::stateOf(g_encryptedFolder).encrypted) {
        state.SkipWithError("the encrypted folder is not unlocked");
        return;
    }
    searchRareWord(state, g_encryptedFolder);
}
BENCHMARK(BM_SearchRareWordEncrypted)->Unit(benchmark::kMillisecond)->UseRealTime();

ExportResult exportOnce(const QString &output)
{
    SilentMessages messages;
    ExportRequest request;
    request.sourceFolder = g_folder;
    request.outputPath = output;
    request.askToProceed = false;
    request.askBeforeOverwrite = false;
    request.announce = false;
    return exportAllToText(request, messages);
}

void BM_ExportAll(benchmark::State &state)
{
    QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("export.txt"));
    int exported = 0;
    for (auto _ : state)
        exported = exportOnce(output).exported;
    state.counters["files"] = exported;
    state.counters["bytes"] = double(QFileInfo(output).size());
}
BENCHMARK(BM_ExportAll)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--make-folder") == 0)
        return makeFolder(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc == 4 && qstrcmp(argv[1], "--export-peak") == 0) {
        g_folder = QString::fromLocal8Bit(argv[2]);
        const ExportResult result = exportOnce(QString::fromLocal8Bit(argv[3]));
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("exported %d failed %d peak_kb %ld\n", result.exported, result.failed, usage.ru_maxrss);
        return result.outcome == ExportResult::Completed ? 0 : 1;
    }

    if (argc == 3 && qstrcmp(argv[1], "--encrypt") == 0) {
        const auto result = FolderEncryption(QString::fromLocal8Bit(argv[2]))
                                .turnOn(QString::fromLatin1(kPassword), KdfLimits::of(KeyStrength::Moderate));
        std::fprintf(stderr, "%d pages encrypted\n", result.changed);
        return result.outcome == FolderEncryption::Outcome::Done ? 0 : 1;
    }

    QTemporaryDir generated;
    g_encryptedFolder = qEnvironmentVariable("DAYLOOM_BENCH_ENCRYPTED_FOLDER");
    if (!g_encryptedFolder.isEmpty())
        FolderEncryption(g_encryptedFolder).unlock(QString::fromLatin1(kPassword));
    g_folder = qEnvironmentVariable("DAYLOOM_BENCH_FOLDER");
    if (g_folder.isEmpty()) {
        g_folder = generated.filePath(QStringLiteral("My Plan Files"));
        if (!makeFolder(g_folder))
            return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
