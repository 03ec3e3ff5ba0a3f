/*
 * Builds layout items and links them into a box's child list. The constructors funnel into the one
 * taking a POINT and a SIZE, which joins the end of a given parent, and the destructor unlinks the
 * item. The layout hooks do nothing here; derived items override those they need.
 */
#include "framework/core/LayoutItem.h"

#include "framework/core/LayoutBox.h"
#include "framework/core/ObjectList.h"

LayoutItem::LayoutItem(LayoutBox* parent)
    : LayoutItem(useDefault, useDefault, useDefault, useDefault, parent) {}

LayoutItem::LayoutItem(POINT position, SIZE size, LayoutBox* parent) : position(position), size(size) {
    if (parent) joinAtEnd(parent);
}

LayoutItem::LayoutItem(int16_t x, int16_t y, int16_t cx, int16_t cy, LayoutBox* parent)
    : LayoutItem(POINT{x, y}, SIZE{cx, cy}, parent) {}

LayoutItem::~LayoutItem() {
    leaveParent();
}

void LayoutItem::parentResized(SIZE, Window*) {}
void LayoutItem::arrange(const RECT*) {}
void LayoutItem::measure(SizeRequest&) {}
void LayoutItem::place(const RECT&, bool) {}

void LayoutItem::joinAtEnd(LayoutBox* box) {
    ++box->childCount;
    // The first child to join makes the list. ObjectList's operator new is noexcept and may give
    // null, hence the second test.
    if (!box->children) box->children = new ObjectList;
    if (box->children) box->children->append(this);
    parent = box;
}

void LayoutItem::joinAtFront(LayoutBox* box) {
    ++box->childCount;
    if (!box->children) box->children = new ObjectList;
    if (box->children) box->children->insertFront(this);
    parent = box;
}

void LayoutItem::leaveParent() {
    // The count drops only if the list really held this item.
    if (parent && parent->children && parent->children->remove(this)) --parent->childCount;
    parent = nullptr;
}
