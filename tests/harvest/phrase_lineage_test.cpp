#include "harvest/store/phrase_lineage.h"

#include <gtest/gtest.h>

namespace longtail {
namespace {

// Appends `phrase` as found by `source` in the answer about `parent`, at `depth`.
void Found(PhraseList& list, const std::string& phrase, const char* source,
           const std::string& parent, int depth) {
  list.Append(phrase);
  list.SetOrigin(list.Count() - 1, {SourceTag::Of(source), depth, parent});
}

TEST(PhraseLineage, WalksParentsToTheSeedAndShowsWhereAChainWasCut) {
  PhraseList list;
  list.Append("手机");
  Found(list, "手机品牌", "baidu", "手机", 1);
  Found(list, "手机品牌排行", "baidu-related", "手机品牌", 2);
  Found(list, "手机壳", "baidu", "手机", 1);

  PhraseLineage lineage = LineageOf(list, 2);
  EXPECT_EQ(lineage.Text(), "手机 › 手机品牌 › 手机品牌排行");
  EXPECT_EQ(lineage.source.Id(), "baidu-related");
  EXPECT_EQ(lineage.depth, 2);
  EXPECT_FALSE(lineage.cut);
  EXPECT_EQ(LineageOf(list, 0).Text(), "手机");

  // A deleted parent is still named, its own parents unknown; a deleted seed loses nothing.
  list.Delete(1);
  EXPECT_EQ(LineageOf(list, 1).Text(), "… › 手机品牌 › 手机品牌排行");
  list.Delete(0);
  EXPECT_EQ(LineageOf(list, 1).Text(), "手机 › 手机壳");
  // Found again along another path: that parent's parents are not this phrase's.
  Found(list, "手机品牌", "soso", "手机壳", 2);
  EXPECT_EQ(LineageOf(list, 0).Text(), "… › 手机品牌 › 手机品牌排行");
  EXPECT_EQ(LineageOf(list, 2).Text(), "手机 › 手机壳 › 手机品牌");
}

TEST(PhraseLineage, ALongOrLoopingChainEndsSoon) {
  PhraseList list;
  std::string parent = "p0";
  list.Append(parent);
  for (int i = 1; i < 1000; ++i) {
    std::string phrase = 'p' + std::to_string(i);
    Found(list, phrase, "soso", parent, i);
    parent = std::move(phrase);
  }
  const PhraseLineage deep = LineageOf(list, 999);
  EXPECT_EQ(deep.links.size(), static_cast<std::size_t>(kMaxLineageLinks));
  EXPECT_TRUE(deep.cut);
  EXPECT_EQ(deep.Text().rfind("… › p968 › p969", 0), 0u) << deep.Text();

  // Two phrases naming each other as parents: the seed a found b, was deleted, and b
  // found a again. Each walk ends where the depths disagree.
  PhraseList loop;
  Found(loop, "a", "soso", "b", 2);
  Found(loop, "b", "soso", "a", 1);
  EXPECT_EQ(LineageOf(loop, 0).Text(), "a › b › a");
  EXPECT_EQ(LineageOf(loop, 1).Text(), "a › b");
  // Origins given by hand may say anything: a parent that is its own.
  PhraseList self;
  Found(self, "x", "soso", "x", 3);
  EXPECT_EQ(LineageOf(self, 0).Text(), "… › x › x");
}

}  // namespace
}  // namespace longtail
