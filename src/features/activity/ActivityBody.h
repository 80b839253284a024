// The base of every page of the events hall, and the list of pages that the hall builds.
//
// A page is a class derived from ActivityBody, in a file of its own, that registers itself there:
//
//   // ActWishView.cpp
//   const ActivityPage<ActWishView> kPage(ActivityView::ACTIVITY_WISH, "child_10");
//
// The hall then builds it once, when it is first shown, from that node of its layout (group "ActivityView" of
// "activity/01.ui") with the constructor `ActWishView(const Ref<UI>& view, const std::string& page)`. It calls
// `fit(width, height)` right after (or, for a page built before the hall's own first fitting, then) and at each
// fitting of the hall, and `show()` every time the page is brought up (the page is made visible first). A page whose
// id has no class opens the login-prize page in its place.
//
// A page with a background names the node that carries it and, optionally, a picture in it that stretches with
// the view, before the base builds its clip:
//
//   ActWishView::ActWishView(const Ref<UI>& view, const std::string& page)
//       : ActivityBody(view, page, "child_2", "child_0") {}
//   void ActWishView::show() { showBg(); ... }
#pragma once

#include "display/Picture.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/UI.h"
#include "ui/widgets/ClipRect.h"

#include <functional>

namespace vaq {

class ActivityBody : public Sprite, public Fitted {
public:
    /// Adds `view` to the page. `bgName` and `bgImageName` are children of `view`; either may be empty.
    ActivityBody(
        const Ref<UI>& view, std::string pageIndex, std::string_view bgName = {}, std::string_view bgImageName = {});

    /// Each time the hall brings the page up.
    virtual void show() { showBg(); }
    /// The hall calls it only for the pages that keep timers or requests of their own, and on every switch for some.
    virtual void onClose() { showBg(false); }
    /// When the hall is fitted, or when the page is built after that: the clip of the background grows with the view.
    void onResize(double width, double height) override;

    /// The background picture of that page id, as the activity table names it.
    void loadBg(std::string_view page);
    /// True loads this page's own background, false empties it.
    void showBg(bool value = true);

    /// The page id, "1" to "20".
    const std::string pageIndex;
    /// The page's layout node.
    const Ref<UI> view;
    Ref<Node> bg;
    Ref<Node> bgImage;
    Ref<Picture> bgLoader;
    Ref<ClipRect> bgContainer;
    Rect maskRect; ///< as designed; fitting makes the clip taller
};

/// What the hall needs to build one page.
struct ActivityPageEntry {
    std::string page;
    std::string node;
    std::function<Ref<ActivityBody>(const Ref<UI>& view, const std::string& page)> make;
};

/// Every registered page, in the order of registration.
const std::vector<ActivityPageEntry>& activityPages();
void registerActivityPage(ActivityPageEntry entry);

/// Registers the page class `Page` under a page id and its layout node; define one as a constant in the page's file.
template <class Page>
struct ActivityPage {
    ActivityPage(std::string page, std::string node)
    {
        registerActivityPage({std::move(page), std::move(node),
            [](const Ref<UI>& view, const std::string& id) -> Ref<ActivityBody> { return make<Page>(view, id); }});
    }
};

} // namespace vaq
