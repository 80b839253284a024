#include "ui/widgets/PacedRows.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace vaq {
namespace {
// A frame's time for the rows out of sight, and of the turn that starts the list; at least one row is built in each.
constexpr std::chrono::microseconds kTimePerFrame{1000};
// A frame's time for the rows of the first view: they come within the list's first few frames.
constexpr std::chrono::microseconds kViewTimePerFrame{1500};

std::vector<PacedRows*>& lists()
{
    static std::vector<PacedRows*> all;
    return all;
}
} // namespace

PacedRows::Now PacedRows::now_ = &std::chrono::steady_clock::now;

PacedRows::PacedRows()
{
    lists().push_back(this);
}

PacedRows::~PacedRows()
{
    std::erase(lists(), this);
}

void PacedRows::start(Node& host, int count, double shownHeight, Build build)
{
    if (const auto old = host_.lock())
        old->enterFrame.disconnect(this);
    host_ = &host;
    build_ = std::move(build);
    count_ = count;
    built_ = 0;
    bottom_ = 0;
    shownHeight_ = shownHeight;
    if (isDone())
        return;
    buildFor(kTimePerFrame);
    if (!isDone())
        host.enterFrame.connect(this, &PacedRows::onFrame);
}

void PacedRows::onFrame()
{
    buildFor(isViewFilled() ? kTimePerFrame : kViewTimePerFrame);
    if (const auto host = host_.lock(); host && isDone())
        host->enterFrame.disconnect(this);
}

void PacedRows::buildFor(std::chrono::microseconds time)
{
    const auto until = now_() + time;
    do
        buildNext();
    while (!isDone() && now_() < until);
}

void PacedRows::buildNext()
{
    bottom_ += build_(built_++, bottom_);
}

void PacedRows::useClock(Now now)
{
    now_ = now;
}

void PacedRows::fillViews()
{
    for (PacedRows* list : std::vector(lists())) {
        // A row built may have ended another list.
        if (std::ranges::find(lists(), list) == lists().end())
            continue;
        const auto host = list->host_.lock();
        if (!host || !host->isOnStage())
            continue;
        while (!list->isViewFilled())
            list->buildNext();
        if (list->isDone())
            host->enterFrame.disconnect(list);
    }
}

} // namespace vaq
