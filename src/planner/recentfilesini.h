#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace dayloom {

// A small INI reader and editor for "recent files.ini", forgiving of any
// bytes: UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise; CR LF,
// LF or CR line ends; section and key names compared ignoring case, the first
// of a repeated section or key wins, blanks around names and values dropped.

// The keys (lower case) and values of the first section called `section`.
QHash<QString, QString> readIniSection(const QByteArray &content, const QString &section);

// The file with `values` set in `section` (created at the end if missing);
// every other line is kept. Written as UTF-8 with CR LF line ends.
QByteArray writeIniValues(const QByteArray &content, const QString &section,
                          const QList<QPair<QString, QString>> &values);

} // namespace dayloom
