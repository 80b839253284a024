// A long list's rows that take time to build, such as rows that lay out their texts to know their heights: the rows
// that fill the list's first view are built at once, and the rest a few a frame after it, so that they do not hold
// up the list's opening.
#pragma once

#include "display/Node.h"

#include <chrono>
#include <functional>

namespace vaq {

class PacedRows : public Object {
public:
    // Builds row `at` at `top` and returns its height.
    using Build = std::function<double(int at, double top)>;

    // Restarts the list: rows down to `shownHeight` now, the others in the frames of `host`.
    void start(Node& host, int count, double shownHeight, Build build);
    bool isDone() const { return built_ >= count_; }

private:
    void buildFor(std::chrono::microseconds time);

    Weak<Node> host_;
    Build build_;
    int count_ = 0;
    int built_ = 0;
    double bottom_ = 0;
};

} // namespace vaq
