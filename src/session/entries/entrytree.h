#pragma once

#include "entrynode.h"

#include <planner/plancatalogue.h>

#include <QAbstractItemModel>
#include <QDate>
#include <QHash>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSet>

#include <map>
#include <memory>
#include <vector>

namespace dayloom {

class Messages;
struct PreparedEntryTree;

inline constexpr int kEntryImage = 16;
inline constexpr int kYearImage = 17;
inline constexpr int kMonthImage = 18;
// An entry whose page has a sync tool's conflict copy beside it.
inline constexpr int kConflictImage = 19;

// Captions of the three levels.
//   yearCaption(13 Mar 2024) -> "2024"; monthCaption -> "March";
//   dayCaption(13 Mar 2024, "Dentist") -> "13 (Wed) - Dentist"
QString yearCaption(const QDate &date);
QString monthCaption(const QDate &date, const QLocale &locale = QLocale());
QString dayCaption(const QDate &date, const QString &specialname = QString(), const QLocale &locale = QLocale());

// Saved pages of one kind as year -> month -> entry, newest first. The model
// also owns the selection: its current index is the tree's focused node, so
// the click and menu logic runs and is tested without a view. The nodes are
// made from file names by EntryTreeBuilder.
class EntryTree final : public QAbstractItemModel {
    Q_OBJECT
public:
    // Role giving a node's TFileData::ImageIndex.
    static constexpr int ImageIndexRole = Qt::UserRole + 1;

    explicit EntryTree(QObject *parent = nullptr);
    ~EntryTree() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Icons for DecorationRole by ImageIndex; the widgets provide them.
    void setImages(std::map<int, QIcon> images);

    QItemSelectionModel *selectionModel() { return &m_selection; }
    // The focused node; invalid when none.
    QModelIndex focusedNode() const { return m_selection.currentIndex(); }
    void setFocusedNode(const QModelIndex &index);

    const TFileData *fileData(const QModelIndex &index) const;
    void setCaption(const QModelIndex &index, const QString &text);
    bool isMonthNode(const QModelIndex &index) const;
    bool isYearNode(const QModelIndex &index) const;
    bool isEntryNode(const QModelIndex &index) const;

    // Node lookup among the children of `parent` (the year nodes for an
    // invalid parent): the first node whose caption equals the key or
    // continues it with " -" (an entry with a special name). Case matters.
    QModelIndex findNode(const QModelIndex &parent, const QString &key) const;

    // Adds the files of a sub-folder (names only) and sorts the tree; nodes
    // found again are reused. Dates are read with ParseFname; an unreadable
    // one is reported through `messages` and listed under date 0. Entries of
    // the names in `withConflictCopies` show kConflictImage.
    void fill(const QString &folder, const QStringList &fileNames, Messages &messages,
              const QSet<QString> &withConflictCopies = {}, quint64 listing = 0);
    // Fills from the change between the listing the tree shows and the next
    // (EntryTreeBuilder::applyChange); false, nothing changed, when it cannot.
    bool fillChange(const QString &folder, quint64 from, quint64 to, const QStringList &added,
                    const QStringList &removed, const QStringList &fileNames, Messages &messages,
                    const QSet<QString> &withConflictCopies);
    // The version of the folder listing the tree was filled from last; 0 when
    // unknown (a tree adopted, cleared or changed otherwise).
    quint64 filledListing() const { return m_filledListing; }
    bool isFilledFrom(const QString &folder) const;
    // A first fill made away from the model (EntryTreeBuilder::prepare).
    using Prepared = PreparedEntryTree;
    // Takes a prepared tree in place of an empty one; false, nothing changed, when the tree has nodes.
    bool adopt(const std::shared_ptr<Prepared> &prepared, Messages &messages, quint64 listing = 0);
    // The entry node of the date (captions without special name); selects it when asked.
    QModelIndex FindDateNode(bool select, const QDate &date);
    // Makes year, month and entry node of the date exist, expanded and sorted.
    QModelIndex AddDateNode(const QDate &date);
    // Opens the year and month of a date that has no node, so its neighbours show.
    void revealDate(const QDate &date);
    void removeNode(const QModelIndex &index);
    void clear();

signals:
    // A node the view should show expanded.
    void expandRequested(const QModelIndex &index);

private:
    // The builder places nodes through the primitives below, which tell the views.
    friend class EntryTreeBuilder;
    using Node = EntryNode;
    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node) const;
    int rowOf(const Node *node) const;
    static Node *findChild(Node *parent, const QString &key);
    // Node::append, told to the views.
    Node *addChild(Node *parent, TFileData data);
    // A child put where sorting would put it among sorted siblings, told to the views.
    Node *insertChild(Node *parent, TFileData data);
    // Sorts every level; the model given is told of the new order.
    static void sortNodes(Node *root, EntryTree *notify);
    void sortTree(bool notify);
    void forgetFiles(const Node *node);
    // Removes an entry node whose file names are gone already.
    void removeLeaf(Node *node);

    std::unique_ptr<Node> m_root;
    std::map<int, QIcon> m_images;
    QSet<QString> m_reported; // unreadable names already reported
    // File names already placed, with their entry nodes, for the folder last filled from.
    QHash<QString, Node *> m_byFile;
    QString m_filledFrom;
    quint64 m_filledListing = 0;
    QItemSelectionModel m_selection;
};

} // namespace dayloom
