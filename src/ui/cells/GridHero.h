// The hero cell, with a quality frame and marks for working and practising, and its three small variants.
#pragma once

#include "ui/cells/GridLife.h"

namespace vaq {

struct ChampionTemplate;
struct HeroData;

class GridHero : public GridLife {
public:
    GridHero();

    void showHero(const std::string& url, const std::string& name, int level, int fiveElem, bool isWork = false,
        bool isPractice = false);
    /// A hero without a row leaves the look as it was.
    virtual void showHeroData(const Ref<HeroData>& heroData);
    virtual void showTemplate(const Ref<ChampionTemplate>& heroTemplate);
    void showQuality(int quality);
    void clear() override;
    /// Forgets the record and the template; the picture stays.
    void clearData();

    /// Whichever of the two was shown last; the other is null.
    const Ref<HeroData>& heroData() const { return heroData_; }
    const Ref<ChampionTemplate>& heroTemplate() const { return template_; }

    Ref<Node> getGuidePatch() const { return selectMark_; }

private:
    void showRow(const ChampionTemplate& row, bool isWork, bool isPractice);

    Ref<Image> practiceMark_;
    Ref<Image> workMark_;
    Ref<HeroData> heroData_;
    Ref<ChampionTemplate> template_;
};

/// For a hero that the player lacks, with a badge for how to get it.
class GridHeroCondition : public GridHero {
public:
    GridHeroCondition();

    void showTemplate(const Ref<ChampionTemplate>& heroTemplate) override;
    void clear() override;
    void makeGrey() { setAlpha(0.6); }
    void makeNormal() { setAlpha(1); }

private:
    Ref<Image> badge_;
};

/// The home screen's picture of the main character; its frame is hidden at first.
class HomeViewGridHero : public GridHero {
public:
    HomeViewGridHero();

    bool isBgShow() const { return frame_->visible(); }
    void setBgShow(bool isBgShow) { frame_->setVisible(isBgShow); }
};

/// A slot that shows a plus while it is empty.
class GridHeroProfile : public GridHero {
public:
    GridHeroProfile();

    void setEmpty(bool isEmpty) { plusMark_->setVisible(isEmpty); }
    void showHeroData(const Ref<HeroData>& heroData) override;
    void clear() override;

private:
    Ref<Image> plusMark_;
};

} // namespace vaq
