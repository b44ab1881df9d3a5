// Solving Level1 from nothing, as `korvel-ball --solve Level1` does: the search and its
// tries, each a fresh headless game in a forked child. Besides the wall time it counts the
// tries, the presses of the input found and the share of processor time the search itself
// (this process: choosing plans, forking, reading outcomes) takes beside the tries'
// simulation (the children).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/solver/Search.h"

namespace {

double Seconds(const timeval& aTime) {
    return static_cast<double>(aTime.tv_sec) + static_cast<double>(aTime.tv_usec) * 1e-6;
}

double CpuSeconds(int aWho) {
    rusage usage{};
    ::getrusage(aWho, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void BM_SolveLevel1(benchmark::State& aState) {
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("korvel-solve-bench-" + std::to_string(::getpid()));
    std::uint64_t attempts = 0;
    std::size_t presses = 0;
    double own = 0.0;
    double tries = 0.0;
    for (auto _ : aState) {
        const double ownBefore = CpuSeconds(RUSAGE_SELF);
        const double triesBefore = CpuSeconds(RUSAGE_CHILDREN);
        const auto started = std::chrono::steady_clock::now();
        const App::Solver::SearchReport report = App::Solver::Search("Level1", 120.0, scratch);
        aState.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (!report.finished) {
            aState.SkipWithError("Level1 was not solved within 120 s");
            break;
        }
        attempts += report.attempts;
        presses = report.plan.presses.size();
        own += CpuSeconds(RUSAGE_SELF) - ownBefore;
        tries += CpuSeconds(RUSAGE_CHILDREN) - triesBefore;
    }
    std::filesystem::remove_all(scratch);
    aState.counters["tries"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
    aState.counters["presses"] = static_cast<double>(presses);
    aState.counters["search_cpu_share"] = tries > 0.0 ? own / (own + tries) : 0.0;
}
BENCHMARK(BM_SolveLevel1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
