// The viewer's own help file: WinHelp takes it, and it has a section for every command, the keys, the
// options and the search syntax.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/shell/shell_private.h"

namespace platform::testing {
namespace {

TEST(ViewerHelpFile, DescribesEveryCommandKeysOptionsAndSearchSyntax) {
    auto path = std::filesystem::path(__FILE__).parent_path() / "../../resources/tessaral.hlp.txt";
    auto document = shell::readHelpFile(path.c_str());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->title, "Orvane Rova Varuer Help");
    for (const char* heading :
         {"Open", "Close", "Edit File", "Exit", "Copy", "Goto Line", "Find (", "Find Next", "Find Prev",
          "Configuration", "Font", "Window menu", "Help menu", "Keys in a file window", "Keys of the dialogs",
          "Regular expressions", "Starting the viewer"})
        EXPECT_TRUE(shell::findHeading(*document, heading)) << heading;
}

} // namespace
} // namespace platform::testing
