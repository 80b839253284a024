// The list of boards for a player who stands on none; a tap on an open board enters it.
#pragma once

#include "display/Texture.h"
#include "ui/SkinView.h"

namespace vaq {

class MeetItem;
class Scroller;

class MeetList : public SkinView {
public:
    static constexpr double kRowHeight = 250;
    /// The plates of an open and of a locked board, shared by the rows.
    static inline Ref<Texture> light;
    static inline Ref<Texture> grey;

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData&) override;
    void onResize(double width, double height) override;
    void onClose() override;

    const std::vector<Ref<MeetItem>>& rows() const { return rows_; }

private:
    void onMapList(const std::string& text);
    void fillRows();
    void enter(const Ref<MeetItem>& row);
    void refreshCounts();

    Ref<Scroller> list_;
    std::vector<Ref<MeetItem>> rows_;
    /// Board id to its last record; a reply replaces what it carries.
    std::map<int, Value> records_;
    Ref<Node> rule_;
    int chosenMapId_ = 0;
};

} // namespace vaq
