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
    explicit UnreadableNames(QSet<QString> &reported) : m_reported(reported) {}
    void setPath(const QString &path) { m_path = path; }

    void ShowInfo(const QString &message, const QString &) override
    {
        if (m_reported.contains(m_path))
            return;
        m_reported.insert(m_path);
        m_message = message;
        m_names.append(m_path.mid(m_path.lastIndexOf(QLatin1Char('/')) + 1));
    }
    bool AskVerify(const QString &, const QString &) override { return false; }
    int AskVerifyCancel(const QString &, const QString &) override { return mrCancel; }

    void report(Messages &messages) const
    {
        if (m_names.isEmpty())
            return;
        messages.ShowInfo(m_message, FirstNamesAndCount(m_names, 3, QStringLiteral("\r")));
    }

private:
    QSet<QString> &m_reported;
    QString m_path;
    QString m_message;
    QStringList m_names;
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

EntryTree::Node *EntryTree::addChild(Node *parent, TFileData data, bool notify)
{
    auto node = std::make_unique<Node>();
    node->data = std::move(data);
    node->parent = parent;
    const int row = int(parent->children.size());
    if (notify)
        beginInsertRows(indexOf(parent), row, row);
    parent->children.push_back(std::move(node));
    if (notify)
        endInsertRows();
    return parent->children.back().get();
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

void EntryTree::fill(const QString &folder, const QStringList &fileNames, Messages &messages,
                     const QSet<QString> &withConflictCopies)
{
    // A first fill builds the tree in one go; later fills add single nodes so
    // that the view keeps its expanded nodes and selection.
    const bool cold = m_root->children.empty();
    if (cold)
        beginResetModel();
    const CaptionMaker captions{QLocale()};
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (prefix != m_filledFrom) {
        m_byFile.clear();
        m_filledFrom = prefix;
    }
    // Entries named by this listing; a first fill has no others to tell apart.
    std::unordered_set<const Node *> seen;
    std::unordered_map<int, Node *> years;
    std::unordered_map<int, Node *> months;
    std::unordered_map<qint64, Node *> days;
    days.reserve(size_t(fileNames.size()));
    m_byFile.reserve(m_byFile.size() + fileNames.size());
    UnreadableNames unreadable(m_reported);
    UnreadableNames unreachable(m_reported);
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

        // Thousands of files share a few dozen years and months: each node is
        // looked up by caption once per fill, then by its number; a first fill
        // has no nodes but its own to look for.
        Node *&year = years[date.year()];
        if (!year) {
            const QString yearKey = yearCaption(date);
            year = cold ? nullptr : findChild(m_root.get(), yearKey);
            if (!year)
                year = addChild(m_root.get(), {yearKey, date, {}, 0, kYearImage}, !cold);
        }
        year->data.dt = date;

        Node *&month = months[date.year() * 12 + date.month()];
        if (!month) {
            const QString monthKey = captions.month(date);
            month = cold ? nullptr : findChild(year, monthKey);
            if (!month)
                month = addChild(year, {monthKey, date, {}, date.month(), kMonthImage}, !cold);
        }
        month->data.dt = date;
        month->data.monthnum = date.month();

        // Looked up without the special name, so that a labelled and a plain
        // file of one day share a node: the first one listed gives the
        // caption, and a label changed on disk shows on the next fill.
        Node *&entry = days[date.toJulianDay()];
        bool added = false;
        if (!entry) {
            entry = cold ? nullptr : findChild(month, captions.day(date, QString()));
            if (!entry) {
                entry = addChild(month, {captions.day(date, info.specialname), date, {}, 0, kEntryImage}, !cold);
                added = true;
            }
        }
        if (!added && !cold && !seen.count(entry)) {
            const QString caption = captions.day(date, info.specialname);
            if (entry->data.Text != caption) {
                entry->data.Text = caption;
                if (!cold) {
                    const QModelIndex changed = indexOf(entry);
                    emit dataChanged(changed, changed, {Qt::DisplayRole});
                }
            }
        }
        entry->data.dt = date;
        if (!cold)
            seen.insert(entry);
        m_byFile.insert(fileName, entry);
    }
    if (cold) {
        markConflicts(withConflictCopies, false);
        sortTree(false);
        endResetModel();
        unreadable.report(messages);
        unreachable.report(messages);
        return;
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
    markConflicts(withConflictCopies, true);
    sortTree(true);
    unreadable.report(messages);
    unreachable.report(messages);
}

void EntryTree::markConflicts(const QSet<QString> &withConflictCopies, bool notify)
{
    // A day's node may stand for a labelled and a plain file: a copy of either marks it.
    std::unordered_set<const Node *> marked;
    for (const QString &name : withConflictCopies) {
        if (const auto it = m_byFile.constFind(name); it != m_byFile.cend())
            marked.insert(it.value());
    }
    for (Node *node : std::as_const(m_byFile)) {
        const int image = marked.count(node) ? kConflictImage : kEntryImage;
        if (node->data.ImageIndex == image)
            continue;
        node->data.ImageIndex = image;
        if (notify) {
            const QModelIndex changed = indexOf(node);
            emit dataChanged(changed, changed, {Qt::DecorationRole, ImageIndexRole});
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
        year = addChild(m_root.get(), {yearKey, QDate(), {}, 0, kYearImage}, true);
    const QString monthKey = monthCaption(date);
    Node *month = findChild(year, monthKey);
    if (!month)
        month = addChild(year, {monthKey, date, {}, date.month(), kMonthImage}, true);
    const QString dayKey = dayCaption(date);
    Node *entry = findChild(month, dayKey);
    if (!entry)
        entry = addChild(month, {dayKey, date, {}, 0, kEntryImage}, true);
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

void EntryTree::sortTree(bool notify)
{
    const auto before = [](const std::unique_ptr<Node> &a, const std::unique_ptr<Node> &b) {
        return sortsBefore(a->data, b->data);
    };
    // Nothing out of order: no layout change for the views.
    std::vector<Node *> unsorted;
    std::vector<Node *> pending{m_root.get()};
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
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        oldIndexes = persistentIndexList();
        for (const QModelIndex &index : oldIndexes)
            moved.push_back(nodeOf(index));
    }
    for (Node *node : unsorted)
        std::stable_sort(node->children.begin(), node->children.end(), before);
    if (notify) {
        QModelIndexList newIndexes;
        for (Node *node : moved)
            newIndexes.append(indexOf(node));
        changePersistentIndexList(oldIndexes, newIndexes);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
}

} // namespace dayloom
