/*
 * Checks the element order of SimpleList and who owns the text in a ResourceName. The list stores
 * bare pointers, so its tests push addresses of locals and compare addresses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/ResourceName.h"
#include "framework/core/SimpleList.h"

namespace {

// The walk stops at the first null from next(), so a null element would cut the result short.
std::vector<void*> elements(const SimpleList& list) {
    std::vector<void*> out;
    SimpleList::Iterator it(list);
    while (void* e = it.next())
        out.push_back(e);
    return out;
}

TEST(SimpleList, FrontAndBackOrder) {
    int a = 0, b = 0, c = 0;
    SimpleList list;
    EXPECT_EQ(list.popFront(), nullptr);
    EXPECT_EQ(list.peekFront(), nullptr);
    EXPECT_TRUE(elements(list).empty());

    EXPECT_EQ(list.pushFront(&a), 1);
    EXPECT_EQ(list.pushFront(&b), 1);
    EXPECT_EQ(list.peekFront(), &b);
    EXPECT_EQ(list.popFront(), &b);
    EXPECT_EQ(list.popFront(), &a);
    EXPECT_EQ(list.popFront(), nullptr);

    list.append(&a);
    list.append(&b);
    list.pushFront(&c);
    // append adds at the back and pushFront at the front, so c comes first although it was added
    // last.
    EXPECT_EQ(elements(list), (std::vector<void*>{&c, &a, &b}));
    EXPECT_EQ(list.count(), 3u);
    EXPECT_EQ(list.popFront(), &c);
    EXPECT_EQ(list.popFront(), &a);
    EXPECT_EQ(list.popFront(), &b);
    EXPECT_EQ(list.count(), 0u);
}

TEST(ResourceName, CopiesOwnTheirTextOnlyWhenTheSourceDoes) {
    ResourceName byId(506);
    EXPECT_EQ(byId.value(), MAKEINTRESOURCE(506));

    const char* shared = "MAINMENU";
    ResourceName byText(shared, "module.dll", 7);
    ResourceName sharing(byText);
    EXPECT_EQ(sharing.text, shared);
    EXPECT_EQ(sharing.ownsText, 0);
    EXPECT_EQ(sharing.value(), shared);
    EXPECT_STREQ(sharing.moduleFileName, "module.dll");
    EXPECT_EQ(sharing.instance, 7);

    char temporary[] = "ICON1";
    ResourceName owning = ResourceName::copyOf(temporary);
    // Changing the source after the copy shows that the owning name has a buffer of its own.
    temporary[0] = 'X';
    EXPECT_STREQ(owning.text, "ICON1");
    ResourceName copy(owning);
    EXPECT_EQ(copy.ownsText, 1);
    EXPECT_NE(copy.text, owning.text);
    EXPECT_STREQ(copy.text, "ICON1");
    // Assigning a sharing name over an owning one switches to the shared pointer and clears
    // ownsText.
    copy = byText;
    EXPECT_EQ(copy.ownsText, 0);
    EXPECT_EQ(copy.text, shared);
}

} // namespace
