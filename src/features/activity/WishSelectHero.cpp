/*
 * Builds a hidden overlay with a list of hero tiles and reports the tapped hero through a
 * callback. A tile turns a tap into an ItemTouchEvent, which the overlay hears through its list.
 * showUI() must run before show(), since it creates the list that show() fills.
 */
#include "features/activity/WishSelectHero.h"

#include "core/Config.h"
#include "core/TapTests.h"
#include "data/manager/ManagerHero.h"
#include "data/player/HeroData.h"
#include "ui/ViewBase.h"
#include "ui/cells/HeroItem.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ItemTouchEvent.h"

namespace vaq {
namespace {
constexpr double kListWidth = 625;
constexpr double kListHeight = 490;
constexpr double kListPaddingTop = 20;
constexpr double kListPaddingLeft = 14; // room for the level badges that stand out of the tiles
constexpr double kDimming = 0.6;
} // namespace

WishHeroItemRender::WishHeroItemRender()
    : icon_(add<HeroItem>())
{
    icon_->touched.connect(this, [this](TouchEvent& event) {
        EventProcesstor::updateTouch(event);
        // The start and end points are compared so that dragging the list does not choose a hero.
        // A tile without a hero ignores taps.
        if (event.ended() && CheckClick::check(event.start, event.position) && data_) {
            isSelected = true;
            ItemTouchEvent::announce(*this, *icon_, icon_);
        }
    });
}

void WishHeroItemRender::setData(const Ref<HeroData>& hero)
{
    data_ = hero;
    // A tile given another hero must not keep the mark of the last one.
    isSelected = false;
    icon_->showData(hero);
}

void WishSelectHero::showUI(const Ref<UI>& group)
{
    // Added first, so that the dimmer lies beneath what is added later.
    const auto backdrop = add<Sprite>();
    backdrop->addChild(makeDimmer(kDimming));
    SkinView::showUI(group);
    const auto back = makeTextButton(group, "child_4", "child_3");
    back->setName("btn_back");
    back->touched.connect(this, [this](TouchEvent& event) {
        // Going back hides the overlay without calling the callback.
        if (event.isTap())
            setVisible(false);
    });
    const Rect area = group->child("listArea")->bounds();
    list_ = group->add<List<Ref<HeroData>>>(kListWidth, kListHeight,
        ListLayout{.width = WishHeroItemRender::kSide,
            .height = WishHeroItemRender::kSide,
            .tiled = true,
            .paddingTop = kListPaddingTop,
            .paddingLeft = kListPaddingLeft},
        [] { return make<WishHeroItemRender>(); });
    list_->setName("heroes");
    list_->setPosition(area.x, area.y);
    list_->setAxes(Axes::Vertical);
    ItemTouchEvent::listen(list_, this, [this](ItemTouchEvent& event) {
        const auto icon = event.data.record<HeroItem>();
        // Hidden before the callback runs, so a callback that calls show() again leaves the
        // overlay open.
        setVisible(false);
        if (icon && callback_)
            callback_(icon);
    });
    setVisible(false);
}

void WishSelectHero::show(Callback callback)
{
    // Replaces the callback of the last call; it stays set after a choice.
    callback_ = std::move(callback);
    if (ManagerHero::playerHero.size() == 0)
        ManagerHero::refreshHeroData(then([this] { fill(); }));
    else
        fill();
    setVisible(true);
}

void WishSelectHero::fill()
{
    list_->setItems(sortedHeroes());
}

std::vector<Ref<HeroData>> WishSelectHero::sortedHeroes()
{
    auto heroes = ManagerHero::playerSkinHero.values();
    std::ranges::stable_sort(heroes, [](const Ref<HeroData>& a, const Ref<HeroData>& b) {
        const std::string qa = std::to_string(a->quality());
        const std::string qb = std::to_string(b->quality());
        if (qa != qb)
            return qa > qb;
        // Within one quality the lower id comes first: 12 before 30.
        return a->id < b->id;
    });
    return heroes;
}

} // namespace vaq
