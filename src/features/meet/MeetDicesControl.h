// The face picker of the red dice: six faces, 1 to 6, of which a touch chooses one.
#pragma once

#include "ui/layout/UI.h"
#include "ui/widgets/Buttons.h"

namespace vaq {

class MeetDicesControl : public Object {
public:
    explicit MeetDicesControl(Ref<UI> view)
        : view_(std::move(view))
    {
        for (int face = 1; face <= 6; ++face) {
            onTouchEnd(view_->child("child_" + std::to_string(face)), this, [this, face] {
                close();
                call(callback_, face);
            });
        }
        close();
    }

    void show(std::function<void(int face)> callback)
    {
        callback_ = std::move(callback);
        view_->setVisible(true);
    }
    void close() { view_->setVisible(false); }
    bool visible() const { return view_->visible(); }
    void setVisible(bool visible) { view_->setVisible(visible); }

private:
    Ref<UI> view_;
    std::function<void(int)> callback_;
};

} // namespace vaq
