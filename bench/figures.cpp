/*
 * Keeps one process-wide list of named results with their limits and prints it as a table with a
 * verdict. Expect puts in an unmeasured row, Report fills or adds the row of the same name, and
 * PrintFigures counts a row still unmeasured as missed. The name is the only key, and nothing
 * locks the list.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace zirra::bench {
namespace {

struct Figure {
    std::string name;
    double value, limit;
    std::string unit;
    // True by default, so Report's four-value initialisers count as measured; Expect passes false.
    bool measured = true;
};

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

}  // namespace

// A benchmark runs more than once while it finds its number of iterations; its last run is the one that counts.
void Report(const std::string& name, double value, double limit, const std::string& unit) {
    // Overwriting the whole row keeps its place in the table and also marks an owed figure as
    // measured.
    for (Figure& f : Figures())
        if (f.name == name) return void(f = {name, value, limit, unit});
    Figures().push_back({name, value, limit, unit});
}

void Expect(const std::string& name, double limit, const std::string& unit) {
    // An existing row stays untouched, so a benchmark that starts again does not wipe a value
    // already reported.
    for (const Figure& f : Figures())
        if (f.name == name) return;
    Figures().push_back({name, 0, limit, unit, false});
}

namespace {
std::string BusiestWork(const std::string& what) {
    return what + " at its busiest: frame work, 99th percentile";
}
std::string BusiestCalls(const std::string& what) {
    return what + " at its busiest: draw calls, most";
}
}  // namespace

void ExpectBusiest(const std::string& what) {
    Expect(BusiestWork(what), 1, "ms");
    Expect(BusiestCalls(what), 60, "calls");
}

double ReportBusiest(const std::string& what, std::vector<double>& frameMs, size_t mostDrawCalls) {
    // Without frames nothing is reported, so owed rows stay unmeasured.
    if (frameMs.empty()) return 0;
    std::sort(frameMs.begin(), frameMs.end());
    // With 200 frames this is index 198, with 50 it is 49; the index stays below the size.
    const double p99 = frameMs[frameMs.size() * 99 / 100];
    Report(BusiestWork(what), p99, 1, "ms");
    Report(BusiestCalls(what), double(mostDrawCalls), 60, "calls");
    return p99;
}

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool PrintFigures() {
    if (Figures().empty()) return true;
    bool all = true;
    std::printf("\n%-56s %10s %10s\n", "figure", "measured", "limit");
    for (const Figure& f : Figures()) {
        // A value equal to its limit passes, so a limit of 0 can be met.
        const bool met = f.measured && f.value <= f.limit;
        all = all && met;
        if (f.measured)
            std::printf("%-56s %10.2f %10.2f %-8s %s\n", f.name.c_str(), f.value, f.limit, f.unit.c_str(),
                        met ? "ok" : "MISSED");
        else
            std::printf("%-56s %10s %10.2f %-8s %s\n", f.name.c_str(), "-", f.limit, f.unit.c_str(), "NOT MEASURED");
    }
    return all;
}

}  // namespace zirra::bench
