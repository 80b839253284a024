// The item cell: a framed picture with a count in its corner. Also its two small variants.
#pragma once

#include "ui/cells/CornerManager.h"
#include "ui/cells/GridBase.h"

namespace vaq {

class Scale9Image;
struct IconData;

class GridStuff : public GridBase {
public:
    GridStuff();

    /// For the owner to hand to the item detail pop-up.
    Ref<IconData> iconData;

    void showStuff(const std::string& url, const std::string& name, const std::string& corner);
    void clear() override;

    const std::string& corner() const { return countText_->text(); }
    /// Leaves the plate as wide as it was.
    void setCorner(const std::string& corner) { countText_->setText(corner); }
    bool isNumShow() const { return countText_->visible(); }
    void setNumShow(bool isNumShow);
    void cornerAutoShow() { setNumShow(!corner().empty()); }
    void redText() { countText_->setColor(0xFF0000); }
    void resumeTextColor() { countText_->setColor(0x000000); }

    Ref<Node> getGuidePatch() const { return frame_; }
    /// As wide as its frame, though the name's box is wider.
    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    Ref<Image> frame_;
    Ref<Scale9Image> countPlate_;
    Ref<TextField> countText_;
};

/// A requirement, shown as owned / needed and red when short. A tap opens the item's detail.
class GridStairProp : public GridStuff {
public:
    struct Need {
        int propId = 0;
        int needed = 0;
        int owned = 0;
    };

    GridStairProp();
    /// A prop without a row leaves the cell as it was.
    void showProp(const Need& prop);
};

/// A good of the shop.
class SaleGrid : public GridStuff {
public:
    SaleGrid();
    void setHot(bool isHot) { hotMark_->setVisible(isHot); }

private:
    Ref<Image> hotMark_;
};

} // namespace vaq
