// The pop-up in which the player picks one spare ki. Shown with a KiSelectData.
#pragma once

#include "features/ki/KiItem.h"
#include "ui/SkinView.h"

namespace vaq {

struct KiSelectData {
    int type = 0; ///< a KiType
    std::function<void(const Ref<KiData>&)> callBack;
    Callback cancelCallback;
    bool isFilterColor = false;
    std::vector<int> color; ///< those offered when filtering
    int filterId = 0; ///< a row that is never offered

    bool offers(const KiData& ki) const;
};

class KiSelectView : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

    void reset() { choose(nullptr); }
    void close() { removePopUp(); }

private:
    void fill();
    void choose(const Ref<KiData>& ki);
    void confirm();

    Ref<KiList> list_;
    KiSelectData request_;
    Ref<KiData> chosen_;
};

} // namespace vaq
