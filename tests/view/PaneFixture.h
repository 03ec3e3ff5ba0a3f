// Fixture of the text pane's tests: a frame of the test's own on the headless host with one text pane on a
// generated file, sized in cells of the system's fixed-pitch font, keys bound as the view child binds them;
// what the pane shows is read back from the host's dump.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/DisplayContext.h"
#include "framework/core/Font.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MenuWindow.h"
#include "framework/core/ScrollState.h"
#include "platform/api/gdi.h"
#include "platform/api/kernel.h"
#include "platform/api/user.h"
#include "tests/platform/host/headless_host.h"
#include "tests/view/FileFixture.h"
#include "view/CommandStateUpdate.h"
#include "view/TextPane.h"

// Lines "line 1" to "line n", each ended by a newline.
inline std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

class PaneFixture : public ::testing::Test {
protected:
    // The pane's window class is registered once per run, and the application's end unregisters it: one
    // application serves every suite of the run.
    static void SetUpTestSuite() {
        if (!application) application = new Application(0, 0, "", SW_SHOWNORMAL);
    }
    void SetUp() override {
        frame = new MenuWindow(new LayoutBox(0, 0, 900, 700), WS_OVERLAPPEDWINDOW, "Frame", 0);
        frame->create();
        frame->show(SW_SHOW);
        application->mainWindow = frame;
        registerCommandStateUpdate([] { ++commandStateUpdates; });
        commandStateUpdates = 0;
    }
    void TearDown() override {
        registerCommandStateUpdate(nullptr);
        application->mainWindow = nullptr;
        delete frame;
    }

    // A pane of columns by rows cells on the bytes, focused, painted.
    TextPane* open(const std::string& bytes, int columns, int rows, bool vScroll = true,
                   bool hScroll = true) {
        std::string path = files.write("shown.txt", bytes);
        pane = new TextPane(frame, new LayoutBox(0, 0, 100, 100), path.c_str(), vScroll, hScroll);
        delete pane->dc->replaceFont(new Font(static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT))));
        pane->bindMessage(pane, &TextPane::onKey, WM_KEYDOWN);
        pane->show(SW_SHOW);
        pane->dc->begin();
        cell = pane->dc->textExtent("W", 1);
        pane->dc->end();
        RECT window;
        RECT client;
        GetWindowRect(pane->handle, &window);
        GetClientRect(pane->handle, &client);
        int extraX = (window.right - window.left) - client.right;
        int extraY = (window.bottom - window.top) - client.bottom;
        MoveWindow(pane->handle, 0, 0, columns * cell.cx + extraX, rows * cell.cy + extraY, TRUE);
        SetFocus(pane->handle);
        InvalidateRect(pane->handle, nullptr, FALSE);
        UpdateWindow(pane->handle);
        return pane;
    }

    // Runs the script lines, then lets the program show what it drew.
    void play(const std::string& script) {
        host.play(script);
        ASSERT_FALSE(host.failed()) << script;
    }

    // The texts of the pane's rows, top down, as the screen shows them now.
    std::vector<std::string> shownRows() {
        host.play("");
        POINT origin{0, 0};
        ClientToScreen(pane->handle, &origin);
        std::vector<std::string> shown(static_cast<size_t>(pane->rows));
        std::istringstream dump(host.dump());
        std::string word;
        for (std::string line; std::getline(dump, line);) {
            std::istringstream in(line);
            int left, top, right, bottom;
            if (!(in >> word) || word != "text" || !(in >> left >> top >> right >> bottom)) continue;
            int row = (top - origin.y) / cell.cy;
            if ((top - origin.y) % cell.cy || left != origin.x || row < 0 || row >= pane->rows) continue;
            std::string quoted;
            std::getline(in >> std::ws, quoted);
            shown[static_cast<size_t>(row)] = quoted.substr(1, quoted.size() - 2);
        }
        return shown;
    }
    // The row's text without its blank padding.
    std::string shownRow(int row) {
        std::string text = shownRows().at(static_cast<size_t>(row));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // The clipboard's text, or "(none)".
    static std::string clipboardText() {
        if (!OpenClipboard(0)) return "(not opened)";
        std::string text = "(none)";
        if (HANDLE data = GetClipboardData(CF_TEXT))
            if (auto* bytes = static_cast<const char*>(GlobalLock(data))) {
                text = bytes;
                GlobalUnlock(data);
            }
        CloseClipboard();
        return text;
    }
    static void clearClipboard() {
        OpenClipboard(0);
        EmptyClipboard();
        CloseClipboard();
    }

    // The point of the screen in the middle of the cell.
    std::string cellPoint(int column, int row) {
        POINT point{static_cast<int16_t>(column * cell.cx + cell.cx / 2),
                    static_cast<int16_t>(row * cell.cy + cell.cy / 2)};
        ClientToScreen(pane->handle, &point);
        return std::to_string(point.x) + " " + std::to_string(point.y);
    }

    static inline int commandStateUpdates = 0;
    platform::testing::HeadlessHost host;
    test_support::TempFolder files;
    MenuWindow* frame = nullptr;
    TextPane* pane = nullptr;
    SIZE cell{1, 1};
};
