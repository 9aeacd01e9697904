#pragma once

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace dayloom {

// The record of one tree node.
struct TFileData {
    QString Text;
    QDate dt;         // entry: its period start; month and year: the last file seen (invalid: none)
    int monthnum = 0; // month nodes only: 1-12
    int ImageIndex = 0;
};

// One node of the entry tree: its record and its place. The model shows the
// nodes; the builder makes them from file names, on any thread.
struct EntryNode final {
    TFileData data;
    EntryNode *parent = nullptr;
    std::vector<std::unique_ptr<EntryNode>> children;

    // Adds a child at the end, without telling any view.
    EntryNode *append(TFileData childData);
    // The first child whose caption equals the key or continues it with " -"
    // (an entry with a special name); null when none. Case matters.
    EntryNode *findChild(const QString &key) const;
};

} // namespace dayloom
