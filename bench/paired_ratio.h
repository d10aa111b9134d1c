#pragma once
// Two pieces of work timed side by side: short batches of each in turn, many rounds, the
// ratio taken within each round and the median of those ratios kept. Both sides of a ratio
// meet the same load on a shared machine, so a busy neighbour moves the figure far less
// than it moves two benchmarks run one after the other.
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace bench {

struct PairedTimes {
    double firstNs = 0;   // median time per call of the first piece of work
    double secondNs = 0;  // of the second
    double ratio = 0;     // median over the rounds of first / second
    double lowRatio = 0;  // the first and third quartiles of those ratios
    double highRatio = 0;
};

// CPU time of this thread, in nanoseconds.
inline double threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The value below which the given share of values lie (0.5: the median).
inline double quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at =
        values.begin() +
        static_cast<std::ptrdiff_t>(std::lround(static_cast<double>(values.size() - 1) * share));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Nanoseconds per call of work over a batch of calls.
template <typename Work>
double nsPerCall(Work& work, int calls) {
    const double start = threadCpuNs();
    for (int i = 0; i < calls; ++i) work();
    return (threadCpuNs() - start) / calls;
}

// Times first and second in `rounds` rounds; each round runs a batch of each, in an order
// that alternates from round to round. A batch lasts about batchNs.
template <typename First, typename Second>
PairedTimes measurePaired(First&& first, Second&& second, int rounds = 41, double batchNs = 2e5) {
    // Warm both up and size their batches.
    const double firstGuess = std::max(nsPerCall(first, 50), 1.0);
    const double secondGuess = std::max(nsPerCall(second, 50), 1.0);
    const int firstCalls = std::max(1, static_cast<int>(batchNs / firstGuess));
    const int secondCalls = std::max(1, static_cast<int>(batchNs / secondGuess));
    std::vector<double> firstNs, secondNs, ratios;
    for (int round = 0; round < rounds; ++round) {
        double a = 0, b = 0;
        if (round % 2 == 0) {
            a = nsPerCall(first, firstCalls);
            b = nsPerCall(second, secondCalls);
        } else {
            b = nsPerCall(second, secondCalls);
            a = nsPerCall(first, firstCalls);
        }
        firstNs.push_back(a);
        secondNs.push_back(b);
        if (b > 0) ratios.push_back(a / b);
    }
    return {quantile(firstNs, 0.5), quantile(secondNs, 0.5), quantile(ratios, 0.5),
            quantile(ratios, 0.25), quantile(ratios, 0.75)};
}

// One line for the goals table that bench/run.sh prints at the end: a ratio and the most it may
// be. The figure names one measurement, the same in every run.
inline void printGoal(const char* figure, double ratio, double atMost) {
    std::printf("goal | %s | %.2f | %.2f\n", figure, ratio, atMost);
}

}  // namespace bench
