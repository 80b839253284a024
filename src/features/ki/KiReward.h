// The pop-up that presents one ki won. Shown with a KiRewardData.
#pragma once

#include "features/ki/KiItem.h"
#include "ui/SkinView.h"

namespace vaq {

struct KiRewardData {
    std::string title;
    std::string reward; ///< a ki row's id
};

class kiRewardItem : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    /// Takes a KiTemplate; anything else empties the row.
    void show(const ViewData& data) override;

private:
    Ref<KiItem> cell_;
};

class KiReward : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    Ref<kiRewardItem> row_;
};

} // namespace vaq
