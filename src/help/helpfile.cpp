#include "helpfile.h"

#include <planner/cp1252.h>
#include <planner/datapaths.h>

#include <QFile>

namespace dayloom {

QString HelpFilePath() { return DataFilePath(QString::fromLatin1(kHelpFileName)); }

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
