// A badge of the menu or of an event's icon, driven by the text that the server gives for it.
#pragma once

#include "ui/layout/UI.h"

namespace vaq {

class CornerControl {
public:
    static constexpr const char* kAttention = "-1";
    static constexpr const char* kNone = "0";

    /// `view` has the text `txt_count`.
    explicit CornerControl(Ref<UI> view = {})
        : view_(std::move(view))
    {
    }

    void setMark(const std::string& text) const
    {
        view_->setVisible(text != kNone);
        view_->text("txt_count")->setText(text == kAttention ? "!" : text);
    }

private:
    Ref<UI> view_;
};

} // namespace vaq
