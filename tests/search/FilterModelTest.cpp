#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "search/FilterModel.h"
#include "search/SearchFlags.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TextFiles.h"
#include "view/FileBuffer.h"

namespace {

class FilterModelTest : public ::testing::Test {
protected:
    FileBuffer& load(const std::string& bytes) {
        test_support::writeFile(path, bytes);
        buffer = std::make_unique<FileBuffer>(path.c_str());
        EXPECT_TRUE(buffer->isLoaded());
        return *buffer;
    }

    // The source line numbers of the rows, the scan run to its end.
    static std::vector<int32_t> linesOf(FilterModel& model) {
        while (model.scanSlice()) {
        }
        std::vector<int32_t> lines;
        for (uint32_t row = 0; row < model.rowCount(); ++row)
            lines.push_back(model.rowLine(row));
        return lines;
    }

    test_support::TempFolder files;
    std::string path = files.file("source.log");
    std::unique_ptr<FileBuffer> buffer;
};

// Whole lines as the source renders them are tested: past any visible width, tabs to their columns, control
// bytes dropped, `^` and `$` at the line's own bounds (a carriage return before the newline shows nothing).
TEST_F(FilterModelTest, WholeLinesAreTestedAsTheSourceRendersThem) {
    std::string far(300, '-');
    FileBuffer& source = load("Error one\n"  // 1
                              "an error\r\n" // 2
                              "errors\n"     // 3
                              "a\tb " +
                              far + "needle\n" + // 4
                              "x\x01y\n"         // 5
                              "ab123c\n"         // 6
                              "last error");     // 7
    struct Case {
        const char* pattern;
        int flags;
        std::vector<int32_t> lines;
    };
    const Case cases[] = {
        {"error", 0, {1, 2, 3, 7}},
        {"error", searchMatchCase, {2, 3, 7}},
        {"Error", searchMatchCase, {1}},
        {"^error", searchRegularExpression, {3}},
        {"error$", searchRegularExpression, {2, 7}},
        {"^[a-z]+ error$", searchRegularExpression, {2, 7}},
        {"needle", 0, {4}},
        {"needle$", searchRegularExpression, {4}},
        {"a       b", 0, {4}},
        {"^a +b -", searchRegularExpression, {4}},
        {"xy", 0, {5}},
        {"ab[0-9]+c", searchRegularExpression, {6}},
        {"e.o", searchRegularExpression, {}},
        {"r|^x", searchRegularExpression, {1, 2, 3, 5, 7}},
    };
    for (const Case& c : cases) {
        FilterModel model(source, c.pattern, c.flags);
        ASSERT_TRUE(model.compiled());
        EXPECT_EQ(linesOf(model), c.lines) << c.pattern << " flags " << c.flags;
        EXPECT_TRUE(model.scanDone());
        EXPECT_EQ(model.percentScanned(), 100);
    }
}

// Many slices of many pieces on the worker pool give the rows, their positions and numbers, that a plain
// walk over the lines gives, across the borders of the row blocks and of the line-number checkpoints.
TEST_F(FilterModelTest, SlicedScanGivesEveryMatchingLineInFileOrder) {
    std::string text;
    std::vector<int64_t> offsets;
    std::vector<int32_t> lines;
    for (int32_t line = 1; line <= 150000; ++line) {
        bool hit = line % 3 != 0 || line % 7 == 0;
        if (hit) {
            offsets.push_back(static_cast<int64_t>(text.size()));
            lines.push_back(line);
        }
        text += std::to_string(line) + (hit ? " KEY " : " key ") +
                std::string(static_cast<size_t>(line % 180), '.') + "\n";
    }
    FileBuffer& source = load(text);
    ASSERT_GT(source.dataSize, int64_t{12} << 20);
    for (int flags : {searchMatchCase, searchRegularExpression}) {
        FilterModel model(source, flags == searchMatchCase ? "KEY" : " KE[Y]", flags, int64_t{5} << 20);
        std::vector<int> percents{model.percentScanned()};
        while (model.scanSlice())
            percents.push_back(model.percentScanned());
        ASSERT_EQ(model.rowCount(), offsets.size()) << flags;
        EXPECT_GT(percents.size(), 2u);
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        for (uint32_t row = 0; row < model.rowCount(); ++row) {
            ASSERT_EQ(model.rowOffset(row), offsets[row]) << row;
            ASSERT_EQ(model.rowLine(row), lines[row]) << row;
        }
        EXPECT_EQ(model.rowAtOrAfterLine(1), 0u);
        EXPECT_EQ(model.rowAtOrAfterLine(3), 2u) << "line 3 is no row: the next one is";
        EXPECT_EQ(model.rowAtOrAfterLine(lines[100000]), 100000u);
        EXPECT_EQ(model.rowAtOrAfterLine(150001), model.rowCount());
    }
}

// New bytes of the source are scanned on; a last line scanned without its newline is tested again as it
// has grown, whether it now matches or no longer does.
TEST_F(FilterModelTest, GrownSourceIsScannedOnAndItsLastLineAgain) {
    FileBuffer& source = load("a1\nb\na2");
    FilterModel ends(source, "2$", searchRegularExpression);
    FilterModel starts(source, "^a", searchRegularExpression);
    EXPECT_EQ(linesOf(ends), (std::vector<int32_t>{3}));
    EXPECT_EQ(linesOf(starts), (std::vector<int32_t>{1, 3}));

    test_support::writeFile(path, "a1\nb\na2x\na3\n");
    ASSERT_EQ(source.readAppended(), FileBuffer::Growth::Grown);
    EXPECT_FALSE(ends.scanDone());
    EXPECT_EQ(linesOf(ends), std::vector<int32_t>{});
    EXPECT_EQ(linesOf(starts), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(starts.rowOffset(2), 9);
}

} // namespace
