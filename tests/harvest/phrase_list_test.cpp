#include "harvest/store/phrase_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/ascii_case.h"

namespace longtail {
namespace {

std::string Numbered(int i) {
  std::string s = "p";
  s += std::to_string(i);
  return s;
}

TEST(PhraseList, ExactSearchIgnoresAsciiCaseOnly) {
  PhraseList list;
  list.Append("qq空间");
  list.Append("Apple");
  EXPECT_TRUE(list.ContainsExact("QQ空间"));
  EXPECT_EQ(list.IndexOfExact("aPPLE"), 1);
  EXPECT_EQ(list.IndexOfExact("appl"), -1);
  EXPECT_FALSE(list.ContainsExact("qq空"));
  // 丄 and 乤 differ in a code that code page 936 writes as a letter byte.
  list.Append("丄");
  EXPECT_FALSE(list.ContainsExact("乤"));
}

TEST(PhraseList, IndexFollowsEveryChange) {
  PhraseList list;
  for (const char* s : {"a", "b", "A", "c"}) list.Append(s);
  EXPECT_EQ(list.IndexOfExact("a"), 0);
  list.Delete(0);
  EXPECT_EQ(list.IndexOfExact("a"), 1);  // the second "A" still answers
  list.Delete(1);
  EXPECT_FALSE(list.ContainsExact("a"));
  list.Insert(0, "x");
  EXPECT_EQ(list.IndexOfExact("X"), 0);
  EXPECT_EQ(list.Count(), 3);
  list.Clear();
  EXPECT_FALSE(list.ContainsExact("x"));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_THROW(list.Delete(0), std::out_of_range);
  EXPECT_THROW(list.Insert(1, "y"), std::out_of_range);
}

PhraseOrigin From(const char* source, int depth, const char* parent) {
  return {SourceTag::Of(source), depth, std::string_view(parent)};
}

std::string Described(const PhraseOrigin& o) {
  return std::string(o.source.Id()) + "," + std::string(o.parent.value_or("-")) + "," +
         std::to_string(o.depth);
}

// Parents are named by text: an origin stays what it was through inserts, deletes (the
// parent's too), bulk removals, the arena's re-packing and a later append into the space
// a deleted last item held; a snapshot reads the origins of its moment.
TEST(PhraseList, OriginsKeepTheirParentsThroughEveryEdit) {
  PhraseList list;
  for (const char* p : {"a", "b", "c", "d"}) list.Append(p);
  list.SetOrigin(2, From("bing", 1, "b"));  // c from b: b's own text, not a copy
  list.SetOrigin(3, From("soso", 2, "c"));
  list.SetOrigin(1, From("soso", 1, "gone"));  // a parent that is not listed
  const PhraseList::Snapshot before = list.Share();
  list.Insert(0, "z");  // z a b c d
  list.Delete(2);       // z a c d: b goes
  EXPECT_EQ(Described(list.Origin(2)), "bing,b,1");
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  list.DeleteSelected();  // a d
  EXPECT_EQ(Described(list.Origin(1)), "soso,c,2");
  EXPECT_EQ(Described(list.Origin(0)), ",-,0");
  EXPECT_EQ(Described(before.Origin(1)), "soso,gone,1");

  // The last item is the parent of another: its text outlives it.
  PhraseList tail;
  tail.Append("child");
  tail.Append("parent");
  tail.SetOrigin(0, From("baidu", 1, "parent"));
  tail.Delete(1);
  tail.Append("xxxxxx");
  EXPECT_EQ(Described(tail.Origin(0)), "baidu,parent,1");

  // Removing most of a large list re-packs its text; parents, listed or not, stay.
  PhraseList large;
  for (int i = 0; i < 100'000; ++i) {
    large.Append("长尾词" + Numbered(i));
    if (i > 0) large.SetOrigin(i, From("baidu", 1, ("长尾词" + Numbered(i / 2)).c_str()));
  }
  large.RemoveIf([](const std::string& s) { return s.back() != '7'; });
  ASSERT_EQ(large.Count(), 10'000);
  EXPECT_EQ(large.View(1), "长尾词p17");
  EXPECT_EQ(Described(large.Origin(1)), "baidu,长尾词p8,1");
  EXPECT_EQ(Described(large.Origin(3)), "baidu,长尾词p18,1");
}

// A phrase copied into another list takes its origin along; the copy keeps it when the
// list it came from is cleared.
TEST(PhraseList, CopiesTakeTheirOriginsToAnotherList) {
  PhraseList results, exports;
  for (const char* p : {"seed", "x1", "x2", "x3"}) results.Append(p);
  for (int i = 1; i <= 3; ++i) results.SetOrigin(i, From("baidu", 1, "seed"));
  exports.Append("X2");
  for (int i = 0; i < results.Count(); ++i) exports.AppendIfAbsent(results, i);
  results.Clear();
  ASSERT_EQ(exports.Items(), (std::vector<std::string>{"X2", "seed", "x1", "x3"}));
  EXPECT_EQ(Described(exports.Origin(0)), ",-,0");  // held already: not credited
  EXPECT_EQ(Described(exports.Origin(2)), "baidu,seed,1");
  EXPECT_EQ(Described(exports.Share().Origin(3)), "baidu,seed,1");
}

TEST(PhraseList, DeleteSelectedMatchesDeletingOneByOne) {
  PhraseList bulk, single;
  for (int i = 0; i < 50; ++i) {
    bulk.Append(Numbered(i % 7));
    single.Append(Numbered(i % 7));
  }
  for (int i = 0; i < 50; i += 3) bulk.SetSelected(i, true);
  bulk.SetItemIndex(10);
  EXPECT_EQ(bulk.SelectedCount(), 17);
  bulk.DeleteSelected();
  for (int i = 48; i >= 0; i -= 3) single.Delete(i);
  EXPECT_EQ(bulk.Items(), single.Items());
  EXPECT_EQ(bulk.SelectedCount(), 0);
  EXPECT_EQ(bulk.ItemIndex(), 10 - 4);  // item 10 stays current after four deletions before it
  for (int i = 0; i < 7; ++i) {
    std::string p = Numbered(i);
    EXPECT_EQ(bulk.IndexOfExact(p), single.IndexOfExact(p)) << p;
  }
}

TEST(PhraseList, RemoveIfKeepsOrderIndexAndSelection) {
  PhraseList list;
  for (const char* s : {"keep1", "drop", "keep2", "DROP", "keep3"}) list.Append(s);
  list.SetSelected(2, true);
  list.SetSelected(3, true);
  list.SetItemIndex(1);
  int changes = 0;
  list.SetOnChange([&] { ++changes; });
  list.RemoveIf([](const std::string& s) { return s == "drop" || s == "DROP"; });
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"keep1", "keep2", "keep3"}));
  EXPECT_TRUE(list.Selected(1));
  EXPECT_EQ(list.SelectedCount(), 1);
  EXPECT_EQ(list.ItemIndex(), -1);  // the current item was removed
  EXPECT_FALSE(list.ContainsExact("drop"));
  EXPECT_EQ(changes, 1);
}

// A plain model of the list: the naive search every change must agree with.
struct ModelList {
  std::vector<std::string> items;
  std::vector<bool> selected;
  int FirstEqual(const std::string& p) const {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (EqualsIgnoringAsciiCase(items[i], p)) return static_cast<int>(i);
    return -1;
  }
};

// Random appends, inserts, deletes and bulk removals of small and large shares, on a list
// with repeated texts in several letter cases: order, selection and the exact search
// (including which duplicate answers first) stay what the naive model says.
TEST(PhraseList, StoreAgreesWithNaiveModelThroughRandomEdits) {
  PhraseList list;
  ModelList model;
  std::mt19937 rng(22);
  auto text = [&] {
    std::string s(1, rng() % 3 == 0 ? 'W' : 'w');
    s += std::to_string(rng() % 300);
    return s;
  };
  for (int step = 0; step < 4000; ++step) {
    const int n = list.Count();
    const unsigned op = rng() % 100;
    if (op < 55 || n == 0) {
      std::string s = text();
      list.Append(s);
      model.items.push_back(s);
      model.selected.push_back(false);
    } else if (op < 65) {
      const int at = static_cast<int>(rng() % (n + 1));
      std::string s = text();
      list.Insert(at, s);
      model.items.insert(model.items.begin() + at, s);
      model.selected.insert(model.selected.begin() + at, false);
    } else if (op < 80) {
      const int at = (rng() % 2) ? n - 1 : static_cast<int>(rng() % n);
      list.Delete(at);
      model.items.erase(model.items.begin() + at);
      model.selected.erase(model.selected.begin() + at);
    } else if (op < 90) {
      // Select a few (a small share) or many (a large one), then delete them.
      const unsigned every = (rng() % 2) ? 2 : 40;
      for (int i = 0; i < n; ++i) {
        const bool pick = rng() % every == 0;
        list.SetSelected(i, pick);
        model.selected[static_cast<std::size_t>(i)] = pick;
      }
      list.DeleteSelected();
      std::size_t out = 0;
      for (std::size_t i = 0; i < model.items.size(); ++i)
        if (!model.selected[i]) model.items[out++] = model.items[i];
      model.items.resize(out);
      model.selected.assign(out, false);
    } else {
      const std::string digit = std::to_string(rng() % 10);
      auto drop = [&](const std::string& s) { return s.back() == digit[0]; };
      list.RemoveIf(drop);
      std::erase_if(model.items, drop);
      model.selected.assign(model.items.size(), false);
    }
    ASSERT_EQ(list.Items(), model.items) << "step " << step;
    ASSERT_EQ(list.SelectedCount(), 0);
    for (int k = 0; k < 5; ++k) {
      const std::string probe = text();
      ASSERT_EQ(list.IndexOfExact(probe), model.FirstEqual(probe)) << probe << " step " << step;
      ASSERT_EQ(list.ContainsExact(probe), model.FirstEqual(probe) >= 0);
    }
  }
}

// Text stays intact across the arena's block edges, a phrase larger than a block, and the
// re-packing that follows removing most of a large list.
TEST(PhraseList, TextSurvivesBlockEdgesAndRepacking) {
  PhraseList list;
  const std::string huge(300 * 1024, 'h');
  std::vector<std::string> expected;
  for (int i = 0; i < 120'000; ++i) {
    std::string s = i == 5000 ? huge : std::string("长尾词") + Numbered(i);
    list.Append(s);
    expected.push_back(s);
  }
  list.SetItemIndex(119'999);
  list.RemoveIf([](const std::string& s) { return s.back() != '7'; });
  std::erase_if(expected, [](const std::string& s) { return s.back() != '7'; });
  EXPECT_EQ(list.Items(), expected);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.IndexOfExact(std::string("长尾词") + "P119997"), list.Count() - 1);
  list.Append(huge);
  EXPECT_EQ(list.View(list.Count() - 1), huge);
  EXPECT_EQ(list.IndexOfExact(std::string("长尾词") + "p7"), 0);
}

// Snapshots keep the items of their moment while the list goes on with inserts, deletes and
// appends that move records across the store's chunk edges (4096 records a chunk), bulk
// removals, re-packing and clearing; the list itself stays what the model says.
TEST(PhraseList, SnapshotsKeepTheirItemsThroughLaterEdits) {
  PhraseList list;
  std::vector<std::string> model;
  for (int i = 0; i < 9000; ++i) {
    list.Append(Numbered(i));
    model.push_back(Numbered(i));
  }
  std::mt19937 rng(7);
  std::vector<std::pair<PhraseList::Snapshot, std::vector<std::string>>> taken;
  for (int step = 0; step < 300; ++step) {
    if (step % 30 == 0) taken.emplace_back(list.Share(), model);
    const int at = static_cast<int>(rng() % model.size());
    switch (rng() % 3) {
      case 0:
        list.Insert(at, "i" + std::to_string(step));
        model.insert(model.begin() + at, "i" + std::to_string(step));
        break;
      case 1:
        list.Delete(at);
        model.erase(model.begin() + at);
        break;
      default:
        list.Append("a" + std::to_string(step));
        model.push_back("a" + std::to_string(step));
    }
  }
  ASSERT_EQ(list.Items(), model);
  list.Append("tail1");
  model.push_back("tail1");
  taken.emplace_back(list.Share(), model);
  list.Delete(list.Count() - 1);  // the arena may reuse its text only when no snapshot holds it
  list.Append("tail2");
  taken.emplace_back(list.Share(), list.Items());
  list.RemoveIf([](const std::string& s) { return s.back() != '3'; });
  list.Clear();
  for (const auto& [snapshot, items] : taken) EXPECT_EQ(snapshot.Items(), items);
}

}  // namespace
}  // namespace longtail
