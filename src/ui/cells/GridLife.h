// The cell of a hero, a monster or the main character: a portrait with an element mark and a level plate.
#pragma once

#include "ui/cells/GridBase.h"

namespace vaq {

class GridLife : public GridBase {
public:
    GridLife();

    /// The plate shows only for a level above 0.
    void showLife(const std::string& url, const std::string& name, int level, int fiveElem);
    void clear() override;

    bool isLevelShow() const { return levelText_->visible(); }
    void setLevelShow(bool isLevelShow);

protected:
    Ref<Image> frame_;

private:
    Ref<Image> levelPlate_;
    Ref<TextField> levelText_;
    Ref<Image> elementMark_;
};

} // namespace vaq
