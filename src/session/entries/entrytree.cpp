#include "entrytree.h"

#include <planner/filenaming.h>
#include <planner/helpers.h>
#include <planner/messages.h>
#include <planner/regularfile.h>

#include <QSet>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace dayloom {

struct EntryTree::Node {
    TFileData data;
    Node *parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
};

namespace {

// Descending: years and days by caption (code units), months by number.
bool sortsBefore(const TFileData &a, const TFileData &b)
{
    if (!a.Text.isEmpty() && a.Text.at(0).isDigit())
        return a.Text > b.Text;
    return a.monthnum > b.monthnum;
}

bool matchesKey(const QString &caption, const QString &key)
{
    if (!caption.startsWith(key))
        return false;
    return caption.size() == key.size() ||
           (caption.size() >= key.size() + 2 && caption.at(key.size()) == QLatin1Char(' ') &&
            caption.at(key.size() + 1) == QLatin1Char('-'));
}

// File names whose date cannot be read (or that lead to no file), gathered over one fill and reported
// in one message that names the first few: a folder of hundreds of them must
// not bring as many boxes. A name is reported once, not on every refill of the
// tree (each page build and each change in the folder).
class UnreadableNames final : public Messages {
public:
    void setPath(const QString &path) { m_path = path; }

    void ShowInfo(const QString &message, const QString &) override
    {
        m_message = message;
        m_paths.append(m_path);
    }
    bool AskVerify(const QString &, const QString &) override { return false; }
    int AskVerifyCancel(const QString &, const QString &) override { return mrCancel; }

    // Reports the names not in `reported`, and adds them to it.
    void report(Messages &messages, QSet<QString> &reported) const
    {
        QStringList names;
        for (const QString &path : m_paths) {
            if (reported.contains(path))
                continue;
            reported.insert(path);
            names.append(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        }
        if (!names.isEmpty())
            messages.ShowInfo(m_message, FirstNamesAndCount(names, 3, QStringLiteral("\r")));
    }

private:
    QString m_path;
    QString m_message;
    QStringList m_paths;
};

} // namespace

QString yearCaption(const QDate &date)
{
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString monthCaption(const QDate &date, const QLocale &locale)
{
    return locale.standaloneMonthName(date.month(), QLocale::LongFormat);
}

QString dayCaption(const QDate &date, const QString &specialname, const QLocale &locale)
{
    QString caption = QStringLiteral("%1 (%2)")
                          .arg(date.day(), 2, 10, QLatin1Char('0'))
                          .arg(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat));
    if (!specialname.isEmpty())
        caption += QStringLiteral(" - ") + specialname;
    return caption;
}

EntryTree::EntryTree(QObject *parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()), m_selection(this)
{
}

EntryTree::~EntryTree() = default;

EntryTree::Node *EntryTree::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

int EntryTree::rowOf(const Node *node) const
{
    const auto &siblings = node->parent->children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto &n) { return n.get() == node; });
    return int(it - siblings.begin());
}

QModelIndex EntryTree::indexOf(const Node *node) const
{
    if (!node || node == m_root.get())
        return {};
    return createIndex(rowOf(node), 0, const_cast<Node *>(node));
}

QModelIndex EntryTree::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = nodeOf(parent);
    if (column != 0 || row < 0 || row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[size_t(row)].get());
}

QModelIndex EntryTree::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    return indexOf(nodeOf(child)->parent);
}

int EntryTree::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(nodeOf(parent)->children.size());
}

int EntryTree::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant EntryTree::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const TFileData &data = nodeOf(index)->data;
    switch (role) {
    case Qt::DisplayRole:
        return data.Text;
    case Qt::DecorationRole: {
        const auto it = m_images.find(data.ImageIndex);
        return it == m_images.end() ? QVariant() : QVariant(it->second);
    }
    case ImageIndexRole:
        return data.ImageIndex;
    default:
        return {};
    }
}

void EntryTree::setImages(std::map<int, QIcon> images)
{
    m_images = std::move(images);
    if (!m_root->children.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

void EntryTree::setFocusedNode(const QModelIndex &index)
{
    if (index.isValid())
        m_selection.setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else
        m_selection.clear();
}

const TFileData *EntryTree::fileData(const QModelIndex &index) const
{
    return index.isValid() ? &nodeOf(index)->data : nullptr;
}

void EntryTree::setCaption(const QModelIndex &index, const QString &text)
{
    if (!index.isValid())
        return;
    nodeOf(index)->data.Text = text;
    emit dataChanged(index, index, {Qt::DisplayRole});
}

bool EntryTree::isYearNode(const QModelIndex &index) const
{
    return index.isValid() && !index.parent().isValid();
}

bool EntryTree::isMonthNode(const QModelIndex &index) const
{
    return index.isValid() && index.parent().isValid() && !index.parent().parent().isValid();
}

bool EntryTree::isEntryNode(const QModelIndex &index) const
{
    return index.isValid() && index.parent().isValid() && index.parent().parent().isValid();
}

EntryTree::Node *EntryTree::findChild(Node *parent, const QString &key) const
{
    if (!parent)
        return nullptr;
    for (const auto &child : parent->children) {
        if (matchesKey(child->data.Text, key))
            return child.get();
    }
    return nullptr;
}

QModelIndex EntryTree::findNode(const QModelIndex &parent, const QString &key) const
{
    return indexOf(findChild(nodeOf(parent), key));
}

EntryTree::Node *EntryTree::addChild(Node *parent, TFileData data)
{
    const int row = int(parent->children.size());
    beginInsertRows(indexOf(parent), row, row);
    Node *node = appendChild(parent, std::move(data));
    endInsertRows();
    return node;
}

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

} // namespace

struct EntryTree::Prepared {
    QString prefix; // the folder, ending in '/'
    QStringList fileNames;
    std::unique_ptr<Node> root = std::make_unique<Node>();
    QHash<QString, Node *> byFile;
    UnreadableNames unreadable;
    UnreadableNames unreachable;
};

namespace {

QString folderPrefix(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

EntryTree::Node *EntryTree::appendChild(Node *parent, TFileData data)
{
    auto node = std::make_unique<Node>();
    node->data = std::move(data);
    node->parent = parent;
    parent->children.push_back(std::move(node));
    return parent->children.back().get();
}

std::shared_ptr<EntryTree::Prepared> EntryTree::prepare(const QString &folder, const QStringList &fileNames,
                                                        const QSet<QString> &withConflictCopies)
{
    auto prepared = std::make_shared<Prepared>();
    prepared->prefix = folderPrefix(folder);
    prepared->fileNames = fileNames;
    const CaptionMaker captions{QLocale()};
    // Thousands of files share a few dozen years and months: each node is
    // made once, then found by its number.
    std::unordered_map<int, Node *> years;
    std::unordered_map<int, Node *> months;
    std::unordered_map<qint64, Node *> days;
    days.reserve(size_t(fileNames.size()));
    prepared->byFile.reserve(fileNames.size());
    for (const QString &fileName : fileNames) {
        const QString path = prepared->prefix + fileName;
        if (isUnreachableName(path)) {
            prepared->unreachable.setPath(path);
            prepared->unreachable.ShowInfo(msgUnreachableName, {});
            continue;
        }
        prepared->unreadable.setPath(path);
        TExtraFileInfo info;
        const QDate date = ParseFname(path, info, prepared->unreadable);
        Node *&year = years[date.year()];
        if (!year)
            year = appendChild(prepared->root.get(), {yearCaption(date), date, {}, 0, kYearImage});
        year->data.dt = date;
        Node *&month = months[date.year() * 12 + date.month()];
        if (!month)
            month = appendChild(year, {captions.month(date), date, {}, date.month(), kMonthImage});
        month->data.dt = date;
        // A labelled and a plain file of one day share a node: the first one
        // listed gives the caption.
        Node *&entry = days[date.toJulianDay()];
        if (!entry)
            entry = appendChild(month, {captions.day(date, info.specialname), date, {}, 0, kEntryImage});
        entry->data.dt = date;
        prepared->byFile.insert(fileName, entry);
    }
    markConflicts(prepared->byFile, withConflictCopies, nullptr);
    sortNodes(prepared->root.get(), nullptr);
    return prepared;
}

bool EntryTree::isPreparedFrom(const Prepared &prepared, const QString &folder, const QStringList &fileNames)
{
    return prepared.prefix == folderPrefix(folder) && prepared.fileNames == fileNames;
}

bool EntryTree::adopt(const std::shared_ptr<Prepared> &prepared, Messages &messages)
{
    if (!prepared || !m_root->children.empty())
        return false;
    beginResetModel();
    m_root = std::move(prepared->root);
    m_byFile = std::move(prepared->byFile);
    m_filledFrom = prepared->prefix;
    endResetModel();
    prepared->unreadable.report(messages, m_reported);
    prepared->unreachable.report(messages, m_reported);
    return true;
}

void EntryTree::fill(const QString &folder, const QStringList &fileNames, Messages &messages,
                     const QSet<QString> &withConflictCopies)
{
    // A first fill builds the tree in one go; later fills add single nodes so
    // that the view keeps its expanded nodes and selection.
    if (m_root->children.empty()) {
        adopt(prepare(folder, fileNames, withConflictCopies), messages);
        return;
    }
    const CaptionMaker captions{QLocale()};
    const QString prefix = folderPrefix(folder);
    if (prefix != m_filledFrom) {
        m_byFile.clear();
        m_filledFrom = prefix;
    }
    // Entries named by this listing.
    std::unordered_set<const Node *> seen;
    std::unordered_map<int, Node *> years;
    std::unordered_map<int, Node *> months;
    std::unordered_map<qint64, Node *> days;
    UnreadableNames unreadable;
    UnreadableNames unreachable;
    for (const QString &fileName : fileNames) {
        // A name placed by an earlier fill names the same node again: the
        // name alone decides date, label and so caption.
        if (const auto known = m_byFile.constFind(fileName); known != m_byFile.cend()) {
            seen.insert(known.value());
            continue;
        }
        const QString path = prefix + fileName;
        if (isUnreachableName(path)) {
            unreachable.setPath(path);
            unreachable.ShowInfo(msgUnreachableName, {});
            continue;
        }
        unreadable.setPath(path);
        TExtraFileInfo info;
        const QDate date = ParseFname(path, info, unreadable);

        // Each year and month is looked up by caption once per fill, then by its number.
        Node *&year = years[date.year()];
        if (!year) {
            const QString yearKey = yearCaption(date);
            year = findChild(m_root.get(), yearKey);
            if (!year)
                year = addChild(m_root.get(), {yearKey, date, {}, 0, kYearImage});
        }
        year->data.dt = date;

        Node *&month = months[date.year() * 12 + date.month()];
        if (!month) {
            const QString monthKey = captions.month(date);
            month = findChild(year, monthKey);
            if (!month)
                month = addChild(year, {monthKey, date, {}, date.month(), kMonthImage});
        }
        month->data.dt = date;
        month->data.monthnum = date.month();

        // Looked up without the special name, so that a labelled and a plain
        // file of one day share a node: the first one listed gives the
        // caption, and a label changed on disk shows on the next fill.
        Node *&entry = days[date.toJulianDay()];
        bool added = false;
        if (!entry) {
            entry = findChild(month, captions.day(date, QString()));
            if (!entry) {
                entry = addChild(month, {captions.day(date, info.specialname), date, {}, 0, kEntryImage});
                added = true;
            }
        }
        if (!added && !seen.count(entry)) {
            const QString caption = captions.day(date, info.specialname);
            if (entry->data.Text != caption) {
                entry->data.Text = caption;
                const QModelIndex changed = indexOf(entry);
                emit dataChanged(changed, changed, {Qt::DisplayRole});
            }
        }
        entry->data.dt = date;
        seen.insert(entry);
        m_byFile.insert(fileName, entry);
    }
    // Entries whose every file went from the folder (deleted by a file
    // manager or a sync tool) go from the tree too. Nodes that never had a
    // file, such as today's unsaved diary, are not the listing's to remove.
    std::vector<const Node *> gone;
    for (auto it = m_byFile.cbegin(); it != m_byFile.cend(); ++it) {
        if (!seen.count(it.value()) && std::find(gone.begin(), gone.end(), it.value()) == gone.end())
            gone.push_back(it.value());
    }
    for (const Node *node : gone)
        removeNode(indexOf(node));
    markConflicts(m_byFile, withConflictCopies, this);
    sortTree(true);
    unreadable.report(messages, m_reported);
    unreachable.report(messages, m_reported);
}

void EntryTree::markConflicts(const QHash<QString, Node *> &byFile, const QSet<QString> &withConflictCopies,
                              EntryTree *notify)
{
    // A day's node may stand for a labelled and a plain file: a copy of either marks it.
    std::unordered_set<const Node *> marked;
    for (const QString &name : withConflictCopies) {
        if (const auto it = byFile.constFind(name); it != byFile.cend())
            marked.insert(it.value());
    }
    for (Node *node : byFile) {
        const int image = marked.count(node) ? kConflictImage : kEntryImage;
        if (node->data.ImageIndex == image)
            continue;
        node->data.ImageIndex = image;
        if (notify) {
            const QModelIndex changed = notify->indexOf(node);
            emit notify->dataChanged(changed, changed, {Qt::DecorationRole, ImageIndexRole});
        }
    }
}

QModelIndex EntryTree::FindDateNode(bool select, const QDate &date)
{
    Node *year = findChild(m_root.get(), yearCaption(date));
    Node *month = findChild(year, monthCaption(date));
    Node *entry = findChild(month, dayCaption(date));
    const QModelIndex found = indexOf(entry);
    if (found.isValid() && select)
        setFocusedNode(found);
    return found;
}

QModelIndex EntryTree::AddDateNode(const QDate &date)
{
    const QString yearKey = yearCaption(date);
    Node *year = findChild(m_root.get(), yearKey);
    if (!year)
        year = addChild(m_root.get(), {yearKey, QDate(), {}, 0, kYearImage});
    const QString monthKey = monthCaption(date);
    Node *month = findChild(year, monthKey);
    if (!month)
        month = addChild(year, {monthKey, date, {}, date.month(), kMonthImage});
    const QString dayKey = dayCaption(date);
    Node *entry = findChild(month, dayKey);
    if (!entry)
        entry = addChild(month, {dayKey, date, {}, 0, kEntryImage});
    // The whole tree, not only the month: a new month or year belongs in
    // its place too, not at the end until the next fill.
    sortTree(true);
    emit expandRequested(indexOf(year));
    emit expandRequested(indexOf(month));
    return indexOf(entry);
}

void EntryTree::removeNode(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    Node *node = nodeOf(index);
    Node *parent = node->parent;
    const int row = index.row();
    forgetFiles(node);
    beginRemoveRows(index.parent(), row, row);
    parent->children.erase(parent->children.begin() + row);
    endRemoveRows();
}

void EntryTree::forgetFiles(const Node *node)
{
    // A removed node takes its files' names along, so that a file of that
    // name made again gets a node again.
    for (auto it = m_byFile.begin(); it != m_byFile.end();) {
        const Node *owner = it.value();
        while (owner && owner != node)
            owner = owner->parent;
        it = owner ? m_byFile.erase(it) : std::next(it);
    }
}

void EntryTree::clear()
{
    beginResetModel();
    m_root->children.clear();
    m_byFile.clear();
    endResetModel();
}

void EntryTree::sortNodes(Node *root, EntryTree *notify)
{
    const auto before = [](const std::unique_ptr<Node> &a, const std::unique_ptr<Node> &b) {
        return sortsBefore(a->data, b->data);
    };
    // Nothing out of order: no layout change for the views.
    std::vector<Node *> unsorted;
    std::vector<Node *> pending{root};
    while (!pending.empty()) {
        Node *node = pending.back();
        pending.pop_back();
        if (!std::is_sorted(node->children.begin(), node->children.end(), before))
            unsorted.push_back(node);
        for (const auto &child : node->children)
            pending.push_back(child.get());
    }
    if (unsorted.empty())
        return;
    QModelIndexList oldIndexes;
    std::vector<Node *> moved;
    if (notify) {
        emit notify->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        oldIndexes = notify->persistentIndexList();
        for (const QModelIndex &index : oldIndexes)
            moved.push_back(notify->nodeOf(index));
    }
    for (Node *node : unsorted)
        std::stable_sort(node->children.begin(), node->children.end(), before);
    if (notify) {
        QModelIndexList newIndexes;
        for (Node *node : moved)
            newIndexes.append(notify->indexOf(node));
        notify->changePersistentIndexList(oldIndexes, newIndexes);
        emit notify->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
}

void EntryTree::sortTree(bool notify) { sortNodes(m_root.get(), notify ? this : nullptr); }

} // namespace dayloom
