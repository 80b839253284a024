// Two screens that make an unidentified ki out of others. Each is shown with the PropData of a held ki.
// No other screen opens them.
#pragma once

#include "features/ki/KiItem.h"
#include "ui/SkinView.h"
#include "ui/widgets/ToggleTextButton.h"

namespace vaq {

/// What they share: cells in a middle group, and a result text and two buttons in a bottom group.
class KiWorkshop : public SkinView {
public:
    void onResize(double width, double height) override;

protected:
    void takeGroups(const char* middle, const char* bottom, const char* backButton);
    /// A cell at that mark of the middle group.
    Ref<KiItem> addCell(const char* mark);

    Ref<UI> middle_;
    Ref<UI> bottom_;
    Ref<PropData> held_;
};

/// Turns a hundred of the held ki into one.
class KiCondense : public KiWorkshop {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    void onReply(const std::string& text);

    Ref<KiItem> heldCell_;
    Ref<KiItem> resultCell_;
};

/// Previews what the held ki and a second one would give. Its compose button sends nothing.
class KiCompose : public KiWorkshop {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

    void selectKiHandler(const Ref<KiData>& ki);

private:
    void openPicker();

    Ref<KiItem> leftCell_;
    Ref<KiItem> rightCell_;
    Ref<KiItem> resultCell_;
    Ref<ToggleTextButton> composeButton_;
};

} // namespace vaq
