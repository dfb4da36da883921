#include "harvest/store/source_tag.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace longtail {
namespace {

// Tags name ids, not places in a registry: the same id gives the same tag on every thread,
// and a tag gives its id back.
TEST(SourceTag, InternsIdsOnceAcrossThreads) {
  EXPECT_TRUE(SourceTag::Of("").None());
  EXPECT_EQ(SourceTag().Id(), "");
  std::vector<std::vector<SourceTag>> seen(4);
  std::vector<std::thread> threads;
  for (auto& tags : seen)
    threads.emplace_back([&tags] {
      for (int i = 0; i < 200; ++i) tags.push_back(SourceTag::Of("tag-test-" + std::to_string(i)));
    });
  for (auto& t : threads) t.join();
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(seen[0][i].Id(), "tag-test-" + std::to_string(i));
    for (const auto& tags : seen) EXPECT_EQ(tags[i], seen[0][i]);
  }
  EXPECT_FALSE(seen[0][0] == seen[0][1]);
}

}  // namespace
}  // namespace longtail
