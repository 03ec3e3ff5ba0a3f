// A singly linked list of element pointers, not owned, in a circle of nodes from the second slot pool: the
// list keeps the tail, whose next node is the head. Used as a stack (from the front) and as a queue.
#pragma once

#include <cstdint>

#include "framework/core/HeapObject.h"

class SimpleList : public HeapObject {
    struct Node;

public:
    SimpleList() = default;
    SimpleList(const SimpleList&) = delete;
    SimpleList& operator=(const SimpleList&) = delete;
    // Frees the nodes, never the elements.
    ~SimpleList();

    // 1, or 0 when no node could be had.
    int pushFront(void* element);
    int append(void* element);
    // The head's element, or none when the list is empty.
    void* popFront();
    void* peekFront() const;
    uint32_t count() const { return count_; }

    // Walks the elements from the head to the tail.
    class Iterator {
    public:
        explicit Iterator(const SimpleList& list);
        // The next element, or none after the tail.
        void* next();

    private:
        const SimpleList& list_;
        Node* node_ = nullptr;
        bool done_;
    };

private:
    struct Node {
        Node* next;
        void* element;
    };
    Node* newNode(void* element);

    Node* tail_ = nullptr;
    uint32_t count_ = 0;
};
