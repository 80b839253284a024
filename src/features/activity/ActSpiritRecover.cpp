/*
 * Opens the chat view on a tap of the page's button and leaves showing and closing to
 * ActivityBody.
 */
#include "features/activity/ActSpiritRecover.h"

#include "core/Config.h"
#include "features/activity/ActivityView.h"
#include "ui/layout/Parts.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Clicks.h"

namespace vaq {
namespace {
const ActivityPage<ActSpiritRecover> kPage(ActivityView::ACTIVITY_SPIRIT_RECOVER, "child_8");
} // namespace

ActSpiritRecover::ActSpiritRecover(const Ref<UI>& view, const std::string& page)
    : ActivityBody(view, page, "child_2", "child_0")
{
    onClick(makeButton(view, "child_0"), this, [] { Global::viewManager->show(Screen::ChatView); });
}

void ActSpiritRecover::onResize(double width, double height)
{
    ActivityBody::onResize(width, height);
    // A window 100 units taller than the design height makes the background 100 units longer.
    lengthen(bgImage, height - Config::GameHeight);
}

} // namespace vaq
