/*
 * Fills one shared box with a row of reward cells and shows it over the given container. Each
 * showing opens the box through TitledBox, rebuilds the row from the list and sets the button's
 * label. Since the box outlives a showing, whatever one showing sets has to be set again by the
 * next.
 */
#include "ui/boxes/DropAlertEx.h"

#include "core/Lang.h"
#include "display/Scroller.h"
#include "ui/cells/GridStuffQuality.h"

namespace vaq {
namespace {
constexpr Rect kStrip{230, 340, 425, 150};
constexpr double kButtonShift = -15;
constexpr double kCellPitch = 135;
constexpr double kCellInset = 20;
// A row that needs no scrolling is centred in this span.
constexpr int kMostWithoutScrolling = 3;
constexpr double kSpanLeft = 205;
constexpr double kSpanWidth = 444;
constexpr double kSpanPerCell = 125;
} // namespace

DropAlertEx::DropAlertEx()
    : TitledBox("dropAlertEx")
    , strip_(view_->add<Scroller>(kStrip.width, kStrip.height, Axes::Horizontal))
{
    setName("DropAlertEx");
    okButton_->moveBy(kButtonShift, 0);
    strip_->setY(kStrip.y);
}

const Ref<DropAlertEx>& DropAlertEx::instance()
{
    static const auto box = make<DropAlertEx>();
    return box;
}

Ref<DropAlertEx> DropAlertEx::show(const Ref<Sprite>& container, const std::string& title, const Value& drops,
    Callback okFunc, const std::string& btnLabel)
{
    const Ref<DropAlertEx>& box = instance();
    box->open(container, title, std::move(okFunc));
    box->fill(drops);
    // An empty label brings back the standard text, which also replaces a label left by an earlier
    // showing.
    box->okButton_->setText(btnLabel.empty() ? getLang("common.popup.DropAlertEx_0") : btnLabel);
    return box;
}

void DropAlertEx::fill(const Value& drops)
{
    strip_->removeChildren();
    for (const Value& drop : drops.items()) {
        // Counted before the new cell is added, so the cells stand at 20, 155, 290 and so on.
        const double x = kCellPitch * strip_->numChildren() + kCellInset;
        const auto cell = strip_->add<GridStuffQuality>();
        cell->setX(x);
        cell->showStuff(drop["url"].toText(), drop["name"].toText(), CornerManager::num(drop["num"]));
        if (drop.has("quality"))
            cell->showQuality(drop["quality"].toInt());
    }
    const int count = strip_->numChildren();
    // Two cells give 205 + (444 - 250) / 2 = 302, three give 239.5; from four on, the strip starts
    // at its fixed x of 230.
    strip_->setX(count <= kMostWithoutScrolling ? kSpanLeft + (kSpanWidth - kSpanPerCell * count) / 2 : kStrip.x);
    // The strip is kept between showings and may still be scrolled from the last one.
    strip_->setScrollX(0);
}

} // namespace vaq
