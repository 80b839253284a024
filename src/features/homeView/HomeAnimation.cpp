/*
 * Plays three looping timelines: a figure flying about, petals falling and a title sliding in.
 * showUI builds them once and makes each replay itself when it is over; show starts all three from
 * the beginning and stop halts them. They share no keys, so each loops at its own length.
 */
#include "features/homeView/HomeAnimation.h"

#include "platform/Random.h"
#include "ui/widgets/ClipRect.h"

#include <numbers>

namespace vaq {
namespace {
constexpr double kPetalScale = 0.6;
constexpr double kTitleLift = 40;
constexpr Rect kTitleWindow{0, 0, 600, 280};

// Frame, x, y and, where the figure turns, its facing.
const std::vector<Frame> kFlight = {{0, 189, 460, 1}, {45, 551, 373}, {58, 677, 389}, {75, 705, 438}, {82, 691, 487},
    {89, 521, 512, 1}, {90, 521, 512, -1}, {107, 370, 476}, {131, 304, 524}, {132, 304, 524, 1}, {147, 427, 594},
    {162, 618, 579}, {189, 705, 628}, {222, 603, 725}, {.t = 223, .scaleX = -1}, {241, 237, 689, -1},
    {268, 137, 553, -1}, {269, 120, 553, 1}, {318, 189, 460}, {319, 189, 460, 1}};

// One row is one petal. Each ends at frame 200, so the petals start their next fall together.
const std::vector<Frame> kFalls[] = {
    {{0, 242, 142}, {50, 226, 268}, {150, 406, 634}, {200, 691, 901}},
    {{0, 215, 130}, {25, 197, 278}, {150, 412, 714}, {200, 753, 1041}},
    {{0, 231, 135}, {60, 209, 255}, {150, 442, 625}, {200, 802, 905}},
    {{0, 235, 135}, {40, 197, 223}, {150, 470, 501}, {200, 900, 720}},
    {{0, 190, 120}, {30, 188, 277}, {150, 244, 723}, {200, 318, 1075}},
    {{0, 101, 275}, {50, 190, 307}, {140, 357, 338}, {200, 900, 491}},
};
} // namespace

void HomeAnimation::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    setTouchable(false);
    const auto figure = skin->child("fly");
    // The flight turns the figure by flipping scaleX. With the pivot in the middle it mirrors in
    // place and does not jump sideways.
    figure->centerPivot();
    figure_.addTween(0, figure, kFlight);
    addPetals();
    addTitle();

    for (Timeline* timeline : {&figure_, &petals_, &title_}) {
        timeline->driveBy(this);
        timeline->over.connect(timeline, &Timeline::replay);
    }
    // Back at its starting place within the same frame.
    title_.over.connect(this, [this] {
        title_.advanceTime();
        title_.advanceTime();
    });
}

void HomeAnimation::addPetals()
{
    // The skin's flower only lends its texture to the petals and is itself hidden.
    const auto flower = skin->image("flower");
    flower->setVisible(false);
    // Each fall is copied, because the angles are written into its keys and kFalls is constant.
    for (std::vector<Frame> fall : kFalls) {
        for (Frame& key : fall)
            key.rotation = chance().next() * 2 * std::numbers::pi;
        const auto petal = skin->add<Image>(flower->texture());
        petal->setScale(kPetalScale);
        petals_.addTween(0, petal, std::move(fall));
    }
}

void HomeAnimation::addTitle()
{
    const auto title = skin->child("child_0");
    const auto window = skin->add<ClipRect>(kTitleWindow);
    // The title's layout position must be read before it is reset below. It becomes a child of the
    // window at 0, 0 and so comes to rest 40 higher than the skin placed it.
    window->setPosition(title->x(), title->y() - kTitleLift);
    window->addChild(title);
    title->setPosition(0, 0);
    // The title starts 400 left of the window, where it is clipped, and reaches its place at frame
    // 200.
    title_.addTween(0, title, {{.t = 0, .x = -400}, {.t = 200, .x = 0}});
}

void HomeAnimation::show(const ViewData&)
{
    for (Timeline* timeline : {&figure_, &petals_, &title_})
        timeline->replay();
}

void HomeAnimation::stop()
{
    for (Timeline* timeline : {&figure_, &petals_, &title_})
        timeline->stop();
}

} // namespace vaq
