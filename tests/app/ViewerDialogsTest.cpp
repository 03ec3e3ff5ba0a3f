// The viewer's four dialogs made over a frame of the real viewer: what their system menus hold, and that
// opening and closing them many times gives back every device context and GDI object they took.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/AboutDialog.h"
#include "app/ConfigDialog.h"
#include "app/FindDialog.h"
#include "app/GotoLineDialog.h"
#include "app/ViewerFrame.h"
#include "framework/core/Application.h"
#include "framework/core/ResourceName.h"
#include "framework/visual/registerControls.h"
#include "platform/gdi/handle_table.h"
#include "platform/user/device_contexts.h"
#include "tests/platform/host/headless_host.h"
#include "tests/support/TempFolder.h"

namespace {

struct DialogKind {
    const char* name;
    const char* id; // the name of its test case
    StandardDialog* (*open)(ViewerFrame* frame);
};

const DialogKind dialogKinds[] = {
    {"Configuration", "Configuration",
     [](ViewerFrame* f) -> StandardDialog* { return new ConfigDialog(f, ResourceName(502)); }},
    {"Find", "Find", [](ViewerFrame* f) -> StandardDialog* { return new FindDialog(f, ResourceName(503)); }},
    {"Go To Line", "GoToLine",
     [](ViewerFrame* f) -> StandardDialog* { return new GotoLineDialog(f, ResourceName(504)); }},
    {"About", "About",
     [](ViewerFrame* f) -> StandardDialog* { return new AboutDialog(f, ResourceName(505)); }},
};

void PrintTo(const DialogKind& kind, std::ostream* out) {
    *out << kind.name;
}

// A viewer frame on the headless screen, whose settings live in a folder of the test's own.
class ViewerDialogWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!application) application = new Application(0, 0, "", SW_SHOWNORMAL);
        registerControls();
    }
    void SetUp() override {
        temp.write("tessaral.ini", "");
        frame = new ViewerFrame("Orvane Rova Varuer");
        application->mainWindow = frame;
    }
    void TearDown() override {
        application->mainWindow = nullptr;
        delete frame;
    }

    platform::testing::HeadlessHost host;
    test_support::TempFolder temp{"tessaral-dialogs"};
    test_support::SystemDirectory systemDirectory{temp.path()};
    ViewerFrame* frame = nullptr;
};

} // namespace

TEST_F(ViewerDialogWindows, SystemMenusHoldMoveAndClose) {
    for (const DialogKind& kind : dialogKinds) {
        StandardDialog* dialog = kind.open(frame);
        HMENU system = GetSystemMenu(dialog->handle, FALSE);
        std::vector<UINT> commands;
        for (int i = 0; i < GetMenuItemCount(system); ++i)
            commands.push_back(GetMenuItemID(system, i));
        EXPECT_EQ(commands, (std::vector<UINT>{SC_MOVE, SC_CLOSE})) << kind.name;
        delete dialog;
    }
}

// The first opening makes what is kept for the rest of the run (fonts, shared icons); every later one gives
// back all it took. One case a dialog, so that the four can run side by side.
class EachViewerDialog : public ViewerDialogWindows, public ::testing::WithParamInterface<DialogKind> {};

TEST_P(EachViewerDialog, OpenedAThousandTimesKeepsNoDeviceContextOrGdiObject) {
    const DialogKind& kind = GetParam();
    delete kind.open(frame);
    size_t contexts = platform::user::liveDeviceContextCount();
    size_t objects = platform::gdi::liveObjectCount();
    for (int i = 0; i < 1000; ++i) {
        StandardDialog* dialog = kind.open(frame);
        SendMessage(dialog->handle, WM_COMMAND, IDCANCEL, 0);
        delete dialog;
    }
    EXPECT_EQ(platform::user::liveDeviceContextCount(), contexts);
    EXPECT_EQ(platform::gdi::liveObjectCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(ViewerDialogWindows, EachViewerDialog, ::testing::ValuesIn(dialogKinds),
                         [](const ::testing::TestParamInfo<DialogKind>& info) {
                             return std::string(info.param.id);
                         });
