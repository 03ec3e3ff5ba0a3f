// The look of menus and message boxes on the headless screen: key pixels of a frame with its bar and an
// open pop-up, and of a message box. The reference pictures in reference/ show the same scenes; the
// tests write their screenshots where TESSARAL_SHOTS names a folder, to compare by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/api/gdi.h"
#include "platform/api/look.h"
#include "platform/api/user.h"
#include "tests/platform/host/headless_host.h"

using platform::host::pixelFromColor;
using platform::testing::HeadlessHost;

namespace {

LRESULT frameProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(w, message, wParam, lParam);
}

struct Pictures : ::testing::Test {
    HeadlessHost host{SIZE{480, 320}};
    HWND frame = 0;
    HMENU bar = 0;

    void SetUp() override {
        WNDCLASS wc{};
        wc.lpfnWndProc = frameProc;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "PictureFrame";
        RegisterClass(&wc);
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open...\tCtrl+O");
        AppendMenu(file, MF_STRING | MF_CHECKED, 102, "&Wrap Lines");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 101, "E&xit\tAlt+F4");
        bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_STRING, 200, "&Help");
        frame = CreateWindow("PictureFrame", "Pictures", WS_OVERLAPPEDWINDOW, 20, 20, 360, 240, 0, bar, 0,
                             nullptr);
        ShowWindow(frame, SW_SHOWNORMAL);
        UpdateWindow(frame);
    }

    void TearDown() override {
        if (IsWindow(frame)) DestroyWindow(frame);
        UnregisterClass("PictureFrame", 0);
    }

    // "shot NAME.png" into the folder TESSARAL_SHOTS names, or nothing.
    static std::string shot(const std::string& name) {
        const char* folder = std::getenv("TESSARAL_SHOTS");
        if (!folder) return "";
        return "shot " + (std::filesystem::path(folder) / name).string() + "\n";
    }

    // The screen while a modal loop runs: a timer that the loop dispatches during the script's wait
    // takes it, with the first top-level window of the class given.
    std::vector<platform::host::Pixel> screenDuring(const char* className, RECT& shownRect) {
        static Pictures* self = nullptr;
        static const char* wanted = nullptr;
        static RECT* rect = nullptr;
        self = this;
        wanted = className;
        rect = &shownRect;
        taken.clear();
        SetTimer(frame, 1, 10, [](HWND, UINT, UINT, DWORD) {
            HWND shown = FindWindow(wanted, nullptr);
            if (!shown || !self->taken.empty()) return;
            GetWindowRect(shown, rect);
            self->taken = self->host.driver().screenshot();
        });
        return {};
    }

    std::vector<platform::host::Pixel> taken;
};

struct Probe {
    POINT point;
    int color;
};

} // namespace

TEST_F(Pictures, AFrameWithItsBarAndAnOpenPopup) {
    POINT client{0, 0};
    ClientToScreen(frame, &client);
    int bandTop = client.y - GetSystemMetrics(SM_CYMENU);
    RECT popup{};
    screenDuring("#32768", popup);
    host.play("key Alt+F\n" + shot("menu_open.png") + "wait 20\nkey Escape Escape\n");
    ASSERT_FALSE(taken.empty());
    const std::vector<platform::host::Pixel>& open = taken;
    auto pixel = [&](int x, int y) { return open[static_cast<size_t>(y) * 480 + x]; };
    auto color = [](int index) { return pixelFromColor(GetSysColor(index)); };
    // Rows are as high as the bar's, or the system font's cell and a pixel above and below if higher.
    HDC dc = GetDC(frame);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    ReleaseDC(frame, dc);
    int rowHeight = std::max<int>(GetSystemMetrics(SM_CYMENU) - 1, tm.tmHeight + 2);
    Probe probes[] = {
        {{static_cast<int16_t>(client.x + 2), static_cast<int16_t>(bandTop + 2)},
         COLOR_HIGHLIGHT},                                                                       // File lit
        {{static_cast<int16_t>(client.x + 300), static_cast<int16_t>(bandTop + 2)}, COLOR_MENU}, // bar
        {{static_cast<int16_t>(client.x + 300), static_cast<int16_t>(client.y - 1)}, COLOR_WINDOWFRAME},
        {{popup.left, static_cast<int16_t>(popup.top + 5)}, COLOR_WINDOWFRAME}, // border
        {{static_cast<int16_t>(popup.left + 3), static_cast<int16_t>(popup.top + 2)},
         COLOR_HIGHLIGHT}, // Open
        {{static_cast<int16_t>(popup.left + 3), static_cast<int16_t>(popup.top + rowHeight + 2)}, COLOR_MENU},
        {{static_cast<int16_t>(popup.left + 5),
          static_cast<int16_t>(popup.top + 1 + 2 * rowHeight + rowHeight / 4)},
         COLOR_MENUTEXT}, // the separator's line
    };
    for (const Probe& p : probes)
        EXPECT_EQ(pixel(p.point.x, p.point.y), color(p.color)) << p.point.x << "," << p.point.y;
    // The check mark of Wrap Lines and the grey text of Exit are there.
    auto rowHas = [&](int top, platform::host::Pixel wanted, int left, int right) {
        for (int y = top; y < top + rowHeight; ++y)
            for (int x = left; x < right; ++x)
                if (pixel(x, y) == wanted) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(popup.top + 1 + rowHeight, color(COLOR_MENUTEXT), popup.left + 1, popup.left + 16));
    int exitTop = popup.top + 1 + 2 * rowHeight + rowHeight / 2;
    EXPECT_TRUE(rowHas(exitTop, color(COLOR_GRAYTEXT), popup.left + 16, popup.right - 1));
    EXPECT_FALSE(rowHas(exitTop, color(COLOR_MENUTEXT), popup.left + 16, popup.right - 1));
    // Closed again, the pop-up is gone and File is no longer lit.
    EXPECT_EQ(FindWindow("#32768", nullptr), 0);
    EXPECT_EQ(host.pixel(client.x + 2, bandTop + 2), color(COLOR_MENU));
}

TEST_F(Pictures, AMessageBoxCentredWithItsIconTextAndButtons) {
    RECT box{};
    screenDuring("MessageBoxWindow", box);
    host.feed(shot("message_box.png") + "dump\nwait 20\nkey Enter\n");
    int answer =
        MessageBox(frame, "The file could not be opened.", "Orvane", MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(answer, IDOK);
    ASSERT_FALSE(taken.empty());
    // Centred on the screen.
    EXPECT_LE(std::abs((box.left + box.right) / 2 - 240), 1);
    EXPECT_LE(std::abs((box.top + box.bottom) / 2 - 160), 1);
    ASSERT_EQ(host.dumps().size(), 1u);
    EXPECT_NE(host.dumps()[0].find("box \"Orvane\" \"The file could not be opened.\""), std::string::npos);
    EXPECT_NE(host.dumps()[0].find("window \"Pictures\""), std::string::npos);
    EXPECT_NE(host.dumps()[0].find("disabled"), std::string::npos);
    // Two buttons side by side below the text: their black outlines cross the box's lower row of buttons.
    auto pixel = [&](int x, int y) { return taken[static_cast<size_t>(y) * 480 + x]; };
    auto color = [](int index) { return pixelFromColor(GetSysColor(index)); };
    int outlines = 0, faces = 0;
    int buttonRow = box.bottom - GetSystemMetrics(SM_CYDLGFRAME) - LOWORD(GetDialogBaseUnits()) * 2 -
                    HIWORD(GetDialogBaseUnits()) * 14 / 16;
    for (int x = box.left; x < box.right; ++x) {
        bool frame = pixel(x, buttonRow) == color(COLOR_WINDOWFRAME);
        outlines += frame && pixel(x - 1, buttonRow) != color(COLOR_WINDOWFRAME);
        faces += pixel(x, buttonRow) == color(COLOR_BTNFACE);
    }
    EXPECT_GE(outlines, 4);
    EXPECT_GT(faces, LOWORD(GetDialogBaseUnits()) * 10);
    // The owner is usable again.
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_EQ(FindWindow("MessageBoxWindow", nullptr), 0);
}

// A short text under a long caption: the box is as wide as the caption's title needs beside the
// system-menu box. A text too long for the screen (a name of 4,221 bytes) is broken into lines and cut
// with an ellipsis, so that the whole box, its caption and its button stay on the screen.
TEST_F(Pictures, AMessageBoxHoldsItsCaptionAndFitsTheScreen) {
    const char* caption = "Rova Varuer: Regular Expression Error";
    RECT box{};
    screenDuring("MessageBoxWindow", box);
    host.feed("wait 20\nkey Enter\n");
    EXPECT_EQ(MessageBox(frame, "Missing )", caption, MB_OK | MB_ICONEXCLAMATION), IDOK);
    ASSERT_FALSE(taken.empty());
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    SelectObject(ic, GetStockObject(SYSTEM_FONT));
    int title = LOWORD(GetTextExtent(ic, caption, static_cast<int>(strlen(caption))));
    DeleteDC(ic);
    EXPECT_GE(box.right - box.left,
              title + GetSystemMetrics(SM_CXSIZE) + 2 * GetSystemMetrics(SM_CXDLGFRAME));

    std::string name = "/home/user";
    while (name.size() < 4221)
        name += "/folder" + std::to_string(name.size());
    name.resize(4221);
    screenDuring("MessageBoxWindow", box);
    host.feed("wait 20\ndump\nkey Enter\n");
    EXPECT_EQ(MessageBox(frame, name.c_str(), "File does not exist", MB_OK | MB_ICONINFORMATION), IDOK);
    ASSERT_FALSE(taken.empty());
    EXPECT_GE(box.left, 0);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.right, 480);
    EXPECT_LE(box.bottom, 320);
    ASSERT_EQ(host.dumps().size(), 1u);
    std::string shown = host.dumps()[0];
    size_t start = shown.find("box \"File does not exist\" \"");
    ASSERT_NE(start, std::string::npos) << shown;
    shown = shown.substr(start + 27, shown.find('\n', start) - start - 28);
    ASSERT_GT(shown.size(), 3u + 100u) << "as much of the name as fits is shown";
    EXPECT_TRUE(shown.ends_with("...")) << shown;
    EXPECT_EQ(name.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
}

TEST_F(Pictures, MessageBoxKeysAnswerWithTheirButtons) {
    struct Case {
        UINT type;
        const char* keys;
        int answer;
    } cases[] = {
        {MB_OKCANCEL, "Escape", IDCANCEL},           {MB_OK, "Escape", IDOK},
        {MB_YESNO | MB_DEFBUTTON2, "Enter", IDNO},   {MB_YESNO, "Escape Y", IDYES},
        {MB_YESNOCANCEL, "Tab Tab Enter", IDCANCEL}, {MB_ABORTRETRYIGNORE, "Right Space", IDRETRY},
    };
    for (const Case& c : cases) {
        host.feed(std::string("key ") + c.keys + "\n");
        EXPECT_EQ(MessageBox(frame, "Question?", "Keys", c.type), c.answer) << c.keys;
    }
    // The mouse presses the buttons, found like any control by the window's caption and the button's id.
    host.feed("click \"Mouse\" 7\n");
    EXPECT_EQ(MessageBox(frame, "Question?", "Mouse", MB_YESNOCANCEL), IDNO);
}
