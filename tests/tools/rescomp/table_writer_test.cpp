// The generated table names each resource as the kernel's table types expect, with names escaped so that
// any byte survives as a C++ literal.
#include <gtest/gtest.h>

#include "tools/rescomp/table_writer.h"

namespace {

TEST(TableWriter, EntriesAndEscapedNames) {
    std::vector<rescomp::CompiledResource> resources = {
        {{5, {}}, {502, {}}, {0x01, 0xFF}},
        {{4, {}}, {0, "Main\"Menu\\?\xE4"}, {0x10}},
    };
    std::string source = rescomp::writeResourceTable(resources, "test.rc");
    EXPECT_NE(source.find("#include \"platform/kernel/resource_table.h\""), std::string::npos);
    EXPECT_NE(source.find("const uint8_t resource0[] = {\n    0x01, 0xff,\n};"), std::string::npos);
    EXPECT_NE(source.find("{{5, nullptr}, {502, nullptr}, resource0, sizeof resource0},"), std::string::npos);
    EXPECT_NE(
        source.find("{{4, nullptr}, {0, \"Main\\042Menu\\134\\077\\344\"}, resource1, sizeof resource1},"),
        std::string::npos)
        << source;
    EXPECT_NE(
        source.find(
            "extern const ResourceTable programResources{entries, sizeof entries / sizeof entries[0]};"),
        std::string::npos);
}

} // namespace
