// A benchmark measured beside its baselines in the same run: every iteration
// is one round in which the work and each baseline run once, in an order that
// turns from round to round, so that a loaded machine slows all of them alike.
// The main time column is the work's; the counters give the median of each
// task in microseconds ("<name>_us", the work as "work_us") and the ratio of
// the work's median to each baseline's median ("x_<name>").
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace uvo::bench {

struct Baseline {
    std::string name;
    std::function<void()> run;
};

inline double Median(std::vector<double> v)
{
    if (v.empty()) return 0;
    const std::size_t m = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(m), v.end());
    return v[m];
}

// Register the benchmark with ->UseManualTime(): the iteration time is the
// work's own time.
inline void RunPaired(benchmark::State& state, const std::function<void()>& work,
                      const std::vector<Baseline>& baselines)
{
    using Clock = std::chrono::steady_clock;
    const std::size_t tasks = baselines.size() + 1;
    std::vector<std::vector<double>> seconds(tasks);
    auto timed = [](const std::function<void()>& f) {
        const auto t0 = Clock::now();
        f();
        return std::chrono::duration<double>(Clock::now() - t0).count();
    };
    std::size_t round = 0;
    for (auto _ : state) {
        double workTime = 0;
        for (std::size_t k = 0; k < tasks; ++k) {
            const std::size_t t = (k + round) % tasks;
            const double s = timed(t == 0 ? work : baselines[t - 1].run);
            seconds[t].push_back(s);
            if (t == 0) workTime = s;
        }
        state.SetIterationTime(workTime);
        ++round;
    }
    const double w = Median(seconds[0]);
    state.counters["work_us"] = w * 1e6;
    for (std::size_t b = 0; b < baselines.size(); ++b) {
        const double m = Median(seconds[b + 1]);
        state.counters[baselines[b].name + "_us"] = m * 1e6;
        state.counters["x_" + baselines[b].name] = m > 0 ? w / m : 0;
    }
}

}  // namespace uvo::bench
