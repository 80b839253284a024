// The hero-pair pages, twins on their methods and codes: the pairs of the pair table under their group titles, lit
// while the player holds both heroes, and a bar of points towards the next prize, which the claim button takes.
#pragma once

#include "base/Value.h"
#include "core/Service.h"
#include "features/activity/ActivityBody.h"
#include "ui/widgets/CountDown.h"

namespace vaq {

class GridStuffQualityWithObj;
class Progress;
class Scroller;
class ToggleTextButton;
struct SingleTempalate;

/// One pair's row; the row's view is shown by the page.
class CoupleControl : public Object {
public:
    static constexpr uint32_t kHeld = 0x78FF8C;
    static constexpr uint32_t kMissing = 0xAAAAAA;

    CoupleControl(const Ref<UI>& view, const SingleTempalate& pair);

    /// [left held, right held, lit], each a number.
    void show(const Value& flags);
    void showLine(bool visible);
    const Ref<UI>& view() const { return view_; }

private:
    Ref<UI> view_;
};

struct PairPageKind {
    void (Service::*askInfo)(const Reply&);
    void (Service::*claim)(const Reply&);
    int info;
    int taken;
    std::array<int, 3> refusals; ///< the codes of the texts "SingleView_4", "_3" and "_2"
};

class SingleView : public ActivityBody {
public:
    SingleView(const Ref<UI>& view, const std::string& page, const PairPageKind& kind = kindOfSingle());
    static const PairPageKind& kindOfSingle();

    void show() override;
    void onResize(double width, double height) override;

    const std::vector<Ref<CoupleControl>>& rows() const { return rows_; }

private:
    void buildList();
    void claim();
    void onInfo(const std::string& reply);
    void onClaimed(const std::string& reply);
    void showState(const Value& record);

    const PairPageKind& kind_;
    Ref<UI> rowPattern_;
    std::array<Ref<UI>, 3> titles_;
    Ref<Scroller> list_;
    std::vector<Ref<CoupleControl>> rows_;
    bool isListBuilt_ = false;
    Ref<Progress> bar_;
    Ref<TextField> pointsText_;
    Ref<ToggleTextButton> claimButton_;
    Ref<GridStuffQualityWithObj> prizeCell_;
    CountDown countDown_;
};

/// The seasonal twin, page "18".
class ChristmasView : public SingleView {
public:
    ChristmasView(const Ref<UI>& view, const std::string& page);
};

} // namespace vaq
