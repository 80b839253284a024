/*
 * Shows an event's name and picture for a fixed time, then closes itself and runs the card's
 * callback. The picture loads on its own and does not hold up the timer.
 */
#include "features/meet/MeetTitle.h"

#include "core/FilePathHelper.h"
#include "display/Tween.h"
#include "ui/layout/Loaders.h"

namespace vaq {

void MeetTitle::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    skin->text("txt")->setAlign(HAlign::Center, VAlign::Center);
    // The layout's node only marks the place and, in show, the size for the loaded picture.
    const auto spot = skin->child("picture");
    picture_ = skin->add<Image>();
    picture_->setPosition(spot->x(), spot->y());
    loader_ = make<ImageLoader>();
}

void MeetTitle::show(const ViewData& data)
{
    // Data without a card or an event keeps the last card, which is then shown again.
    if (const auto* card = data.find<TitleCard>(); card && card->event)
        card_ = *card;
    if (card_.event && !card_.event->name.empty())
        skin->text("txt")->setText(card_.event->name);
    if (card_.event && !card_.event->resource.empty()) {
        const auto spot = skin->child("picture");
        loader_->load(FilePathHelper::getPath("assets/meetevent/" + card_.event->resource),
            [picture = picture_, size = Point{spot->width(), spot->height()}](const Ref<Texture>& texture) {
                if (!texture)
                    return;
                picture->setTexture(texture);
                picture->setSize(size.x, size.y);
            });
    }
    // One timer for each showing, never cancelled: the card's callback is the board's own dispatch.
    delayedCall(kShowSeconds, [callback = card_.callback] {
        Global::viewManager->removePopUp(Screen::MeetTitle);
        call(callback);
    });
}

} // namespace vaq
