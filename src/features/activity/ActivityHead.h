// The strip of icons over the events hall's pages: one icon for each open event, with its corner tag.
#pragma once

#include "core/Hashtable.h"
#include "data/template/ActivityTemplates.h"
#include "display/MovieClip.h"
#include "display/Picture.h"
#include "display/Scale9Image.h"
#include "display/Scroller.h"
#include "ui/layout/UI.h"

namespace vaq {

/// One icon of the strip.
class IconLoader : public Sprite {
public:
    IconLoader();

    /// The page id of its event.
    std::string id;
    /// The tag value when the icon was built.
    int tagValue = 0;
    /// Once true, a tap on it needs no new activity list.
    bool isRefresh = false;

    void initHightLight();
    void setSource(const std::string& path) { picture_->setSource(path); }
    void setSelected(bool selected) { frame_->setVisible(selected); }
    bool selected() const { return frame_->visible(); }
    void setHighlight(bool highlight);
    bool highlighted() const { return highlight_ && highlight_->visible(); }
    void hideMVC();

private:
    Ref<Picture> picture_;
    Ref<Scale9Image> frame_;
    Ref<MovieClip> highlight_;
};

class ActivityHead : public Sprite {
public:
    static constexpr double kIconSpacing = 130;
    static constexpr double kWidth = 500;
    static constexpr double kHeight = 120;

    using Callback = std::function<void(const std::string& page)>;

    ActivityHead(const Ref<UI>& view, Callback callback);

    /// Builds the strip afresh and selects its first icon.
    void setData(const std::vector<Ref<ActivityTemplate>>& actList);
    /// Shows each row's tag on its icon; the selection stays.
    void refreshHeadTag(const std::vector<Ref<ActivityTemplate>>& actList);
    /// Selects that page's icon and scrolls it into view; nothing without one.
    void selectPage(const std::string& page);

    int index() const { return index_; }
    /// Kept within the strip; moves no frame.
    void setIndex(int index);
    /// The page id at `index`, empty for an empty strip.
    std::string page() const;

    const std::vector<Ref<IconLoader>>& icons() const { return gridList_; }
    /// The tag of a page id, when it has been made.
    Ref<UI> tagOf(const std::string& page) const;
    const Ref<Scroller>& scroller() const { return scroller_; }

private:
    void applyTag(const std::string& page, int value);
    void select(const Ref<IconLoader>& icon);
    void onIconTouch(TouchEvent& event);
    Ref<UI> tagFor(const std::string& page);

    Ref<UI> view_;
    Callback callback_;
    Ref<Scroller> scroller_;
    Ref<UI> tagTemplate_;
    std::vector<Ref<ActivityTemplate>> iconList_;
    std::vector<Ref<IconLoader>> gridList_;
    Hashtable<std::string, Ref<UI>> tagIconList_;
    Ref<IconLoader> currentGrid_;
    int index_ = 0;
    Point touchBegin_;
};

} // namespace vaq
