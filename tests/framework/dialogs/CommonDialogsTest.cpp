/*
 * Runs the file-name and font dialogs from scripted keys and checks what they leave in the
 * caller's result structure. Input goes in with host.feed before the dialog call, because the keys
 * must already be waiting when the dialog opens. The tests then call host.run and look at the
 * results last.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/dialogs/askFont.h"
#include "framework/dialogs/askOpenFileName.h"
#include "tests/framework/dialogs/dialog_fixture.h"

using dialog_testing::DialogTest;

namespace {

bool endsWith(const char* text, const std::string& tail) {
    std::string s = text;
    // The length test comes first: with a tail longer than the text, the subtraction would wrap
    // round to a huge position and compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST_F(DialogTest, OpenFileNameDefaultExtensionAndInitialName) {
    struct Case {
        const char* initial;
        const char* typed; // none: accept what is shown
        const char* pathEnds;
    };
    // Labels and patterns alternate, and nullptr ends the list.
    const char* const filters[] = {"Text (*.txt)", "*.txt", "Logs (*.log)", "*.log", nullptr};
    const Case cases[] = {
        {"*.log", "notes", "/notes.log"},
        {"readme.md", nullptr, "/readme.md"},
        // No dot: the first pattern "*.txt" is the default extension, which names no extension to append.
        {"plain", "other", "/other"},
    };
    // The pattern in the initial name decides the extension: "*.log" with "notes" typed must give
    // a path ending in "/notes.log", although "*.txt" is the first filter.
    for (const Case& c : cases) {
        FileNameResult result{};
        if (c.typed) host.feed(std::string("type ") + c.typed);
        host.feed("key Enter");
        askOpenFileName(owner, "Open a file", c.initial, filters, result);
        host.run();
        EXPECT_EQ(result.ok, 1) << c.initial;
        EXPECT_TRUE(endsWith(result.path, c.pathEnds)) << c.initial << " gave " << result.path;
    }
}

TEST_F(DialogTest, OpenFileNameWithoutFilterListsAllFilesAndCancelLeavesNothing) {
    FileNameResult result{};
    // A leftover path shows that cancelling clears the field rather than just leaving it alone.
    std::strcpy(result.path, "stale");
    host.feed("dump\nkey Escape");
    askOpenFileName(owner, "Open a file", "", nullptr, result);
    host.run();
    EXPECT_EQ(result.ok, 0);
    EXPECT_STREQ(result.path, "");
    ASSERT_EQ(host.dumps().size(), 1u);
    EXPECT_NE(host.dumps()[0].find("All Files (*.*)"), std::string::npos);
}

TEST_F(DialogTest, ChosenFontCarriesItsPointSizeInEitherBlock) {
    FontRecord own{};
    std::strcpy(own.logFont.lfFaceName, "Courier New");
    own.logFont.lfHeight = -16; // 12 points at 96 pixels per inch
    own.pointSize = 0;
    FontChoice choice{};
    host.feed("key Enter");
    askFont(owner, RGB(0, 0, 128), &own, choice);
    host.run();
    EXPECT_NE(choice.ok, 0);
    EXPECT_EQ(choice.font, &own);
    // The size is in tenths of a point: 16 pixels * 72 / 96 is 12 points, hence 120. It starts at
    // 0, so the value must come from the height.
    EXPECT_EQ(own.pointSize, 120);
    EXPECT_EQ(choice.colour, RGB(0, 0, 128));

    FontChoice fresh{};
    host.feed("key Enter");
    askFont(owner, 0, nullptr, fresh);
    host.run();
    ASSERT_NE(fresh.font, nullptr);
    EXPECT_NE(fresh.ok, 0);
    EXPECT_GT(fresh.font->pointSize, 0);
    // Without a record from the caller, askFont allocates one, and the caller has to release it
    // with heapFree.
    heapFree(fresh.font);
}
