// Profile files of any content: reading never crashes or overruns a buffer, and a write that succeeds
// reads back, while a deleted key reads as missing.
//
// Input: a first line "section<TAB>key<TAB>value" naming what to read and write, then the file's content.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/api/kernel.h"

namespace {

std::string directory;

std::string fuzzFile() {
    char pattern[] = "/tmp/tessaral-ini-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    directory = pattern;
    std::atexit([] { std::filesystem::remove_all(directory); });
    return directory + "/fuzz.ini";
}

std::string field(std::string& line) {
    size_t tab = line.find('\t');
    std::string head = line.substr(0, tab);
    line = tab == std::string::npos ? "" : line.substr(tab + 1);
    return head;
}

// The list must be strings ended by NULs with one more NUL after the last, all inside the buffer.
void checkList(LPCSTR section, LPCSTR path) {
    char list[48];
    std::memset(list, 'X', sizeof list);
    int length = GetPrivateProfileString(section, nullptr, "", list, sizeof list, path);
    if (length < 0 || length > static_cast<int>(sizeof list) - 1) std::abort();
    size_t at = 0;
    while (at < sizeof list && list[at] != '\0')
        at += strnlen(list + at, sizeof list - at) + 1;
    if (at >= sizeof list) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzzFile();
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t newline = input.find('\n');
    std::string names = input.substr(0, newline);
    std::string content = newline == std::string::npos ? "" : input.substr(newline + 1);
    names = names.substr(0, names.find('\0'));
    std::string section = field(names);
    std::string key = field(names);
    std::string value = names.substr(0, 200);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;

    char small[16];
    std::memset(small, 'X', sizeof small);
    int length =
        GetPrivateProfileString(section.c_str(), key.c_str(), "default", small, sizeof small, path.c_str());
    if (length < 0 || length >= static_cast<int>(sizeof small) || small[length] != '\0') std::abort();
    GetPrivateProfileInt(section.c_str(), key.c_str(), 5, path.c_str());
    checkList(section.c_str(), path.c_str());
    checkList(nullptr, path.c_str());

    if (WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), path.c_str())) {
        char back[256];
        GetPrivateProfileString(section.c_str(), key.c_str(), "", back, sizeof back, path.c_str());
        if (value != back) std::abort();
        if (!WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, path.c_str())) std::abort();
        GetPrivateProfileString(section.c_str(), key.c_str(), "gone", back, sizeof back, path.c_str());
        if (std::strcmp(back, "gone") != 0) std::abort();
    }
    // The writes held reach the file, as they do when a program's loop takes its next message.
    WritePrivateProfileString(nullptr, nullptr, nullptr, nullptr);
    return 0;
}
