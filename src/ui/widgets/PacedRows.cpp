#include "ui/widgets/PacedRows.h"

#include <chrono>

namespace vaq {
namespace {
// A frame's time for the rows out of sight; at least one row is built in each.
constexpr std::chrono::microseconds kTimePerFrame{1000};
} // namespace

void PacedRows::start(Node& host, int count, double shownHeight, Build build)
{
    if (const auto old = host_.lock())
        old->enterFrame.disconnect(this);
    host_ = &host;
    build_ = std::move(build);
    count_ = count;
    built_ = 0;
    bottom_ = 0;
    while (!isDone() && bottom_ < shownHeight)
        bottom_ += build_(built_++, bottom_);
    if (!isDone())
        host.enterFrame.connect(this, [this] { buildFor(kTimePerFrame); });
}

void PacedRows::buildFor(std::chrono::microseconds time)
{
    const auto until = std::chrono::steady_clock::now() + time;
    do
        bottom_ += build_(built_++, bottom_);
    while (!isDone() && std::chrono::steady_clock::now() < until);
    if (const auto host = host_.lock(); host && isDone())
        host->enterFrame.disconnect(this);
}

} // namespace vaq
