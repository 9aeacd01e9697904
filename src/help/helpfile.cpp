#include "helpfile.h"

#include <planner/cp1252.h>
#include <planner/helpers.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace dayloom {

QString HelpFilePath()
{
    const QString name = QString::fromLatin1(kHelpFileName);
    const QString beside = JoinPath(ProgramFolder(), name);
    if (QFileInfo::exists(beside))
        return beside;
    // An installed program: <prefix>/bin/dayloom and <prefix>/share/dayloom/.
    const QString installed = QDir(ProgramFolder()).absoluteFilePath(QStringLiteral("../share/dayloom/") + name);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    const QString data = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("dayloom/") + name);
    return data.isEmpty() ? beside : data;
}

bool ReadHelpFile(const QString &fname, QString &text)
{
    QFile file(fname);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : decodeCp1252(bytes);
    return true;
}

} // namespace dayloom
