#pragma once

#include <pages/pagelayout.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace dayloom {

// A Daily Diary entry saved on the same day and month in an earlier year.
struct EarlierDay {
    QDate date;
    QString path;
};

// The entries of earlier years on the day and month of `day`, newest first,
// from the names of the daily folder's files alone: nothing is opened. A
// page of 29 February shows on 28 February in the other years.
QList<EarlierDay> earlierYears(const QString &dailyFolder, const QStringList &names, const QDate &day);
// Whether any of the daily folder's names may be one earlierYears() gives for
// the day (so a list of them needs making again).
bool namesConcernDay(const QStringList &names, const QDate &day);

// The first words of a saved day's diary, for a line of the list: read when
// the line is shown, plain text, at most `words` words ("..." after a cut);
// empty when the page has no diary text or cannot be read.
QString firstDiaryWords(const QString &path, const QDate &date, int words = 8);

} // namespace dayloom
