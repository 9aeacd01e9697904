/*
 * Provides small path and text helpers. AddSlash and JoinPath build paths with the platform
 * separator, and DocumentsFolder and ProgramFolder return native paths; the rest shape numbers,
 * names and long texts for display.
 */
#include "helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dayloom {

QString AddSlash(const QString &folder)
{
    const QChar sep = QDir::separator();
    // "/" is accepted too because Qt paths use it on every platform, so "C:/x/" gets no second
    // separator.
    if (folder.isEmpty() || folder.endsWith(sep) || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + sep;
}

QString JoinPath(const QString &folder, const QString &name)
{
    return AddSlash(folder) + name;
}

QString DocumentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return path.isEmpty() ? QString() : QDir::toNativeSeparators(path);
}

QString ProgramFolder()
{
    return AddSlash(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

QString FormatNumber(double value, int decimals, const QLocale &locale)
{
    if (value == 0)
        return QStringLiteral("0");
    QLocale l = locale;
    // Clearing OmitGroupSeparator forces grouping even when the locale passed in had it switched
    // off.
    l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', decimals);
}

QString FileNameOnly(const QString &path)
{
    return QFileInfo(path).completeBaseName();
}

QString shortForDisplay(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // With limit 3 and a high surrogate as the third character, the cut falls at 2, so the kept
    // text is shorter than the limit.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return text.left(cut) + QStringLiteral("...");
}

QString firstNamesAndCount(const QStringList &names, qsizetype shown, const QString &lineBreak)
{
    QStringList lines = names.mid(0, shown);
    // With 5 names and shown 3, three names are kept plus "... and 2 more"; when shown is at least
    // the count, all names are kept and nothing is added.
    if (names.size() > shown)
        lines.append(QCoreApplication::translate("dayloom::Helpers", "... and %1 more", "names left out of a list")
                         .arg(names.size() - shown));
    return lines.join(lineBreak);
}

} // namespace dayloom
