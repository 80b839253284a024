// The name, description and picture of one item, shown with an IconData. Any tap closes it.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class GridStuffQualityWithObj;

class IconDetail : public SkinView {
public:
    /// Opens it for a prop, hero, ki or piece of equipment.
    static void showItem(int itemId);

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void close() { removePopUp(); }

private:
    Ref<TextField> txtName_;
    Ref<TextField> txtComment_;
    Ref<GridStuffQualityWithObj> icon_;
};

} // namespace vaq
