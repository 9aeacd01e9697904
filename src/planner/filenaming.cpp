#include "filenaming.h"

#include "helpers.h"
#include "messages.h"
#include "pagesignature.h"
#include "plandates.h"
#include "syncfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dayloom {

namespace {

// Splits a path into its folder part (with the separator) and its file name.
std::pair<QString, QString> splitPath(const QString &path)
{
    qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    cut = std::max(cut, path.lastIndexOf(QLatin1Char('\\')));
#endif
    return {path.left(cut + 1), path.mid(cut + 1)};
}

// The file name's stem for ParseFname: trimmed, cut at its first ".".
// A view into `path`: the tree reads thousands of names at a time.
QStringView nameStem(QStringView path)
{
    qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    cut = std::max(cut, path.lastIndexOf(QLatin1Char('\\')));
#endif
    QStringView name = path.mid(cut + 1).trimmed();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.trimmed();
}

std::optional<QDate> yearStartFrom(QStringView word)
{
    bool ok = false;
    const int year = word.toInt(&ok);
    if (!ok || year < 1 || year > 9999)
        return std::nullopt;
    return QDate(year, 1, 1);
}

// Reads the date part of a name whose kind word is already removed. An
// unlabelled name such as "2024" (year planner) has no blank after its date,
// so the whole rest is the date then.
QDate readPeriodDate(tplantype kind, QStringView rest, Messages &messages)
{
    std::optional<QDate> date;
    if (kind == dailydiary) {
        date = FileDateToDate(rest);
    } else {
        // The first word, or all of the rest when it has no blank.
        rest = rest.trimmed();
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        const QStringView word = blank < 0 ? rest : rest.left(blank);
        date = kind == yearplanner ? yearStartFrom(word) : FileDateToDate(word);
    }
    if (!date) {
        messages.ShowInfo(
            QCoreApplication::translate("dayloom::FileNaming", "Failed to correctly obtain plan date from filename."));
        return dateZero();
    }
    return *date;
}

TExtraFileInfo parseLabel(QStringView rest)
{
    TExtraFileInfo info;
    const qsizetype open = rest.indexOf(QLatin1Char('['));
    if (open < 0)
        return info;
    QStringView label = rest.mid(open + 1);
    const qsizetype close = label.indexOf(QLatin1Char(']'));
    if (close < 0)
        return info;
    label = label.left(close).trimmed();
    const qsizetype dash = label.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return info;
    bool ok = false;
    const int icon = label.left(dash).toInt(&ok);
    info.iconindex = ok ? icon : -1;
    info.specialname = label.mid(dash + 1).trimmed().toString();
    return info;
}

} // namespace

QString defaultPlanFolder()
{
    return JoinPath(DocumentsFolder(), kPlanFolderName);
}

QString planSubFolder(tplantype kind)
{
    switch (kind) {
    case dailydiary:
        return QStringLiteral("daily");
    case weeklydiary:
    case weeklyschedule:
        return QStringLiteral("weekly");
    case quarterlyplanner:
        return QStringLiteral("quarterly");
    case yearplanner:
        return QStringLiteral("yearly");
    default:
        return {};
    }
}

QString MakeFname(const QString &plandir, tplantype kind, const QDate &date)
{
    QString name = planName(kind) + QLatin1Char(' ');
    switch (kind) {
    case dailydiary:
        name += DateToFileDate(date);
        break;
    case weeklydiary:
    case weeklyschedule:
        name += DateToFileDate(mondayOf(date)) + QStringLiteral(" Wk") + QString::number(WeekNumber(date));
        break;
    case quarterlyplanner:
        name += DateToFileDate(QuarterStart(date)) + QStringLiteral(" Q") + QString::number(QuarterNumber(date));
        break;
    case yearplanner:
        name += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        break;
    default:
        return {};
    }
    return JoinPath(JoinPath(plandir, planSubFolder(kind)), name + QStringLiteral(".txt"));
}

QString FindEntryFile(const QString &plainPath)
{
    const auto [folder, name] = splitPath(plainPath);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    QString pattern = name;
    pattern.insert(dot, QLatin1Char('*'));
    // Brackets in a name would otherwise read as a wildcard character class.
    pattern.replace(QLatin1Char('['), QStringLiteral("[[]"));
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList found = dir.entryList(
        {pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::CaseSensitive,
        QDir::Name);
    // A sync tool's conflict copy ("NAME.sync-conflict-....txt") matches the
    // pattern too, yet is no entry of its own.
    for (const QString &candidate : found) {
        if (!isConflictCopyName(candidate))
            return folder + candidate;
    }
    return {};
}

bool EntryExists(const QString &plandir, tplantype kind, const QDate &date)
{
    const QString plain = MakeFname(plandir, kind, date);
    return !plain.isEmpty() && !FindEntryFile(plain).isEmpty();
}

QString labelSuffix(const TExtraFileInfo &info)
{
    if (!info.hasLabel())
        return {};
    const QString icon = info.iconindex == -1 ? QString() : QString::number(info.iconindex);
    return QStringLiteral(" [") + icon + QLatin1Char('-') + info.specialname + QLatin1Char(']');
}

QString withLabel(const QString &plainPath, const TExtraFileInfo &info)
{
    auto [folder, name] = splitPath(plainPath);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    name.insert(dot < 0 ? name.size() : dot, labelSuffix(info));
    return folder + name;
}

QDate ParseFname(const QString &path, TExtraFileInfo &extrainfo, Messages &messages)
{
    extrainfo = TExtraFileInfo{};
    const QStringView name = nameStem(path);
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return dateZero();
    const auto kind = planTypeFromName(name.left(blank));
    if (!kind || !isDated(*kind))
        return dateZero();
    const QStringView rest = name.mid(blank + 1);
    const QDate date = readPeriodDate(*kind, rest, messages);
    extrainfo = parseLabel(rest);
    return date;
}

QDate GetDateFromFilename(const QString &path, Messages &messages)
{
    QString rest = nameStem(path).toString();
    NextWord(rest);
    const int kind = ReadPlanKind(path);
    if (!isValidPlanKind(kind) || !isDated(tplantype(kind)))
        return dateZero();
    return readPeriodDate(tplantype(kind), rest, messages);
}

int ReadPlanKind(const QString &path)
{
    // Only regular files: opening a named pipe would wait for a writer forever.
    if (!QFileInfo(path).isFile())
        return kNoPlanKind;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kNoPlanKind;
    // Header lines are short; a long line is no plan file, so read a bounded
    // amount of each.
    constexpr qint64 kMaxLine = 512;
    const auto line = [&file] {
        QByteArray text = file.readLine(kMaxLine);
        while (text.endsWith('\n') || text.endsWith('\r'))
            text.chop(1);
        return text;
    };
    const QByteArray first = line();
    // An encrypted page hides its kind; a dated page's name tells it all the same.
    if (isEncryptedPage(first)) {
        const auto kind = planTypeFromName(nameStem(path).toString().section(QLatin1Char(' '), 0, 0));
        return kind && isDated(*kind) ? int(*kind) : kNoPlanKind;
    }
    if (first != "DL")
        return kNoPlanKind;
    line();
    const auto kind = planTypeFromName(QString::fromLatin1(line()));
    return kind ? int(*kind) : kNoPlanKind;
}

QString NextWord(QString &text)
{
    text = text.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {};
    const QString word = text.left(blank);
    text = text.mid(blank + 1).trimmed();
    return word;
}

QString StripLabel(const QString &path)
{
    const auto [folder, name] = splitPath(path);
    const qsizetype open = name.indexOf(QLatin1Char('['));
    if (open < 1 || name.at(open - 1) != QLatin1Char(' '))
        return path;
    const qsizetype close = name.indexOf(QLatin1Char(']'), open);
    if (close < 0 || name.indexOf(QLatin1Char('.')) != close + 1)
        return path;
    return folder + name.left(open - 1) + name.mid(close + 1);
}

} // namespace dayloom
