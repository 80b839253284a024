// One row of the board list: the board, its hero with the souls gathered, and a lit or grey plate.
#pragma once

#include "data/template/MeetTemplates.h"
#include "ui/cells/GridHero.h"
#include "ui/layout/UI.h"

namespace vaq {

class MeetItem : public Sprite {
public:
    void setView(const Ref<UI>& view);
    /// `obj` is the board's record of the last list, or missing.
    void show(const Ref<MapTemplate>& board, const Value& obj);

    int mapId() const { return board_ ? board_->id : 0; }
    bool isLocked() const { return isLocked_; }

private:
    Ref<UI> view_;
    Ref<MapTemplate> board_;
    Ref<Image> plate_;
    Ref<GridHero> hero_;
    bool isLocked_ = true;
};

} // namespace vaq
