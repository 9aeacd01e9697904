#include <QCoreApplication>
#include <QTextStream>

namespace {

const char kUsage[] =
    "Usage:\n"
    "  dayloom-cli [--plan-folder DIR] show FILE [--tsv]\n"
    "  dayloom-cli [--plan-folder DIR] show KIND [DATE] [--tsv]\n"
    "  dayloom-cli [--plan-folder DIR] list KIND\n"
    "  dayloom-cli [--plan-folder DIR] find TEXT\n"
    "  dayloom-cli [--plan-folder DIR] export [--output FILE] [--force]\n"
    "  dayloom-cli --help | --version\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brindlecraft"));
    QCoreApplication::setApplicationName(QStringLiteral("Dayloom"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--version")) {
        out << "1.33\n";
        return 0;
    }
    if (args.value(0) == QLatin1String("--help")) {
        out << kUsage;
        return 0;
    }
    err << kUsage;
    return 2;
}
