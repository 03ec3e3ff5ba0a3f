// Where a benchmark writes its data: the folder $TESSARAL_BENCH_DATA names (bench/run.sh sets it), or a
// folder of its own in /tmp that is removed with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class BenchDataFolder {
public:
    BenchDataFolder() {
        if (const char* given = std::getenv("TESSARAL_BENCH_DATA")) {
            path_ = given;
            return;
        }
        char pattern[] = "/tmp/tessaral-bench-XXXXXX";
        if (mkdtemp(pattern)) {
            path_ = pattern;
            owned_ = true;
        }
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;
    ~BenchDataFolder() {
        if (owned_) std::filesystem::remove_all(path_);
    }

    // Empty when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool owned_ = false;
};
