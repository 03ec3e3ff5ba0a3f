// A program's command line for tests of code that takes options out of argc and argv.
#pragma once

#include <string>
#include <vector>

namespace platform::testing {

// argv of "tessaral" and the words, null-terminated, with argc to match.
class ProgramArguments {
public:
    explicit ProgramArguments(std::vector<std::string> words) : words_(std::move(words)) {
        words_.insert(words_.begin(), "tessaral");
        for (std::string& w : words_)
            argv_.push_back(w.data());
        argv_.push_back(nullptr);
        argc = static_cast<int>(words_.size());
    }

    char** argv() { return argv_.data(); }
    // The arguments after the program's name, as argc now counts them.
    std::vector<std::string> rest() const { return {argv_.begin() + 1, argv_.begin() + argc}; }
    bool terminated() const { return argv_[static_cast<size_t>(argc)] == nullptr; }

    int argc;

private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

} // namespace platform::testing
