/*
 * Checks that a property list is parsed into nested values which can be looked up by key or index
 * without testing each step. A lookup that finds nothing gives a missing value, which can itself
 * be looked into, and malformed input gives a missing list.
 */
#include "engine/property_list.h"

#include <gtest/gtest.h>

namespace glovane {
namespace {

TEST(PropertyListTest, ReadsNestedValuesAndAnswersForAbsentOnes) {
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>Hello</key> <array><string>Salt &amp; pepper</string><string/></array>
        <!-- a remark -->
        <key>speed</key> <real>-1.5</real> <key>on</key> <true/> <key>huge</key> <real>1e99</real>
    </dict></plist>)");
    EXPECT_EQ(list["Hello"][0].text(), "Salt & pepper");
    // An empty string is a value that is there, unlike the index past the end below.
    EXPECT_FALSE(list["Hello"][1].isMissing());
    EXPECT_TRUE(list["Hello"][2].isMissing());
    EXPECT_EQ(list["speed"].number(), -1.5f);
    EXPECT_EQ(list["on"].number(), 1);
    // 1e99 does not fit in a float, so the caller's default is returned.
    EXPECT_EQ(list["huge"].number(7), 7);
    EXPECT_EQ(list["absent"]["deeper"][3].number(7), 7);
}

TEST(PropertyListTest, AMalformedListIsMissing) {
    // The tags all match here. What makes this list malformed is its depth alone, which must be
    // refused without exhausting the stack.
    std::string deep = "<plist>";
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (int i = 0; i < 100'000; ++i) deep += "</array>";
    deep += "</plist>";
    for (const char* xml :
         {"", "<html/>", "<plist><dict><key>a</key><real>1", "<plist><dict><key>a</key></dict></plist>",
          "<plist><dict><real>1</real></dict></plist>", deep.c_str()})
        EXPECT_TRUE(PropertyList::parse(xml).isMissing()) << std::string_view(xml).substr(0, 60);
}

}  // namespace
}  // namespace glovane
