/*
 * Moves one text field leftwards a little each frame and refills it from a queue shared by all
 * tickers, so texts added before the lobby exists wait there.
 */
#include "features/lobby/Marquee.h"

#include "core/Config.h"
#include "display/TextField.h"

namespace vaq {
namespace {
constexpr double kFieldWidth = 1000;
constexpr double kStep = 2;
} // namespace

Marquee::Marquee()
    : field_(add<TextField>(kFieldWidth, 45, "", Config::fontName, 22, 0xFFFFFF, true))
{
    field_->setHAlign(HAlign::Left);
    field_->setPosition(kFieldWidth, -6);
    setTouchable(false);
}

void Marquee::step()
{
    if (field_->text().empty())
        takeNext();
    // An idle ticker stands still, so that it causes no drawing.
    if (field_->text().empty())
        return;
    field_->moveBy(-kStep, 0);
    // A text 300 wide runs from 1000 to -300, which takes 650 frames, before the next one starts.
    if (field_->x() <= -field_->textWidth())
        takeNext();
}

void Marquee::takeNext()
{
    field_->setText(queue_.empty() ? "" : queue_.front());
    field_->setX(kFieldWidth);
    if (!queue_.empty())
        queue_.pop_front();
}

} // namespace vaq
