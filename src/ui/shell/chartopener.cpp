#include "chartopener.h"

#include <buildinfo.h>
#include <pages/savingschart.h>
#include <planner/messages.h>
#include <ui/platform/hourglass.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace dayloom {

namespace {

// The context of the texts said while the chart is opened.
struct ChartOpener {
    Q_DECLARE_TR_FUNCTIONS(dayloom::ChartOpener)
};

SavingsChartOpener &linkedOpener()
{
    static SavingsChartOpener opener = nullptr;
    return opener;
}

// The module, loaded once and kept: beside the program in a build, and in
// the library folder relative to it once installed. Only these two places.
SavingsChartOpener loadedOpener(QStringList &errors)
{
    static SavingsChartOpener opener = nullptr;
    if (opener)
        return opener;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("dayloom-chart");
    for (const QString &path :
         {programFolder.filePath(name), programFolder.filePath(QString::fromUtf8(buildinfo::kChartModuleFolder) + QLatin1Char('/') + name)}) {
        QLibrary module(path);
        using Entry = SavingsChartOpener (*)();
        if (const auto entry = reinterpret_cast<Entry>(module.resolve(kSavingsChartEntry))) {
            opener = entry();
            return opener;
        }
        errors << module.errorString();
    }
    return nullptr;
}

} // namespace

void setSavingsChartOpener(SavingsChartOpener opener)
{
    linkedOpener() = opener;
}

void showSavingsChart(QWidget *mainWindow, const PageGrid &grid, Messages &messages)
{
    const auto fields = savingsChartFields(grid);
    if (!fields) {
        messages.ShowInfo(ChartOpener::tr("No data to graph"));
        return;
    }
    QStringList errors; // what the loader said at each place
    const SavingsChartOpener open = linkedOpener() ? linkedOpener() : loadedOpener(errors);
    if (!open) {
        //: %1: what the system said at each place the chart's module was looked for, a line each.
        messages.ShowInfo(ChartOpener::tr("The chart cannot be shown: its part of the program is missing.\n%1")
                              .arg(errors.join(u'\n')));
        return;
    }
    ChartSource source;
    source.data = [&grid](const ChartFields &wanted, const QLocale &locale) {
        THourglass::Busy busy;
        return buildChartData(grid, wanted, locale);
    };
    source.showInfo = [&messages](const QString &message) { messages.ShowInfo(message); };
    open(mainWindow, *fields, source);
}

} // namespace dayloom
