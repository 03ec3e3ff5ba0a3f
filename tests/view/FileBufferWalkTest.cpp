#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/view/FileFixture.h"
#include "view/FileBuffer.h"

namespace {

// A naive model of the data's lines: where each line starts, and the end of the data as the start of the
// line behind the last one.
struct LineModel {
    explicit LineModel(const std::string& data) {
        starts.push_back(0);
        for (size_t i = 0; i < data.size(); ++i)
            if (data[i] == '\n') starts.push_back(i + 1);
        if (!data.empty() && data.back() != '\n') starts.push_back(data.size());
    }
    // Line n (clamped to 1 .. one past the last line) starts at starts[n - 1].
    int clamp(long n) const {
        return static_cast<int>(std::clamp<long>(n, 1, static_cast<long>(starts.size())));
    }
    std::vector<size_t> starts;
};

std::string randomData(std::mt19937& random) {
    static const char* pieces[] = {"\n", "\n\n", "\r\n", "word", "\t"};
    std::string data;
    for (int i = random() % 60; i > 0; --i)
        data += random() % 7 == 0 ? std::string(5000, 'w') : pieces[random() % 5];
    return data;
}

// Random walks of reads and moves keep the cursor's position and line number where the model says.
TEST(FileBufferWalk, CursorAndLineNumberAgreeWithTheLinesAfterAnyMoves) {
    test_support::TempFolder dir;
    std::mt19937 random(2024);
    for (int file = 0; file < 200; ++file) {
        std::string data = randomData(random);
        LineModel model(data);
        BoxRecorder boxes;
        FileBuffer buffer(dir.write("walk", data).c_str());
        ASSERT_TRUE(buffer.isLoaded());
        int line = 1;
        for (int step = 0; step < 40; ++step) {
            switch (random() % 5) {
            case 0:
                if (buffer.readLine(8, 0, FileBuffer::forwards)) ++line;
                break;
            case 1:
                if (buffer.readLine(8, 0, FileBuffer::backwards)) --line;
                break;
            case 2: {
                long target = static_cast<long>(random() % (model.starts.size() + 3)) - 1;
                buffer.goToLine(static_cast<int32_t>(target));
                line = model.clamp(target);
                break;
            }
            case 3:
                buffer.toEnd();
                line = static_cast<int>(model.starts.size());
                break;
            default:
                buffer.toStart();
                line = 1;
            }
            ASSERT_EQ(buffer.readCursor.line, line) << "file " << file << " step " << step;
            ASSERT_EQ(static_cast<size_t>(buffer.readCursor.position - buffer.dataStart),
                      model.starts[line - 1])
                << "file " << file << " step " << step;
        }
    }
}

} // namespace
