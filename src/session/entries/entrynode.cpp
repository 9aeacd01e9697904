/*
 * Builds and searches an entry node's children. append hands the parent ownership of a new node
 * and links it back, and findChild scans the children in order for a caption matching a key.
 */
#include "entrynode.h"

namespace dayloom {

namespace {

bool matchesKey(const QString &caption, const QString &key)
{
    if (!caption.startsWith(key))
        return false;
    // With key "03 (Wed)", the captions "03 (Wed)" and "03 (Wed) - Holiday" match, but "03 (Wed)x"
    // does not.
    return caption.size() == key.size() ||
           (caption.size() >= key.size() + 2 && caption.at(key.size()) == QLatin1Char(' ') &&
            caption.at(key.size() + 1) == QLatin1Char('-'));
}

} // namespace

EntryNode *EntryNode::append(TFileData childData)
{
    auto node = std::make_unique<EntryNode>();
    node->data = std::move(childData);
    node->parent = this;
    children.push_back(std::move(node));
    return children.back().get();
}

EntryNode *EntryNode::findChild(const QString &key) const
{
    for (const auto &child : children) {
        if (matchesKey(child->data.Text, key))
            return child.get();
    }
    return nullptr;
}

} // namespace dayloom
