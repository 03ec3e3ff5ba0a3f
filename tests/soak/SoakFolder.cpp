#include "tests/soak/SoakFolder.h"

#include <filesystem>
#include <fstream>

#include "tests/soak/SoakRandom.h"

namespace soak {

namespace {

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string textLines() {
    std::string text;
    for (int i = 1; i <= 3000; ++i)
        text += "line " + std::to_string(i) + (i % 7 == 0 ? "\twith\ta tab" : "") +
                (i % 50 == 0 ? std::string(300, 'w') : "") + "\n";
    return text;
}

std::string binaryBytes() {
    SoakRandom random(0xB1B);
    std::string bytes(64 * 1024, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random.below(256));
    return bytes;
}

} // namespace

SoakFolder prepareFolder(const std::string& path) {
    namespace fs = std::filesystem;
    fs::remove_all(path);
    fs::create_directories(fs::path(path) / "sys");
    fs::create_directories(fs::path(path) / "bin");
    fs::create_directories(fs::path(path) / "home");
    // No name holds a "c" or an "x": names are typed into the Open dialog, and where a random click left a
    // menu open instead, those letters would choose Close or Exit and end the run.
    write(fs::path(path) / "lines.log", textLines());
    write(fs::path(path) / "binary.bin", binaryBytes());
    write(fs::path(path) / "empty.log", "");
    write(fs::path(path) / "longline.log", std::string(300 * 1024, 'h') + "\nafter\n");
    write(fs::path(path) / "dos-lines.log", "one\r\ntwo\r\n\r\nfour\r\n");
    write(fs::path(path) / "live.log", "started\n");
    write(fs::path(path) / "sys" / "tessaral.ini",
          "[Window]\nTopLeftx=20\nTopLefty=20\nWidth=800\nHeight=600\n[Find]\nLastSearch=line 2\n"
          "[Editor]\nName=soak-editor\n");
    fs::path editor = fs::path(path) / "bin" / "soak-editor";
    write(editor, "#!/bin/sh\nexit 0\n");
    fs::permissions(editor, fs::perms::owner_all);
    return SoakFolder{
        path, {"lines.log", "binary.bin", "empty.log", "longline.log", "dos-lines.log", "missing.log"}};
}

} // namespace soak
