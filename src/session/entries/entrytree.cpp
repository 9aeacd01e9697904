/*
 * Presents the year, month and entry nodes as a one-column item model in which each index carries
 * a raw pointer to its node, and the invalid index stands for the root. The first fill adopts a
 * whole tree that the builder prepared. Later fills and changes add, insert or remove single
 * nodes, so views keep their expanded nodes and selection. m_filledListing records which index
 * listing the tree shows, so fillChange only applies a change that starts from it, and removeNode
 * resets it to 0. Sorting keeps siblings in descending order and moves persistent indexes along
 * with their nodes.
 */
#include "entrytree.h"
#include "entrytreebuilder.h"

#include <algorithm>

namespace dayloom {

namespace {

// Descending: years and days by caption (code units), months by number.
bool sortsBefore(const TFileData &a, const TFileData &b)
{
    // Years and days compare as strings, descending, so "2024" comes before "2023" and "15 (Fri)"
    // before "03 (Wed)". Months have locale names, so their number orders them, with December (12)
    // first.
    if (!a.Text.isEmpty() && a.Text.at(0).isDigit())
        return a.Text > b.Text;
    return a.monthnum > b.monthnum;
}

} // namespace

QString yearCaption(const QDate &date)
{
    // Padded to four digits, so that the string comparison in sortsBefore follows numeric order:
    // year 987 gives "0987".
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString monthCaption(const QDate &date, const QLocale &locale)
{
    return locale.standaloneMonthName(date.month(), QLocale::LongFormat);
}

QString dayCaption(const QDate &date, const QString &specialname, const QLocale &locale)
{
    // The day is padded to two digits for the same reason. Day 3 on a Wednesday gives "03 (Wed)"
    // in an English locale, and a special name adds " - name", which findChild still matches with
    // the plain key.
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
    // The root has no row of its own, so the invalid index maps to it.
    return index.isValid() ? static_cast<Node *>(index.internalPointer()) : m_root.get();
}

int EntryTree::rowOf(const Node *node) const
{
    // The node must have a parent, so the root never reaches this line; indexOf filters it out
    // first.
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
    // Only column 0 exists, and rows out of range give the invalid index.
    if (column != 0 || row < 0 || row >= int(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[size_t(row)].get());
}

QModelIndex EntryTree::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    // Top-level nodes get the invalid parent, because indexOf maps the root to it.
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
        // An image index with no icon set gives no decoration.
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
    // Only the top-level rows, 0 to rowCount() - 1 under the root, are announced as changed.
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
    // Depth decides the kind: a top-level node is a year, its children are months and theirs are
    // entries.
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

EntryTree::Node *EntryTree::findChild(Node *parent, const QString &key)
{
    // Null in gives null out, so the year, month and entry lookups chain without checks.
    return parent ? parent->findChild(key) : nullptr;
}

QModelIndex EntryTree::findNode(const QModelIndex &parent, const QString &key) const
{
    return indexOf(findChild(nodeOf(parent), key));
}

EntryTree::Node *EntryTree::addChild(Node *parent, TFileData data)
{
    // Appends the node at the end and announces that one row, leaving its order to a later sort.
    const int row = int(parent->children.size());
    beginInsertRows(indexOf(parent), row, row);
    Node *node = parent->append(std::move(data));
    endInsertRows();
    return node;
}

EntryTree::Node *EntryTree::insertChild(Node *parent, TFileData data)
{
    const auto before = [](const std::unique_ptr<Node> &a, const std::unique_ptr<Node> &b) {
        return sortsBefore(a->data, b->data);
    };
    auto &children = parent->children;
    // Binary search needs ordered siblings, so for an unordered parent the node is appended and
    // the whole tree is sorted instead.
    if (!std::is_sorted(children.begin(), children.end(), before)) {
        Node *node = addChild(parent, std::move(data));
        sortTree(true);
        return node;
    }
    // After its equals, as a stable sort of the appended node would place it.
    auto node = std::make_unique<Node>();
    node->data = std::move(data);
    // upper_bound with the descending order places the node after its equals: inserting "2024"
    // among 2025, 2024, 2023 gives row 2.
    const int row = int(std::upper_bound(children.begin(), children.end(), node, before) - children.begin());
    node->parent = parent;
    beginInsertRows(indexOf(parent), row, row);
    Node *placed = children.insert(children.begin() + row, std::move(node))->get();
    endInsertRows();
    return placed;
}

bool EntryTree::adopt(const std::shared_ptr<Prepared> &prepared, Messages &messages, quint64 listing)
{
    // Only an empty tree adopts. The prepared parts are moved out, so one prepared tree can be
    // adopted only once.
    if (!prepared || !m_root->children.empty())
        return false;
    beginResetModel();
    m_root = std::move(prepared->root);
    m_byFile = std::move(prepared->byFile);
    m_filledFrom = prepared->prefix;
    m_filledListing = listing;
    endResetModel();
    // The problems the builder collected are reported once the new tree is in place.
    prepared->unreadable.report(messages, m_reported);
    prepared->unreachable.report(messages, m_reported);
    return true;
}

void EntryTree::fill(const QString &folder, const QStringList &fileNames, Messages &messages,
                     const QSet<QString> &withConflictCopies, quint64 listing)
{
    // A first fill builds the tree in one go; later fills add single nodes so
    // that the view keeps its expanded nodes and selection.
    if (m_root->children.empty()) {
        adopt(EntryTreeBuilder::prepare(folder, fileNames, withConflictCopies), messages, listing);
        return;
    }
    EntryTreeBuilder::refill(*this, folder, fileNames, messages, withConflictCopies);
    // The tree now matches this listing, so a later fillChange can start from it.
    m_filledListing = listing;
}

bool EntryTree::fillChange(const QString &folder, quint64 from, quint64 to, const QStringList &added,
                           const QStringList &removed, const QStringList &fileNames, Messages &messages,
                           const QSet<QString> &withConflictCopies)
{
    // The change must start at exactly the listing the tree shows, and 0 never counts. On false,
    // m_filledListing stays as it was.
    if (from == 0 || from != m_filledListing || m_root->children.empty() ||
        !EntryTreeBuilder::applyChange(*this, folder, added, removed, fileNames, messages, withConflictCopies))
        return false;
    m_filledListing = to;
    return true;
}

QModelIndex EntryTree::FindDateNode(bool select, const QDate &date)
{
    // A missing year or month makes the later lookups null, and then the invalid index is
    // returned.
    Node *year = findChild(m_root.get(), yearCaption(date));
    Node *month = findChild(year, monthCaption(date));
    Node *entry = findChild(month, dayCaption(date));
    const QModelIndex found = indexOf(entry);
    if (found.isValid() && select)
        setFocusedNode(found);
    return found;
}

void EntryTree::revealDate(const QDate &date)
{
    Node *year = findChild(m_root.get(), yearCaption(date));
    if (!year)
        return;
    // Only expansion is asked for; nothing gets selected.
    emit expandRequested(indexOf(year));
    if (Node *month = findChild(year, monthCaption(date)))
        emit expandRequested(indexOf(month));
}

QModelIndex EntryTree::AddDateNode(const QDate &date)
{
    const QString yearKey = yearCaption(date);
    Node *year = findChild(m_root.get(), yearKey);
    // Year nodes carry no date. Month nodes keep the date and the month number that sortsBefore
    // uses.
    if (!year)
        year = addChild(m_root.get(), {yearKey, QDate(), 0, kYearImage});
    const QString monthKey = monthCaption(date);
    Node *month = findChild(year, monthKey);
    if (!month)
        month = addChild(year, {monthKey, date, date.month(), kMonthImage});
    const QString dayKey = dayCaption(date);
    Node *entry = findChild(month, dayKey);
    if (!entry)
        entry = addChild(month, {dayKey, date, 0, kEntryImage});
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
    // The node's file names are dropped and the listing mark is cleared before removal, so no
    // later change is applied as if the tree still matched a listing.
    forgetFiles(node);
    m_filledListing = 0;
    beginRemoveRows(index.parent(), row, row);
    // Erasing the owning pointer frees the node together with its whole subtree.
    parent->children.erase(parent->children.begin() + row);
    endRemoveRows();
}

bool EntryTree::isFilledFrom(const QString &folder) const
{
    // m_filledFrom ends with a slash, so a folder without one gets it added: "plans/daily" and
    // "plans/daily/" both match.
    return m_filledFrom == (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

void EntryTree::removeLeaf(Node *node)
{
    // The root gives the invalid index and is left alone.
    const QModelIndex index = indexOf(node);
    if (!index.isValid())
        return;
    Node *parent = node->parent;
    beginRemoveRows(index.parent(), index.row(), index.row());
    parent->children.erase(parent->children.begin() + index.row());
    endRemoveRows();
}

void EntryTree::forgetFiles(const Node *node)
{
    // A removed node takes its files' names along, so that a file of that
    // name made again gets a node again.
    for (auto it = m_byFile.begin(); it != m_byFile.end();) {
        const Node *owner = it.value();
        // Walks up from the file's node; reaching the removed node means the file lies in its
        // subtree. Each entry of m_byFile is walked, at most to the tree's depth.
        while (owner && owner != node)
            owner = owner->parent;
        it = owner ? m_byFile.erase(it) : std::next(it);
    }
}

void EntryTree::clear()
{
    beginResetModel();
    // The root node stays, and only its children go.
    m_root->children.clear();
    m_byFile.clear();
    m_filledListing = 0;
    endResetModel();
}

void EntryTree::sortNodes(Node *root, EntryTree *notify)
{
    const auto before = [](const std::unique_ptr<Node> &a, const std::unique_ptr<Node> &b) {
        return sortsBefore(a->data, b->data);
    };
    // Nothing out of order: no layout change for the views.
    std::vector<Node *> unsorted;
    // An iterative depth-first walk that collects every node whose children are out of order.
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
        // Persistent indexes are turned into node pointers before sorting, because rows change
        // while the pointers stay valid.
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
        // Each new index is built from the node's place after the sort.
        notify->changePersistentIndexList(oldIndexes, newIndexes);
        emit notify->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
}

void EntryTree::sortTree(bool notify)
{
    // With notify false, no layout signals are sent and no persistent index is updated.
    sortNodes(m_root.get(), notify ? this : nullptr);
}

} // namespace dayloom
