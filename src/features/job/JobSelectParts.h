// The parts of the hero picker: the tabs of job and duration, a hero cell, and the preview of the pay.
#pragma once

#include "data/Income.h"
#include "features/job/HeroJobModel.h"
#include "ui/cells/CellArt.h"
#include "ui/cells/HeroItem.h"
#include "ui/layout/UI.h"

namespace vaq {

/// Three job tabs "n_3_0".."n_3_2" and five duration tabs "n_5_0".."n_5_4", each row with its mark.
class JobSelectTop : public Object {
public:
    explicit JobSelectTop(Ref<UI> view);

    /// Gets the name of the tab tapped.
    void setCallFun(std::function<void(const std::string&)> callback) { callback_ = std::move(callback); }
    void show(int jobType, int timeType);
    Ref<Node> getGuidePatch() const { return view_->child("n_5_2"); }

private:
    void mark(const std::string& name);

    Ref<UI> view_;
    std::function<void(const std::string&)> callback_;
};

class JobSetlectItem : public HeroItem {
public:
    JobSetlectItem()
        : fightMark_(add<Image>(libraryTexture("i-12")))
    {
    }

    void showData(const Ref<HeroData>& heroData) override
    {
        HeroItem::showData(heroData);
        showName();
        fightMark_->setVisible(
            heroData && heroData->state >= Const::STATE_POS1 && heroData->state <= Const::STATE_POS4);
    }

    Ref<HeroJobModel> model;

private:
    Ref<Image> fightMark_;
};

/// At most one of: the coins, the text of the herb job, the hero experience.
class ShowJobIncome : public Object {
public:
    explicit ShowJobIncome(Ref<UI> view);

    void clear();
    void showIncome(const Income& reward, int typeIndex, const HeroJobModel& model, int duration);

private:
    Ref<UI> view_;
};

} // namespace vaq
