// Labelling a result list with its intent groups: a million phrases, most of them Chinese
// from the demo service's phrase graph and a quarter of them English, classified with the
// built-in word lists; and the cost of building the classifier from the lists.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "harvest/demo/phrase_graph.h"
#include "harvest/intent/intent_classifier.h"
#include "harvest/intent/intent_words.h"

namespace {

constexpr int kPhrases = 1000000;

std::vector<std::string> MixedPhrases() {
  const char* const starts[] = {"how to fix", "best",       "cheap",  "what is the", "", "order",
                                "can i use",  "doctor who", "top 10", "review of"};
  const char* const things[] = {"iphone 13", "running shoes", "coffee maker",     "oracle database",
                                "laptop",    "dog food",      "wireless earbuds", "tin can"};
  const char* const ends[] = {"near me",      "vs samsung", "price",      "",
                              "for sale",     "online",     "or android", "2024",
                              "battery life", "in shanghai"};
  const longtail::demo::PhraseGraph graph(kPhrases);
  std::vector<std::string> phrases;
  phrases.reserve(kPhrases);
  for (int i = 0; i < kPhrases; ++i) {
    if (i % 4 != 3) {
      phrases.push_back(graph.Phrase(i % graph.Size()));
      continue;
    }
    std::string phrase = starts[i % std::size(starts)];
    phrase += ' ';
    phrase += things[i / 7 % std::size(things)];
    phrase += ' ';
    phrase += ends[i / 3 % std::size(ends)];
    phrases.push_back(std::move(phrase));
  }
  return phrases;
}

void BM_ClassifyMillionPhrases(benchmark::State& state) {
  static const std::vector<std::string> phrases = MixedPhrases();
  const longtail::IntentClassifier& classifier = longtail::IntentClassifier::BuiltIn();
  std::size_t bytes = 0;
  for (const std::string& p : phrases) bytes += p.size();
  for (auto _ : state) {
    unsigned sum = 0;
    for (const std::string& p : phrases) sum += classifier.Classify(p).code();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kPhrases);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["states"] = static_cast<double>(classifier.StateCount());
}
BENCHMARK(BM_ClassifyMillionPhrases)->Unit(benchmark::kMillisecond);

void BM_BuildBuiltInClassifier(benchmark::State& state) {
  const longtail::IntentWords& words = longtail::BuiltInIntentWords();
  for (auto _ : state) benchmark::DoNotOptimize(longtail::IntentClassifier(words));
}
BENCHMARK(BM_BuildBuiltInClassifier)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
