// Reading the host's options.
#include "platform/startup/host_options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace platform::startup {

namespace {

// Keeps both sides within int16_t, whose largest value is 32767, so the casts below lose nothing.
constexpr int largestScreenSide = 16384;

// Writes size only after the whole text has passed; on false, size is untouched and error is set.
bool parseScreen(const std::string& text, SIZE& size, std::string& error) {
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    auto [x, widthError] = std::from_chars(text.data(), end, width);
    // The end test comes before *x is read, since the width in "640" uses up the whole text.
    bool valid = widthError == std::errc() && x != end && (*x == 'x' || *x == 'X');
    if (valid) {
        auto [last, heightError] = std::from_chars(x + 1, end, height);
        valid = heightError == std::errc() && last == end;
    }
    if (!valid || width < 1 || height < 1 || width > largestScreenSide || height > largestScreenSide) {
        error = "--screen takes WIDTHxHEIGHT, each from 1 to " + std::to_string(largestScreenSide) +
                ", not \"" + text + "\"";
        return false;
    }
    size = SIZE{static_cast<int16_t>(width), static_cast<int16_t>(height)};
    return true;
}

} // namespace

// Closes up argv in place over the options taken, keeping the order of the rest. On false argc is
// unchanged, though argv may already be partly shifted.
bool takeHostOptions(int& argc, char** argv, HostOptions& options, std::string& error) {
    std::optional<std::string> screen;
    std::optional<std::string> script;
    bool missingValue = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes "--name VALUE" or "--name=VALUE"; false when the argument is not this option.
        auto valued = [&](std::string_view name, std::optional<std::string>& value) {
            if (arg.substr(0, name.size()) != name) return false;
            if (arg.size() == name.size()) {
                if (i + 1 >= argc) {
                    error = std::string(name) + " needs a value";
                    missingValue = true;
                } else {
                    // Advancing the outer loop's i uses up the value, so it is neither kept nor
                    // read as an option, even when it begins with "--".
                    value = argv[++i];
                }
                return true;
            }
            // An argument such as "--screenshot" shares the prefix but is not this option, so it
            // stays in argv.
            if (arg[name.size()] != '=') return false;
            value = std::string(arg.substr(name.size() + 1));
            return true;
        };
        if (arg == "--headless")
            options.headless = true;
        else if (!valued("--script", script) && !valued("--screen", screen))
            argv[kept++] = argv[i];
        if (missingValue) return false;
    }
    argc = kept;
    argv[argc] = nullptr;
    // Checked after the loop so that --headless may also follow the options that need it.
    if (!options.headless && (script || screen)) {
        error = "--script and --screen need --headless";
        return false;
    }
    // "--script=" arrives here as a present but empty value.
    if (script && script->empty()) {
        error = "--script needs a file";
        return false;
    }
    if (script) options.script = *script;
    return !screen || parseScreen(*screen, options.screen, error);
}

} // namespace platform::startup
