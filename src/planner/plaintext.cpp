#include "plaintext.h"

#include <QTextDocument>

namespace dayloom {

QString plainToolTip(const QString &text)
{
    // QToolTip decides with Qt::mightBeRichText, as a QLabel in Qt::AutoText does.
    if (!Qt::mightBeRichText(text))
        return text;
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Qt::convertFromPlainText(lines, Qt::WhiteSpaceNormal);
}

QString plainWindowTitle(const QString &text)
{
    QString title = text;
    title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return title;
}

} // namespace dayloom
