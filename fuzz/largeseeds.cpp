// Writes the large seeds of largeseeds.h into FOLDER/<target>/, for scripts/fuzz.
// Usage: dayloom_largeseeds FOLDER TARGET...
#include "fuzzsupport.h"
#include "largeseeds.h"

#include <QDir>
#include <QFile>

// Exits with 2 when no folder is given, with 1 when a folder can't be made or a seed isn't fully
// written, and with 0 otherwise.
int main(int argc, char **argv)
{
    dayloom::fuzz::startApplication();
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString target = QString::fromLocal8Bit(argv[i]);
        const QString into = folder + QLatin1Char('/') + target;
        if (!QDir().mkpath(into))
            return 1;
        // A target with no large seeds gets an empty list, so only its folder is made.
        for (const auto &[name, bytes] : dayloom::fuzz::largeSeeds(target)) {
            QFile file(into + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return 1;
        }
    }
    return 0;
}
