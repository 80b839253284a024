// Between two waves: choose, and if need be buy, an item that heals or revives. It is shown with a SupplyRequest.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class GridStuff;

struct SupplyRequest {
    static constexpr int kHeal = 1;
    static constexpr int kRevive = 2;

    std::string state; ///< the kind, "_" and the unit's slot
    /// Receives the item to use; not called on cancel.
    std::function<void(int propId)> backCall;
};

class WarItemUse : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

private:
    struct Item {
        Ref<GridStuff> cell;
        int count = 0;
        int price = 0; // in gold
    };

    Ref<Sprite> buildRow(std::initializer_list<int> itemIds);
    void showCount(int itemId, int count);
    void onSupplies(const std::string& reply);
    void choose(int itemId);
    void updateUseButton();
    void buy();
    void use();

    std::map<int, Item> itemList_;
    Ref<Sprite> healRow_;
    Ref<Sprite> reviveRow_;
    Ref<Node> useButton_;
    int currType_ = 0;
    int currItemId_ = 0;
    std::function<void(int)> backCall_;
};

} // namespace vaq
