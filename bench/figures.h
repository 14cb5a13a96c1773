#pragma once

// The hand-over figures of one zirra-bench run, each held against its limit and printed together once every
// benchmark has run, so that one run says whether the game is as fast and as lean as it should be.

#include <string>
#include <vector>

namespace zirra::bench {

// The scenes a player reaches from the loading scene.
inline constexpr const char* kScenes[] = {"main", "connect", "blocks", "pack", "idle"};

// A figure that must not exceed `limit`.
void Report(const std::string& name, double value, double limit, const std::string& unit);
// A figure a benchmark that has begun owes: unless it is reported, the run misses it, so a measurement that could
// not be made (no display, a route that broke) fails the run rather than leave the figure out.
void Expect(const std::string& name, double limit, const std::string& unit);
// The time this thread has run, in milliseconds: a frame's cost without what others on a busy machine took.
double ThreadMilliseconds();
// The two figures of `what`'s busiest moment, owed.
void ExpectBusiest(const std::string& what);
// A scene's busiest moment: the 99th percentile of its frames' work (update, layout and batching, in
// milliseconds) within 1 ms, and its most draw calls within 60. Sorts `frameMs`; returns the percentile.
double ReportBusiest(const std::string& what, std::vector<double>& frameMs, size_t mostDrawCalls);
// Prints every figure reported; false when any missed its limit.
bool PrintFigures();

}  // namespace zirra::bench
