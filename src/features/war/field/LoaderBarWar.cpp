/*
 * Builds the loading screen and takes it through one run: playHero adds the cards and keeps the
 * callback, playLoaderSchedule moves the bar, and playLoaderOK sends the cards out and sets a
 * delayed call to leave. The static methods work on the shared screen that Instance makes on first
 * use. Both leave and Dispose end in cancel, which drops the pending call, the callback and the
 * cards.
 */
#include "features/war/field/LoaderBarWar.h"

#include "core/Config.h"
#include "core/Debug.h"
#include "display/Tween.h"
#include "features/war/model/WarModel.h"
#include "features/war/resources/WarUIManager.h"
#include "ui/widgets/Progress.h"

namespace vaq {
namespace {
constexpr double kTitleDrop = 45;
constexpr double kStep = 0.025;
constexpr double kDone = 0.01;
} // namespace

LoaderBarWar::LoaderBarWar()
{
    const auto backdrop = add<ScreenCover>(WarUIManager::getTextureNew("number", "zd_04_0"));
    backdrop->setSmoothing(false);
    backdrop_ = backdrop;
    // A window that changes its size while the cards are up keeps the title at the top.
    backdrop->fitted.connect(this, [this] {
        if (!cards_.empty())
            placeTitle();
    });

    const auto box = warImage("number", "zd_01_0", {}, 2);
    box->setPosition((Config::GameWidth - box->width()) / 2, (Config::GameHeight - box->height()) / 2);
    addChild(box);
    const auto fill = warImage("number", "zd_02_0", box->position(), 2);
    addChild(fill);
    bar_ = make<VProgress>(fill);

    title_ = warImage("number", "a-13");
    title_->setX((Config::GameWidth - title_->width()) / 2);
    addChild(title_);
}

Ref<LoaderBarWar> LoaderBarWar::Instance()
{
    if (!instance_)
        instance_ = make<LoaderBarWar>();
    return instance_;
}

void LoaderBarWar::Dispose()
{
    // The local reference keeps the screen alive until cancel has finished, though the shared one
    // is already empty.
    if (const auto screen = std::exchange(instance_, nullptr))
        screen->cancel();
}

void LoaderBarWar::playHero(const RecordTable<HeroModel>& units, Callback callback)
{
    placeTitle();
    for (int slot = 0; slot < WarModel::kSlotCount; ++slot) {
        cards_.push_back(add<HeroIcon>(slot));
        cards_.back()->PlayInMap(units.at(slot));
    }
    callback_ = std::move(callback);
    // The bar runs downwards from 1: each finished file takes off 0.025, so ten files bring it to
    // 0.75.
    bar_->setFraction(1);
}

void LoaderBarWar::placeTitle()
{
    title_->setY(backdrop_->y() + kTitleDrop);
}

void LoaderBarWar::playLoaderSchedule()
{
    VProgress& bar = *Instance()->bar_;
    bar.setFraction(bar.fraction() - kStep);
}

void LoaderBarWar::playLoaderOK()
{
    const auto screen = Instance();
    screen->bar_->setFraction(kDone);
    for (const Ref<HeroIcon>& card : screen->cards_)
        card->PlayHiddenIcon();
    // The delay equals the cards' slide time, so they are out before they are removed.
    screen->leaving_ = delayedCall(HeroIcon::kSlideTime, screen->then(&LoaderBarWar::leave));
}

void LoaderBarWar::leave()
{
    // This delayed call is the one now running, so it is forgotten first and cancel does not try
    // to stop it.
    leaving_ = nullptr;
    if (!parent())
        Debug::Trace("LoaderBarWar  移除错误");
    // cancel clears the member, hence the copy. The callback runs last, so a new run that it
    // starts is not cancelled here.
    const Callback callback = callback_;
    cancel();
    call(callback);
}

void LoaderBarWar::prepareCover() const
{
    if (cover())
        cover()->prepare();
}

void LoaderBarWar::cancel()
{
    if (const auto leaving = std::exchange(leaving_, nullptr))
        leaving->cancel();
    callback_ = nullptr;
    for (const Ref<HeroIcon>& card : std::exchange(cards_, {}))
        card->removeFromParent();
    removeFromParent();
}

} // namespace vaq
