#pragma once
// A harvest host for benchmarks: fixed seeds, no pacing, nothing shown.

#include <string>
#include <vector>

#include "harvest/run/harvest_run.h"

namespace longtail {

class QuietHarvestHost : public HarvestHost {
 public:
  QuietHarvestHost(std::vector<std::string> seeds, bool broad)
      : seeds_(std::move(seeds)), broad_(broad) {}
  bool BroadRelevance() const override { return broad_; }
  bool MustContain() const override { return false; }
  std::vector<std::string> MemoLines() const override { return seeds_; }
  int ExportCount() const override { return 0; }
  RequestPolicy Policy() const override {
    RequestPolicy policy;
    policy.delay = std::chrono::milliseconds(0);
    return policy;
  }
  void ShowStatus(const std::string&) override {}
  void SetResultCountLabel(const std::string&) override {}
  void SetExportCountLabel(const std::string&) override {}

 private:
  std::vector<std::string> seeds_;
  bool broad_;
};

}  // namespace longtail
