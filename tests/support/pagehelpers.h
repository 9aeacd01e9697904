#pragma once
// Helpers the session and window tests share: the save prompt's text, the
// first typeable cell of a page and the entry tree as lines.

#include <editing/rtf/rtf.h>
#include <pages/pagegrid.h>
#include <pages/pagelayout.h>
#include <pages/planfile.h>
#include <planner/filenaming.h>
#include <session/entries/entrytree.h>
#include <session/session.h>
#include <support/testenv.h>

#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <memory>
#include <type_traits>

namespace dayloom::test {

inline const QString kModified = QStringLiteral("The current plan has been modified.\rDo you want to save it?");

// A status message as a spy on Session::statusMessage records it.
inline QVariantList status(const QString &text, StatusKind kind = StatusKind::Result)
{
    return {text, QVariant::fromValue(kind)};
}

// A page of `kind` for `date` with texts at cells, saved as the program saves it.
inline bool savePage(const QString &folder, tplantype kind, const QDate &date,
                     const QList<std::pair<QPoint, QString>> &texts)
{
    PageGrid grid;
    LayoutOptions options;
    options.today = date;
    layOutKind(grid, kind, date, options);
    for (const auto &[cell, text] : texts)
        grid.setText(cell.x(), cell.y(), text);
    return writeFile(MakeFname(folder, kind, date), serializePlan(grid, kind, false));
}

// The day's diary saved with "Dentist" in the plan folder, and another
// version of it ("Plumber") at `copyPath`, as a sync tool leaves a copy to resolve.
inline bool saveDiaryWithOtherVersion(const QString &planFolder, const QDate &day, const QString &copyPath)
{
    const QString other = planFolder + QStringLiteral("/other");
    return savePage(planFolder, dailydiary, day, {{{1, 3}, QStringLiteral("Dentist")}}) &&
           savePage(other, dailydiary, day, {{{1, 3}, QStringLiteral("Plumber")}}) &&
           QFile::rename(MakeFname(other, dailydiary, day), copyPath);
}

// A cell's text in a saved page, read as the program reads it; empty when unreadable.
inline QString savedText(const QString &path, int column, int row)
{
    PageGrid grid;
    LayoutOptions options;
    return readPageFile(path, grid, QDate(2024, 3, 13), options) ? grid.text(column, row) : QString();
}

// Changes one of the session's options, as the window does from the stored settings.
template <typename T> void setOption(Session &session, T SessionOptions::*option, std::type_identity_t<T> value)
{
    SessionOptions options = session.options();
    options.*option = value;
    session.setOptions(options);
}

// A rich cell's text (RTF) holding plain lines.
// 13 March 2024's diary with `first` in its first hour, saved in the plan
// folder by a session at 10:00 that day; none when the save failed.
inline std::unique_ptr<Session> savedDiary(Messages &messages, FileChooser &files, const QString &planFolder,
                                           const QString &first)
{
    auto session = std::make_unique<Session>(messages, files);
    session->setPlanFolder(planFolder);
    session->setClock([] { return QDateTime(QDate(2024, 3, 13), QTime(10, 0)); });
    session->SwitchPlan(dailydiary);
    session->grid().setText(1, 3, first);
    session->grid().setModified(true);
    if (!session->save())
        return nullptr;
    return session;
}

inline QString richText(const QString &plain)
{
    QTextDocument doc;
    doc.setPlainText(plain);
    return writeRtf(doc);
}

// The first cell a user can type into.
inline QPoint editableCell(const PageGrid &grid)
{
    for (int c = 0; c < grid.columnCount(); ++c)
        for (int r = 0; r < grid.rowCount(); ++r)
            if (grid.kind(c, r) == CellKind::Editable && !grid.isCovered(c, r))
                return {c, r};
    return {-1, -1};
}

// "2024/March/13 (Wed)" for every entry, in the model's order; childless
// year and month nodes end in "/".
inline QStringList dump(const EntryTree &tree, const QModelIndex &parent = {}, const QString &path = {})
{
    QStringList lines;
    const int rows = tree.rowCount(parent);
    if (rows == 0 && parent.isValid() && !tree.isEntryNode(parent))
        return {path + QLatin1Char('/')};
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = tree.index(row, 0, parent);
        const QString caption = child.data().toString();
        const QString childPath = path.isEmpty() ? caption : path + QLatin1Char('/') + caption;
        if (tree.isEntryNode(child))
            lines.append(childPath);
        else
            lines.append(dump(tree, child, childPath));
    }
    return lines;
}

} // namespace dayloom::test
