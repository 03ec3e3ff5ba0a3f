// What the dialog tests share: a headless host with an application and an owner frame, and dialog
// templates built in the binary form that the resource compiler writes, served in place of the program's
// resources under the ids the tests give them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "framework/core/Application.h"
#include "framework/core/LayoutBox.h"
#include "framework/core/MenuWindow.h"
#include "platform/api/user.h"
#include "platform/kernel/resource_table.h"
#include "tests/platform/host/headless_host.h"

namespace dialog_testing {

// Packs the fields one after another without alignment padding: the constructor writes the header
// and each item() call appends one control, so bytes() is a complete template after any number of
// items, even none. Items stand in the order of the calls.
class TemplateBuilder {
public:
    TemplateBuilder(DWORD style, int16_t x, int16_t y, int16_t cx, int16_t cy, const char* caption,
                    const char* face = "MS Sans Serif", int16_t pointSize = 8) {
        // The flag announces that a point size and a face name follow the caption, so it must be
        // set under the same condition that writes them at the end of the constructor.
        long32(style | (face ? DS_SETFONT : 0));
        // An index and not a pointer, because bytes_ may move to new storage as it grows.
        countAt_ = bytes_.size();
        bytes_.push_back(0);
        word(x), word(y), word(cx), word(cy);
        bytes_.push_back(0); // no menu
        text("");
        text(caption);
        if (face) word(pointSize), text(face);
    }
    // classByte 0x80-0x85, or 0 with a class name.
    TemplateBuilder& item(uint8_t classByte, const char* className, const char* text_, uint16_t id,
                          DWORD style, int16_t x, int16_t y, int16_t cx, int16_t cy) {
        word(x), word(y), word(cx), word(cy), word(id);
        long32(style | WS_CHILD | WS_VISIBLE);
        if (classByte)
            bytes_.push_back(classByte);
        else
            text(className);
        text(text_);
        bytes_.push_back(0);
        // The count is a single byte, so one template can hold at most 255 items.
        ++bytes_[countAt_];
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    void word(int16_t v) {
        // Low byte first: 300 is 0x012C and goes out as 2C 01. The cast to unsigned before the
        // shift keeps the bit pattern of negative values, so -2 becomes FE FF.
        bytes_.push_back(static_cast<uint8_t>(v));
        bytes_.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    void long32(DWORD v) {
        // The low word goes first as well, which makes the four bytes little-endian: 0x12345678 is
        // written 78 56 34 12.
        word(static_cast<int16_t>(v & 0xFFFF));
        word(static_cast<int16_t>(v >> 16));
    }
    void text(const char* s) {
        for (; *s; ++s)
            bytes_.push_back(static_cast<uint8_t>(*s));
        bytes_.push_back(0);
    }
    std::vector<uint8_t> bytes_;
    size_t countAt_ = 0;
};

constexpr DWORD dialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        application = new Application(0, 0, "", SW_SHOWNORMAL);
        owner = new MenuWindow(new LayoutBox(20, 20, 500, 400), WS_OVERLAPPEDWINDOW, "Owner", 0);
        owner->create();
        owner->show(SW_SHOWNORMAL);
        application->mainWindow = owner;
    }
    void TearDown() override {
        // The table and the bytes it leads to are members of this fixture, so the platform has to
        // let go of them before the fixture is destroyed.
        platform::kernel::useResourceTable(previous_);
        // The owner goes while the application that names it as mainWindow still exists.
        delete owner;
        delete application;
        application = nullptr;
        // A global, which would otherwise carry a window of this test into the next one.
        activeDialogWindow = 0;
    }
    // Serves the template as dialog resource id.
    void serve(uint16_t id, const TemplateBuilder& builder) {
        // The copy lets a caller pass a temporary builder. A deque leaves its elements in place
        // when it grows at the end, so the data pointers in earlier entries stay valid.
        templates_.push_back(builder.bytes());
        const std::vector<uint8_t>& bytes = templates_.back();
        entries_.push_back(platform::kernel::ResourceEntry{
            {5, nullptr}, {id, nullptr}, bytes.data(), static_cast<uint32_t>(bytes.size())});
        // Made anew on each call, since entries_ may have moved when it grew and its size has
        // changed.
        table_ = platform::kernel::ResourceTable{entries_.data(), entries_.size()};
        platform::kernel::ResourceTable* served = &table_;
        const platform::kernel::ResourceTable* before = platform::kernel::useResourceTable(served);
        // Only the first call gets the table from outside the fixture. Later calls get back table_
        // itself, and restoring that would leave a dead table in use.
        if (!servedOnce_) previous_ = before;
        servedOnce_ = true;
    }

    platform::testing::HeadlessHost host;
    MenuWindow* owner = nullptr;

private:
    std::deque<std::vector<uint8_t>> templates_;
    std::vector<platform::kernel::ResourceEntry> entries_;
    platform::kernel::ResourceTable table_{nullptr, 0};
    const platform::kernel::ResourceTable* previous_ = nullptr;
    bool servedOnce_ = false;
};

} // namespace dialog_testing
