// The first half of a hero reveal: a wheel turns once around the portrait. Shown with a ComposeData.
#pragma once

#include "data/handover/HeroReveal.h"
#include "ui/SkinView.h"

namespace vaq {

class Picture;

class ComposeAnimation : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
    void onClose() override;

protected:
    /// The location of a hero's portrait; empty for an empty name.
    static std::string portraitPath(const std::string& imgURL);

    /// At the end of the turn the pop-up closes, and then the record's callback runs.
    void turnRound();
    virtual void close() { removePopUp(); }

    Ref<Node> ui_wheel;
    Ref<Picture> img_profile;
    Ref<ComposeData> composeData;

private:
    void onStopped();
};

} // namespace vaq
