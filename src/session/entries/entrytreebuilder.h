#pragma once

#include "entrytree.h"
#include "unreadablenames.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

namespace dayloom {

class Messages;

// A first fill of the tree made away from the model, on any thread, then
// taken in one go by EntryTree::adopt(): thousands of entries are ready before
// the tree is shown.
struct PreparedEntryTree final {
    QString prefix; // the folder, ending in '/'
    QStringList fileNames;
    std::unique_ptr<EntryNode> root = std::make_unique<EntryNode>();
    QHash<QString, EntryNode *> byFile;
    UnreadableNames unreadable;
    UnreadableNames unreachable;
};

// Groups dated file names into year -> month -> entry nodes:
//   "dailydiary 2024-03-13 [-Dentist].txt" -> 2024 / March / "13 (Wed) - Dentist"
// A first fill is prepared apart from the model; later fills add single nodes
// to it, so that the view keeps its expanded nodes and selection.
class EntryTreeBuilder final {
public:
    EntryTreeBuilder() = delete;

    static std::shared_ptr<PreparedEntryTree> prepare(const QString &folder, const QStringList &fileNames,
                                                      const QSet<QString> &withConflictCopies);
    // Whether it was made from these names of the folder.
    static bool isPreparedFrom(const PreparedEntryTree &prepared, const QString &folder, const QStringList &fileNames);
    // EntryTree::fill of a tree that has nodes: adds what is missing, renames
    // entries whose label changed, removes those whose files went, and sorts.
    static void refill(EntryTree &tree, const QString &folder, const QStringList &fileNames, Messages &messages,
                       const QSet<QString> &withConflictCopies);

    // A refill from the change between the listing the tree was filled from
    // and the next one (`fileNames`: the whole new listing), touching only
    // the nodes of the names that came and went; false, nothing changed, when
    // the tree was filled from another folder.
    static bool applyChange(EntryTree &tree, const QString &folder, const QStringList &added,
                            const QStringList &removed, const QStringList &fileNames, Messages &messages,
                            const QSet<QString> &withConflictCopies);

private:
    // Entries of the names in `withConflictCopies` show kConflictImage, the others kEntryImage.
    static void markConflicts(const QHash<QString, EntryNode *> &byFile, const QSet<QString> &withConflictCopies,
                              EntryTree *notify);
};

} // namespace dayloom
