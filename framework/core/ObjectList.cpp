/*
 * Keeps pointers in a circular list that can change while it is being walked. Nodes and list
 * objects come from one pool. Removal marks a node and unlinks it only when no iterator stands on
 * it; otherwise the last iterator to leave does so. A list must outlive its iterators, since its
 * destructor frees nodes without looking at their iteration counts.
 */
#include "framework/core/ObjectList.h"

#include <algorithm>

#include "framework/core/SlotPool.h"

namespace {

// Pool A: the object lists and their nodes, both the size of a node.
constinit SlotPool listPool(4 * sizeof(void*));

} // namespace

ObjectList::ObjectList() : sentinel_{&sentinel_, &sentinel_, nullptr, 0, 0} {
    static_assert(sizeof(Node) <= 4 * sizeof(void*) && sizeof(ObjectList) <= 4 * sizeof(void*));
}

ObjectList::~ObjectList() {
    for (Node* node = sentinel_.next; node != &sentinel_;) {
        // The link is read before the node goes back to the pool.
        Node* next = node->next;
        listPool.free(node);
        node = next;
    }
}

// Being noexcept, it may return null; the new expression then gives null without running the
// constructor, so callers test the result.
void* ObjectList::operator new(std::size_t bytes) noexcept {
    return listPool.allocate(bytes);
}
void ObjectList::operator delete(void* p) noexcept {
    listPool.free(p);
}

ObjectList::Node* ObjectList::newNode(void* element) {
    auto* node = static_cast<Node*>(listPool.allocate(sizeof(Node)));
    if (node) node->element = element;
    return node;
}

bool ObjectList::insertFront(void* element) {
    Node* node = newNode(element);
    if (!node) return false;
    node->previous = &sentinel_;
    node->next = sentinel_.next;
    // The old first node is linked back before sentinel_.next is overwritten. In an empty list
    // that node is the sentinel itself, so both its links end up at the new node.
    sentinel_.next->previous = node;
    sentinel_.next = node;
    return true;
}

bool ObjectList::append(void* element) {
    Node* node = newNode(element);
    if (!node) return false;
    node->next = &sentinel_;
    node->previous = sentinel_.previous;
    sentinel_.previous->next = node;
    sentinel_.previous = node;
    return true;
}

bool ObjectList::remove(void* element) {
    for (Node* node = sentinel_.next; node != &sentinel_; node = node->next) {
        // Marked nodes are passed over, so an element removed and added again during a walk is
        // found at its live entry.
        if (node->removed || node->element != element) continue;
        removeNode(node);
        return true;
    }
    return false;
}

bool ObjectList::empty() const {
    for (const Node* node = sentinel_.next; node != &sentinel_; node = node->next)
        if (!node->removed) return false;
    return true;
}

void ObjectList::removeNode(Node* node) {
    node->removed = 1;
    if (node->iterationCount == 0) unlink(node);
}

void ObjectList::unlink(Node* node) {
    node->previous->next = node->next;
    node->next->previous = node->previous;
    listPool.free(node);
}

// With A, B, C and the iterator on A, removing A only marks it; next finds B through A's link,
// then leave unlinks A. After the end the iterator is back on the sentinel, so another call starts
// again from the front.
void* ObjectList::Iterator::next() {
    Node* from = node_;
    Node* node = from->next;
    while (node != &list_.sentinel_ && node->removed)
        node = node->next;
    // Only now may the old node be freed, since its link has been followed.
    leave();
    node_ = node;
    if (node == &list_.sentinel_) return nullptr;
    ++node->iterationCount;
    return node->element;
}

void ObjectList::Iterator::leave() {
    if (node_ == &list_.sentinel_) return;
    Node* node = node_;
    node_ = &list_.sentinel_;
    if (--node->iterationCount == 0 && node->removed) list_.unlink(node);
}

void ObjectList::Iterator::removeCurrent() {
    // A mark is enough: this iterator's own count holds the node until leave.
    if (node_ != &list_.sentinel_) node_->removed = 1;
}

void** ObjectList::Iterator::currentEntry() {
    return node_ != &list_.sentinel_ ? &node_->element : nullptr;
}
