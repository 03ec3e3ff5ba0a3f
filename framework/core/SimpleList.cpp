/*
 * Keeps a circular list whose single stored pointer reaches both ends without a walk. append
 * builds on pushFront, which holds the one linking step.
 */
#include "framework/core/SimpleList.h"

#include "framework/core/SlotPool.h"

namespace {

// Pool B: the nodes of every simple list.
constinit SlotPool nodePool(2 * sizeof(void*));

} // namespace

SimpleList::~SimpleList() {
    while (tail_)
        popFront();
}

SimpleList::Node* SimpleList::newNode(void* element) {
    static_assert(sizeof(Node) == 2 * sizeof(void*));
    auto* node = static_cast<Node*>(nodePool.allocate(sizeof(Node)));
    if (node) node->element = element;
    return node;
}

int SimpleList::pushFront(void* element) {
    Node* node = newNode(element);
    if (!node) return 0;
    if (tail_) {
        node->next = tail_->next;
        tail_->next = node;
    } else {
        // A lone node is its own successor, so tail_->next is the head here too.
        node->next = node;
        tail_ = node;
    }
    ++count_;
    return 1;
}

int SimpleList::append(void* element) {
    if (!pushFront(element)) return 0;
    tail_ = tail_->next; // the new head becomes the tail: the circle stays, one step further
    return 1;
}

void* SimpleList::popFront() {
    if (!tail_) return nullptr;
    Node* head = tail_->next;
    // Read before the node goes back: freeing it may release the whole block it lies in.
    void* element = head->element;
    if (head == tail_)
        tail_ = nullptr;
    else
        tail_->next = head->next;
    nodePool.free(head);
    --count_;
    return element;
}

void* SimpleList::peekFront() const {
    return tail_ ? tail_->next->element : nullptr;
}

SimpleList::Iterator::Iterator(const SimpleList& list) : list_(list), done_(!list.tail_) {}

void* SimpleList::Iterator::next() {
    // done_ is set while the tail's element is handed out, so the following call ends the walk. A
    // stored null element looks like the end to the caller.
    if (done_) return nullptr;
    node_ = node_ ? node_->next : list_.tail_->next;
    done_ = node_ == list_.tail_;
    return node_->element;
}
