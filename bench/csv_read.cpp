// Reading a text table whose lines are long and full of quotes and commas: the
// split must stay linear in the line's length.
#include <benchmark/benchmark.h>

#include <string>

#include "base/GameFramework.h"

namespace {

// `lines` lines of `length` characters of ,", after a header.
std::string Table(int lines, int length) {
    std::string line;
    while (static_cast<int>(line.size()) < length) line += ",\"";
    line.resize(static_cast<size_t>(length));
    std::string text = "Index,Text\n";
    for (int i = 0; i < lines; ++i) text += std::to_string(i) + line + "\n";
    return text;
}

void BM_CsvQuotedCommaLines(benchmark::State& state) {
    const std::string text = Table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(GameFramework::ParseCsv(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CsvQuotedCommaLines)
    ->Args({1, 1021})
    ->Args({300, 1021})
    ->Args({1, 8000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
