#include "ui/layout/Fitting.h"

namespace vaq {

Fitting::Recording::Recording(Fitting& fitting)
    : outer_(std::exchange(recording_, &fitting))
{
}

Fitting::Recording::~Recording()
{
    recording_ = outer_;
}

void Fitting::undo()
{
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        const auto node = change->node.lock();
        if (!node)
            continue;
        const bool isDown = change->kind == Kind::Down;
        const double now = isDown ? node->y() : node->height();
        // Exactly as it was unless something else changed it since.
        const double back = now == change->after ? change->before : now - (change->after - change->before);
        if (isDown)
            node->setY(back);
        else
            node->setHeight(back);
    }
    changes_.clear();
}

void Fitting::moveDown(Node& node, double distance)
{
    const double before = node.y();
    node.moveBy(0, distance);
    keep(node, Kind::Down, before, node.y());
}

void Fitting::lengthen(Node& node, double distance)
{
    const double before = node.height();
    node.setHeight(before + distance);
    keep(node, Kind::Taller, before, node.height());
}

void Fitting::keep(Node& node, Kind kind, double before, double after)
{
    if (recording_)
        recording_->changes_.push_back({Weak<Node>(&node), kind, before, after});
}

void Fitted::fit(double width, double height)
{
    fitting_.undo();
    const Fitting::Recording recording(fitting_);
    placeInView();
    onResize(width, height);
}

} // namespace vaq
