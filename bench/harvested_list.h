#pragma once
// Shared by the file benchmarks: a result list as a harvest lists it, and the process's
// resident memory read from /proc.

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "harvest/demo/phrase_graph.h"
#include "harvest/store/phrase_list.h"

namespace bench_support {

// The demo graph's phrases until the list holds `count`: the first is the seed, every other is
// named by an earlier one (ten to a parent, as answers name them), by one of two sources.
inline void FillHarvestedList(longtail::PhraseList& list, int count) {
  static const longtail::demo::PhraseGraph graph(longtail::demo::PhraseGraph::MaxSize());
  const longtail::SourceTag sources[] = {longtail::SourceTag::Of("soso"),
                                         longtail::SourceTag::Of("baidu")};
  for (int i = list.Count(); i < count; ++i) {
    std::string phrase = graph.Phrase(i % graph.Size());
    if (i >= graph.Size()) phrase += ' ' + std::to_string(i);  // beyond the graph: made new
    list.Append(phrase);
    if (i == 0) continue;
    const int parent = (i - 1) / 10;
    list.SetOrigin(i, {sources[parent % 2], list.Origin(parent).depth + 1, list.View(parent)});
  }
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
inline long long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0 && line[std::strlen(field)] == ':')
      return std::stoll(line.substr(std::strlen(field) + 1));
  return 0;
}

// Starts counting the peak resident memory afresh from what is resident now, after the
// heap has given back what it holds free (else earlier benchmarks' freed memory would
// serve the next one without showing).
inline void ResetPeakRss() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The growth of the peak resident memory since `baselineKb`, in MB.
inline double PeakGrowthMb(long long baselineKb) {
  return static_cast<double>(StatusKb("VmHWM") - baselineKb) / 1024.0;
}

}  // namespace bench_support
