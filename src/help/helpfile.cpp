/*
 * Finds the manual's path and reads it as text, choosing the decoding from the file's first bytes.
 */
#include "helpfile.h"

#include <planner/cp1252.h>
#include <planner/datapaths.h>
#include <planner/regularfile.h>

namespace dayloom {

QString helpFilePath(const QString &language)
{
    const QString manual = findManual(language);
    // When findManual finds nothing, the path comes from dataFilePath with the manual's fixed file
    // name.
    return manual.isEmpty() ? dataFilePath(QString::fromLatin1(kHelpFileName)) : manual;
}

bool readHelpFile(const QString &fname, QString &text)
{
    const std::optional<QByteArray> read = readRegularFile(fname, kHelpFileLimit);
    if (!read)
        return false;
    const QByteArray &bytes = *read;
    text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : decodeCp1252(bytes);
    return true;
}

} // namespace dayloom
