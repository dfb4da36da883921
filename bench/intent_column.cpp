// What the intent column costs a csv export of a million harvested phrases: the export as
// export and the tool write it (each row's phrase classified as it is written), the same
// export keeping only the question phrases (every phrase classified, few written), and the
// classification of those phrases alone, which is all the column adds to the writing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "harvest/files/phrase_provenance.h"
#include "harvest/files/result_file.h"
#include "harvest/intent/intent_classifier.h"
#include "harvested_list.h"

namespace {

constexpr int kPhrases = 1000000;

const longtail::PhraseList& HarvestedList() {
  static longtail::PhraseList list;
  bench_support::FillHarvestedList(list, kPhrases);
  return list;
}

void WriteCsv(benchmark::State& state, const longtail::ResultFileOptions& options) {
  const longtail::PhraseList& list = HarvestedList();
  const std::string path = (std::filesystem::temp_directory_path() / "bench_intent.csv").string();
  for (auto _ : state) {
    std::string error;
    if (!longtail::WriteResultFile(path, longtail::ResultFormat::Csv, longtail::RowsIn(list), error,
                                   options))
      state.SkipWithError(error.c_str());
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  state.SetItemsProcessed(state.iterations() * list.Count());
  std::filesystem::remove(path);
}

void BM_CsvExport(benchmark::State& state) {
  WriteCsv(state, {});
}
BENCHMARK(BM_CsvExport)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CsvExportOfQuestions(benchmark::State& state) {
  longtail::ResultFileOptions options;
  options.keep = longtail::IntentGroups::Of(longtail::IntentGroup::Question);
  WriteCsv(state, options);
}
BENCHMARK(BM_CsvExportOfQuestions)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ClassifyExportedPhrases(benchmark::State& state) {
  const longtail::PhraseList& list = HarvestedList();
  const longtail::IntentClassifier& classifier = longtail::IntentClassifier::BuiltIn();
  for (auto _ : state)
    for (int i = 0; i < list.Count(); ++i)
      benchmark::DoNotOptimize(classifier.Classify(list.View(i)));
  state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_ClassifyExportedPhrases)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
