// The frame of the round scene: title, stamina, the map's picture, and the back and reset buttons.
#pragma once

#include "data/reply/AdventureData.h"
#include "ui/layout/UI.h"

namespace vaq {

class ClipRect;
class Picture;
class Progress;

class AdvSceneBG : public Sprite {
public:
    static constexpr Point kMapSize{580, 640};

    explicit AdvSceneBG(const Ref<UI>& view);

    /// The round has been given up and started anew.
    Signal<> restarted;

    void setProgressData(const AdvProgressData& run);
    void addHeight(double extra);
    void releaseMap();
    void startSceneCallBack(const std::string& text);

private:
    void restart();

    Ref<UI> view_;
    Ref<ClipRect> mapWindow_;
    Ref<Picture> map_;
    Ref<Progress> stamina_;
    Ref<Node> backButton_;
};

} // namespace vaq
