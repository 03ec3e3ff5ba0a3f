/*
 * Checks the paths the kernel layer reports: that of the running program and that of the system
 * directory. The directory tests set environment variables through a scope object, call
 * GetWindowsDirectory and compare, and the old values return when the scope ends. The environment
 * belongs to the whole process, so these tests must not run beside other threads that read it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/api/kernel.h"

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied because the setenv or unsetenv below may invalidate the pointer
        // that getenv returned. An unset variable leaves saved_ without a value, which the
        // destructor tells apart from an empty string.
        if (const char* old = std::getenv(name)) saved_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> saved_;
};

std::string windowsDirectory() {
    char buffer[4096];
    UINT length = GetWindowsDirectory(buffer, sizeof buffer);
    EXPECT_EQ(length, std::strlen(buffer));
    return buffer;
}

TEST(ModulePath, ModuleFileNameIsTheRunningProgram) {
    char buffer[4096];
    int length = GetModuleFileName(0, buffer, sizeof buffer);
    std::string path(buffer);
    EXPECT_EQ(length, static_cast<int>(path.size()));
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(path.ends_with("/test_platform_kernel")) << path;

    // Five bytes hold four characters and the NUL, and the result counts the characters alone.
    char small[5] = "zzzz";
    EXPECT_EQ(GetModuleFileName(0, small, sizeof small), 4);
    EXPECT_EQ(std::string(small), path.substr(0, 4));
    EXPECT_EQ(GetModuleFileName(0, small, 0), 0);
}

TEST(ModulePath, SystemDirectoryComesFromTheEnvironment) {
    ScopedEnvironment home("HOME", "/home/someone");
    // Trailing slashes are dropped, an empty TESSARAL_SYSDIR counts as unset, and a relative
    // XDG_CONFIG_HOME is passed over in favour of .config under HOME.
    struct Case {
        const char* sysdir;
        const char* configHome;
        const char* expected;
    } cases[] = {
        {"/opt/sys//", "/cfg", "/opt/sys"},
        {nullptr, "/cfg/", "/cfg/tessaral"},
        {"", "/cfg", "/cfg/tessaral"},
        {nullptr, "relative", "/home/someone/.config/tessaral"},
        {nullptr, nullptr, "/home/someone/.config/tessaral"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment sysdir("TESSARAL_SYSDIR", c.sysdir);
        ScopedEnvironment config("XDG_CONFIG_HOME", c.configHome);
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(windowsDirectory(), c.expected);
    }
}

TEST(ModulePath, TooSmallABufferGetsTheSizeNeeded) {
    ScopedEnvironment sysdir("TESSARAL_SYSDIR", "/opt/sys");
    char buffer[8] = "zzzzzzz";
    // The path has 8 characters, so 9 bytes are needed with the NUL. A failed call returns that
    // need and leaves the buffer alone; a successful one returns 8, so a result below the buffer
    // size means success.
    EXPECT_EQ(GetWindowsDirectory(buffer, 8), 9);
    EXPECT_STREQ(buffer, "zzzzzzz");
    EXPECT_EQ(GetWindowsDirectory(buffer, 0), 9);
    char exact[9];
    EXPECT_EQ(GetWindowsDirectory(exact, sizeof exact), 8);
    EXPECT_STREQ(exact, "/opt/sys");
}

} // namespace
