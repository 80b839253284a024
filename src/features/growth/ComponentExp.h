// A name, a level and an experience bar, over a layout group made with <growth.exp>.
#pragma once

#include "ui/layout/UI.h"
#include "ui/widgets/Progress.h"

namespace vaq {

class ComponentExp : public Object {
public:
    /// Values of `expNeed`: the text "max", and the group's own top-level label.
    static constexpr int kMax = -1;
    static constexpr int kTopLevel = -2;

    explicit ComponentExp(const Ref<UI>& group);

    const Ref<UI> view;

    bool visible() const { return view->visible(); }
    void setVisible(bool visible) { view->setVisible(visible); }

    void show(const std::string& name, int level, int expNow, int expNeed, int quality);
    void showFive(int five);
    Ref<TextField> getTextName() const { return view->text("txt_name"); }

private:
    Ref<Progress> bar_;
    Ref<Node> topLabel_; // optional
};

/// Fills a bar to `exp` of `need`; where nothing is needed it is full.
void showExpShare(Progress& bar, double exp, double need);

} // namespace vaq
