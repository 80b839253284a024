// Names the new role and sends it to the server. Shown with the avatar's file name.
#pragma once

#include "ui/SkinView.h"
#include "ui/layout/Parts.h"

namespace vaq {

class Picture;
class StageTextInput;
struct Avatar;

class NamingBox : public SkinView {
public:
    /// The language key of what is wrong with the name; null for a good one.
    static const char* faultOf(const std::string& name);

    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onResize(double, double) override { centreInViewHeight(skin); }

private:
    void proposeName();
    void confirm();
    void onNamed(const std::string& text);

    const Avatar* avatar_ = nullptr;
    Ref<Picture> portrait_;
    Ref<StageTextInput> input_;
};

} // namespace vaq
