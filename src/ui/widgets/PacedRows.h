// A long list's rows that take time to build, such as rows that lay out their texts to know their heights. None of
// them holds up the list's opening: a frame's time of them is built at once, those that fill the list's first view
// over its first frames, top down, as its pictures and texts come, and the rest a few a frame after them.
#pragma once

#include "display/Node.h"

#include <chrono>
#include <functional>

namespace vaq {

class PacedRows : public Object {
public:
    PacedRows();
    PacedRows(const PacedRows&) = delete;
    PacedRows& operator=(const PacedRows&) = delete;
    ~PacedRows() override;

    // Builds row `at` at `top` and returns its height.
    using Build = std::function<double(int at, double top)>;

    // Restarts the list: rows down to `shownHeight` first, all in the frames of `host`.
    void start(Node& host, int count, double shownHeight, Build build);
    // The list's view has changed its height, as a window's new size changes it: a taller one fills first.
    void setShownHeight(double shownHeight) { shownHeight_ = shownHeight; }
    bool isDone() const { return built_ >= count_; }
    bool isViewFilled() const { return isDone() || bottom_ >= shownHeight_; }

    // For a picture of the screen as it will be: the first view of every list on the stage, at once.
    static void fillViews();

    // What a frame's time is read on: the steady clock, or a test's own.
    using Now = std::chrono::steady_clock::time_point (*)();
    static void useClock(Now now = &std::chrono::steady_clock::now);

private:
    void buildFor(std::chrono::microseconds time);
    static Now now_;
    void buildNext();
    void onFrame();

    Weak<Node> host_;
    Build build_;
    int count_ = 0;
    int built_ = 0;
    double bottom_ = 0;
    double shownHeight_ = 0;
};

} // namespace vaq
