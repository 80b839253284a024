/*
 * Turns the non-zero amounts of an Income into lines of text and fills the layout's line groups
 * from the top. Groups left over are hidden, and without an Income that is all of them.
 */
#include "features/vip/VipPrize.h"

#include "core/Lang.h"
#include "data/Income.h"
#include "ui/widgets/Buttons.h"

namespace vaq {
namespace {
constexpr size_t kLineCount = 4;
constexpr std::pair<int Income::*, const char*> kKinds[] = {
    {&Income::coin, "functions.vip.VipPrize_4"},
    {&Income::sp, "functions.vip.VipPrize_3"},
    {&Income::horn, "functions.vip.VipPrize_2"},
    {&Income::reddice, "functions.vip.VipPrize_1"},
    {&Income::dice, "functions.vip.VipPrize_0"},
};
} // namespace

void VipPrize::showUI(const Ref<UI>& group)
{
    SkinView::showUI(group);
    centerOverDimmer();
    makeTextButton(skin, "btn_txt", "btn_img")->released.connect(this, &VipPrize::removePopUp);
}

void VipPrize::show(const ViewData& data)
{
    std::vector<std::string> texts;
    if (const auto income = data.record<Income>()) {
        // The table's order is the order of the lines, and zero amounts leave no gap: with 50 sp
        // and 3 dice alone, sp takes item1 and dice item2.
        for (const auto& [amount, key] : kKinds) {
            if (*income.*amount != 0)
                texts.push_back(getLang(key) + std::to_string(*income.*amount));
        }
    }
    for (size_t i = 0; i < kLineCount; ++i) {
        const auto line = skin->group("item" + std::to_string(i + 1));
        line->setVisible(i < texts.size());
        if (i < texts.size())
            line->text("txt")->setText(texts[i]);
    }
}

} // namespace vaq
