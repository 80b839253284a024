// Small tools of the bench: stopwatches, medians, memory, and children that report `name value` lines.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vaq::test::bench {

using Figures = std::map<std::string, double>;

double msSince(std::chrono::steady_clock::time_point start);
// Of a copy: the values keep their order.
double median(std::vector<double> values);
double percentile(std::vector<double> values, double share);

// Now, and the most so far, of this process.
double residentMb();
double peakMb();
// What the heap has handed out and not had back: unlike resident memory, blocks that were freed do not count.
double heapInUseMb();
// The same in its two parts: blocks in the heap's arenas, and the large ones mapped each on its own.
struct HeapParts {
    double arenaMb = 0;
    double mappedMb = 0;
};
HeapParts heapParts();
// The heap's chunks that are free but kept in its arenas, which resident memory counts once they have been touched.
double heapFreeMb();

// Resident memory by what backs it: the process's own pages, and pages of files that it maps (code, fonts, the pack).
struct ResidentParts {
    double anonymousMb = 0;
    double fileMb = 0;
};
ResidentParts residentParts();

// Runs `work` in a forked child, which writes its figures to `report`; answers them once it has ended.
Figures inChild(const std::function<void(Figures& report)>& work);
// Starts this program anew with `arguments`, and answers how many milliseconds passed until it wrote its first line,
// together with the figures that it wrote as `name value` lines.
Figures startAnew(const std::vector<std::string>& arguments, double& msToFirstLine);

} // namespace vaq::test::bench
