// The framework's ordered collection (bindings, children, WinMap buckets): a circle of nodes around a
// sentinel. An iterator raises the iteration count of the node it stands on; a node removed while an
// iterator stands on it is only marked, and is unlinked and freed once no iterator stands there any more.
// So a handler may unbind itself, or a child be destroyed, while the list that led to it is being walked.
// Lists and nodes come from the first slot pool.
#pragma once

#include <cstddef>
#include <cstdint>

class ObjectList {
    struct Node {
        Node* next;
        Node* previous;
        void* element;
        uint16_t iterationCount;
        uint16_t removed;
    };

public:
    ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    // Frees the nodes, never the elements.
    ~ObjectList();

    static void* operator new(std::size_t bytes) noexcept;
    static void operator delete(void* p) noexcept;

    // False when no node could be had.
    bool insertFront(void* element);
    bool append(void* element);
    // Removes the first entry of the element; false when it is not in the list.
    bool remove(void* element);
    bool empty() const;

    // Walks the entries that are not removed, from the front.
    class Iterator {
    public:
        explicit Iterator(ObjectList& list) : list_(list), node_(&list.sentinel_) {}
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() { leave(); }

        // The next element, or none at the end.
        void* next();
        // Removes the entry the iterator stands on.
        void removeCurrent();
        // The current entry's element slot, through which a caller may put another element in its place.
        void** currentEntry();

    private:
        void leave();

        ObjectList& list_;
        Node* node_;
    };

private:
    Node* newNode(void* element);
    void removeNode(Node* node);
    void unlink(Node* node);

    Node sentinel_;
};
