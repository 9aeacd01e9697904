#include "entrytreebuilder.h"

#include <planner/filenaming.h>
#include <planner/messages.h>
#include <planner/regularfile.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace dayloom {

namespace {

// Month and day names of the locale, looked up once per fill rather than
// twice for each of thousands of files.
class CaptionMaker {
public:
    explicit CaptionMaker(const QLocale &locale)
    {
        for (int m = 1; m <= 12; ++m)
            m_months[m - 1] = locale.standaloneMonthName(m, QLocale::LongFormat);
        for (int d = 1; d <= 7; ++d)
            m_days[d - 1] = locale.dayName(d, QLocale::ShortFormat);
    }
    QString month(const QDate &date) const { return m_months[date.month() - 1]; }
    QString day(const QDate &date, const QString &specialname) const
    {
        // Written into place: thousands of captions are made in a first fill.
        const QString &dayName = m_days[date.dayOfWeek() - 1];
        const qsizetype labelSize = specialname.isEmpty() ? 0 : 3 + specialname.size();
        QString caption(5 + dayName.size() + labelSize, Qt::Uninitialized);
        QChar *out = caption.data();
        const int day = date.day();
        *out++ = QLatin1Char(char('0' + day / 10));
        *out++ = QLatin1Char(char('0' + day % 10));
        *out++ = QLatin1Char(' ');
        *out++ = QLatin1Char('(');
        out = std::copy(dayName.cbegin(), dayName.cend(), out);
        *out++ = QLatin1Char(')');
        if (labelSize) {
            *out++ = QLatin1Char(' ');
            *out++ = QLatin1Char('-');
            *out++ = QLatin1Char(' ');
            std::copy(specialname.cbegin(), specialname.cend(), out);
        }
        return caption;
    }

private:
    std::array<QString, 12> m_months;
    std::array<QString, 7> m_days;
};

// The date of a file name, its label in `info`; none for a name that leads to
// no file. Either kind of bad name is gathered for one message.
std::optional<QDate> readFileName(const QString &path, TExtraFileInfo &info, UnreadableNames &unreadable,
                                  UnreadableNames &unreachable)
{
    if (isUnreachableName(path)) {
        unreachable.setPath(path);
        unreachable.ShowInfo(msgUnreachableName(), {});
        return std::nullopt;
    }
    unreadable.setPath(path);
    return ParseFname(path, info, unreadable);
}

QString folderPrefix(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

std::shared_ptr<PreparedEntryTree> EntryTreeBuilder::prepare(const QString &folder, const QStringList &fileNames,
                                                             const QSet<QString> &withConflictCopies)
{
    auto prepared = std::make_shared<PreparedEntryTree>();
    prepared->prefix = folderPrefix(folder);
    prepared->fileNames = fileNames;
    const CaptionMaker captions{QLocale()};
    // Thousands of files share a few dozen years and months: each node is
    // made once, then found by its number.
    std::unordered_map<int, EntryNode *> years;
    std::unordered_map<int, EntryNode *> months;
    std::unordered_map<qint64, EntryNode *> days;
    days.reserve(size_t(fileNames.size()));
    prepared->byFile.reserve(fileNames.size());
    // Newest first, as the tree shows them: nodes are appended in their
    // places and a tree of 100,000 entries needs no sorting.
    for (auto name = fileNames.crbegin(); name != fileNames.crend(); ++name) {
        const QString &fileName = *name;
        TExtraFileInfo info;
        const auto read = readFileName(prepared->prefix + fileName, info, prepared->unreadable, prepared->unreachable);
        if (!read)
            continue;
        const QDate date = *read;
        // A year's and a month's date is their last file's, met first here.
        EntryNode *&year = years[date.year()];
        if (!year)
            year = prepared->root->append({yearCaption(date), date, 0, kYearImage});
        EntryNode *&month = months[date.year() * 12 + date.month()];
        if (!month)
            month = year->append({captions.month(date), date, date.month(), kMonthImage});
        // A labelled and a plain file of one day share a node: the first one
        // in name order gives the caption, so the last one met here.
        EntryNode *&entry = days[date.toJulianDay()];
        if (!entry)
            entry = month->append({captions.day(date, info.specialname), date, 0, kEntryImage});
        else
            entry->data.Text = captions.day(date, info.specialname);
        prepared->byFile.insert(fileName, entry);
    }
    prepared->unreadable.reverseOrder();
    prepared->unreachable.reverseOrder();
    // Without conflict copies every entry has the image it was made with.
    if (!withConflictCopies.isEmpty())
        markConflicts(prepared->byFile, withConflictCopies, nullptr);
    EntryTree::sortNodes(prepared->root.get(), nullptr);
    return prepared;
}

bool EntryTreeBuilder::isPreparedFrom(const PreparedEntryTree &prepared, const QString &folder,
                                      const QStringList &fileNames)
{
    return prepared.prefix == folderPrefix(folder) && prepared.fileNames == fileNames;
}

void EntryTreeBuilder::refill(EntryTree &tree, const QString &folder, const QStringList &fileNames, Messages &messages,
                              const QSet<QString> &withConflictCopies)
{
    const CaptionMaker captions{QLocale()};
    const QString prefix = folderPrefix(folder);
    if (prefix != tree.m_filledFrom) {
        tree.m_byFile.clear();
        tree.m_filledFrom = prefix;
    }
    // Entries named by this listing.
    std::unordered_set<const EntryNode *> seen;
    std::unordered_map<int, EntryNode *> years;
    std::unordered_map<int, EntryNode *> months;
    std::unordered_map<qint64, EntryNode *> days;
    UnreadableNames unreadable;
    UnreadableNames unreachable;
    for (const QString &fileName : fileNames) {
        // A name placed by an earlier fill names the same node again: the
        // name alone decides date, label and so caption.
        if (const auto known = tree.m_byFile.constFind(fileName); known != tree.m_byFile.cend()) {
            seen.insert(known.value());
            continue;
        }
        TExtraFileInfo info;
        const auto read = readFileName(prefix + fileName, info, unreadable, unreachable);
        if (!read)
            continue;
        const QDate date = *read;

        // Each year and month is looked up by caption once per fill, then by its number.
        EntryNode *&year = years[date.year()];
        if (!year) {
            const QString yearKey = yearCaption(date);
            year = tree.m_root->findChild(yearKey);
            if (!year)
                year = tree.addChild(tree.m_root.get(), {yearKey, date, 0, kYearImage});
        }
        year->data.dt = date;

        EntryNode *&month = months[date.year() * 12 + date.month()];
        if (!month) {
            const QString monthKey = captions.month(date);
            month = year->findChild(monthKey);
            if (!month)
                month = tree.addChild(year, {monthKey, date, date.month(), kMonthImage});
        }
        month->data.dt = date;
        month->data.monthnum = date.month();

        // Looked up without the special name, so that a labelled and a plain
        // file of one day share a node: the first one listed gives the
        // caption, and a label changed on disk shows on the next fill.
        EntryNode *&entry = days[date.toJulianDay()];
        bool added = false;
        if (!entry) {
            entry = month->findChild(captions.day(date, QString()));
            if (!entry) {
                entry = tree.addChild(month, {captions.day(date, info.specialname), date, 0, kEntryImage});
                added = true;
            }
        }
        if (!added && !seen.count(entry)) {
            const QString caption = captions.day(date, info.specialname);
            if (entry->data.Text != caption) {
                entry->data.Text = caption;
                const QModelIndex changed = tree.indexOf(entry);
                emit tree.dataChanged(changed, changed, {Qt::DisplayRole});
            }
        }
        entry->data.dt = date;
        seen.insert(entry);
        tree.m_byFile.insert(fileName, entry);
    }
    // Entries whose every file went from the folder (deleted by a file
    // manager or a sync tool) go from the tree too. Nodes that never had a
    // file, such as today's unsaved diary, are not the listing's to remove.
    std::vector<const EntryNode *> gone;
    for (auto it = tree.m_byFile.cbegin(); it != tree.m_byFile.cend(); ++it) {
        if (!seen.count(it.value()) && std::find(gone.begin(), gone.end(), it.value()) == gone.end())
            gone.push_back(it.value());
    }
    for (const EntryNode *node : gone)
        tree.removeNode(tree.indexOf(node));
    // Names that went while their day stayed (a label changed) go from the
    // index too: it holds exactly the names of the last listing.
    if (tree.m_byFile.size() > fileNames.size()) {
        const QSet<QString> listed(fileNames.cbegin(), fileNames.cend());
        for (auto it = tree.m_byFile.begin(); it != tree.m_byFile.end();)
            it = listed.contains(it.key()) ? std::next(it) : tree.m_byFile.erase(it);
    }
    markConflicts(tree.m_byFile, withConflictCopies, &tree);
    tree.sortTree(true);
    unreadable.report(messages, tree.m_reported);
    unreachable.report(messages, tree.m_reported);
}

bool EntryTreeBuilder::applyChange(EntryTree &tree, const QString &folder, const QStringList &added,
                                   const QStringList &removed, const QStringList &fileNames, Messages &messages,
                                   const QSet<QString> &withConflictCopies)
{
    const QString prefix = folderPrefix(folder);
    if (prefix != tree.m_filledFrom)
        return false;
    const CaptionMaker captions{QLocale()};
    // A renamed file is a name gone and a name come: the day keeps its node.
    // The days that lost or gained a name, each with one of those names.
    std::unordered_map<EntryNode *, QString> touched;
    for (const QString &fileName : removed) {
        if (const auto known = tree.m_byFile.find(fileName); known != tree.m_byFile.end()) {
            touched.emplace(known.value(), fileName);
            tree.m_byFile.erase(known);
        }
    }
    UnreadableNames unreadable;
    UnreadableNames unreachable;
    for (const QString &fileName : added) {
        TExtraFileInfo info;
        const auto read = readFileName(prefix + fileName, info, unreadable, unreachable);
        if (!read)
            continue;
        const QDate date = *read;
        // New nodes go straight to their place: sorting a tree of 100,000
        // entries after each change would cost more than the change.
        EntryNode *year = tree.m_root->findChild(yearCaption(date));
        if (!year)
            year = tree.insertChild(tree.m_root.get(), {yearCaption(date), date, 0, kYearImage});
        EntryNode *month = year->findChild(captions.month(date));
        if (!month)
            month = tree.insertChild(year, {captions.month(date), date, date.month(), kMonthImage});
        EntryNode *entry = month->findChild(captions.day(date, QString()));
        const QString caption = captions.day(date, info.specialname);
        if (!entry)
            entry = tree.insertChild(month, {caption, date, 0, kEntryImage});
        else
            touched.emplace(entry, fileName); // its caption is its first file's, looked at below
        entry->data.dt = date;
        tree.m_byFile.insert(fileName, entry);
        const int image = withConflictCopies.contains(fileName) ? kConflictImage : kEntryImage;
        if (entry->data.ImageIndex != image) {
            entry->data.ImageIndex = image;
            const QModelIndex changed = tree.indexOf(entry);
            emit tree.dataChanged(changed, changed, {Qt::DecorationRole, EntryTree::ImageIndexRole});
        }
    }
    // A day whose every file went leaves the tree; one that keeps files
    // shows the label of the first in name order, as a whole fill would. Its
    // files are listed names of the same day, found by their common start:
    //   "dailydiary 2024-03-13 [-Dentist].txt" and "dailydiary 2024-03-13.txt"
    const auto less = [](const QString &a, QStringView b) { return QStringView(a) < b; };
    for (const auto &[node, someName] : touched) {
        const QString plain = StripLabel(someName);
        const QStringView stem = QStringView(plain).left(plain.lastIndexOf(QLatin1Char('.')));
        const QString *remaining = nullptr;
        for (auto it = std::lower_bound(fileNames.cbegin(), fileNames.cend(), stem, less);
             !remaining && it != fileNames.cend() && it->startsWith(stem); ++it) {
            if (tree.m_byFile.value(*it) == node)
                remaining = &*it;
        }
        // Names of another form that read as the same day (an unreadable
        // date puts many under one node) are looked for the long way.
        for (auto it = tree.m_byFile.cbegin(); !remaining && it != tree.m_byFile.cend(); ++it) {
            if (it.value() == node)
                remaining = &it.key();
        }
        if (!remaining) {
            tree.removeLeaf(node);
            continue;
        }
        TExtraFileInfo info;
        TextMessages quiet([](const QString &) {});
        const QDate date = ParseFname(prefix + *remaining, info, quiet);
        const QString caption = captions.day(date, info.specialname);
        if (date.isValid() && node->data.Text != caption) {
            node->data.Text = caption;
            const QModelIndex changed = tree.indexOf(node);
            emit tree.dataChanged(changed, changed, {Qt::DisplayRole});
        }
    }
    unreadable.report(messages, tree.m_reported);
    unreachable.report(messages, tree.m_reported);
    return true;
}

void EntryTreeBuilder::markConflicts(const QHash<QString, EntryNode *> &byFile, const QSet<QString> &withConflictCopies,
                                     EntryTree *notify)
{
    // A day's node may stand for a labelled and a plain file: a copy of either marks it.
    std::unordered_set<const EntryNode *> marked;
    for (const QString &name : withConflictCopies) {
        if (const auto it = byFile.constFind(name); it != byFile.cend())
            marked.insert(it.value());
    }
    for (EntryNode *node : byFile) {
        const int image = marked.count(node) ? kConflictImage : kEntryImage;
        if (node->data.ImageIndex == image)
            continue;
        node->data.ImageIndex = image;
        if (notify) {
            const QModelIndex changed = notify->indexOf(node);
            emit notify->dataChanged(changed, changed, {Qt::DecorationRole, EntryTree::ImageIndexRole});
        }
    }
}

} // namespace dayloom
