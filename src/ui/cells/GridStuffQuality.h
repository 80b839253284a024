// Item cells whose frame and name colour show a quality from 1 to 6.
#pragma once

#include "ui/cells/GridStuff.h"

namespace vaq {

class GridStuffQuality : public GridStuff {
public:
    void showStuffQuality(const std::string& url, const std::string& name, const std::string& corner, int quality = 1);
    void showQuality(int quality);
    /// The frame of no quality.
    void clearQuality();
    void clear() override;
};

/// The reward cell: fed from an object with `url`, `name`, `quality` and `num`, and always 120 x 120.
class GridStuffQualityWithObj : public GridStuffQuality {
public:
    static constexpr double kSide = 120;

    void showObject(const Value& obj, bool isNumShow = false);
    const Value& obj() const { return obj_; }
    void clear() override;

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.mapRect({0, 0, kSide, kSide}); }

private:
    Value obj_;
};

/// With a mark for what has been obtained: type "1" in the treasure event, "2" in the campaign.
class ObtainGrid : public GridStuffQuality {
public:
    explicit ObtainGrid(std::string_view type = "1");

    void setGotten(bool isGotten) { obtainedMark_->setVisible(isGotten); }
    void clear() override;

private:
    Ref<Image> obtainedMark_;
};

} // namespace vaq
