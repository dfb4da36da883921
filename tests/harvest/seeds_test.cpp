#include "harvest/store/seeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace longtail {
namespace {

using Strings = std::vector<std::string>;

// What users type and paste: padding of ASCII, full-width, no-break and zero-width spaces
// and a byte-order mark goes; spaces inside a phrase stay; blank lines and repeats (ASCII
// letter case ignored, other text exact) are left out, the first spelling kept.
TEST(Seeds, AreTrimmedAndBlankOrRepeatedLinesLeftOut) {
  const Strings lines = {"  Phone  ",
                         "\t\r",
                         "phone",
                         "\u3000手机 壳\u3000",
                         "\xC2\xA0手机 壳\xE2\x80\x8B",
                         "\xEF\xBB\xBFqq\x7F",
                         "\u3000\u3000",
                         "ＱＱ",
                         "Ünï",
                         "ünï"};
  EXPECT_EQ(CleanSeeds(lines), (Strings{"Phone", "手机 壳", "qq", "ＱＱ", "Ünï", "ünï"}));
  // A cut or foreign character at an edge is text, not space.
  EXPECT_EQ(TrimSeed("\xE3\x80 a \xC2"), "\xE3\x80 a \xC2");
  EXPECT_EQ(CleanSeeds({}), Strings{});
}

}  // namespace
}  // namespace longtail
