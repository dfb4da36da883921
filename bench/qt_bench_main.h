#pragma once
// The main of a benchmark of the Qt layers: an offscreen application (unless a platform
// is chosen) with the skin's font faces, then the benchmarks asked for.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "skin/qt/fonts.h"

namespace bench_support {

inline int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  lq::InstallSkinFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
