// The second half of a hero reveal, shown with a RevealedHero: HeroPanel names a new hero, HeroCardPanel tells the
// cards given for one already owned.
#pragma once

#include "ui/SkinView.h"

namespace vaq {

class GridHero;
class ToggleTextButton;
struct ChampionTemplate;

class RevealPanel : public SkinView {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;

protected:
    void showHero(const Ref<ChampionTemplate>& hero);
    /// Between the closing and the caller's function.
    virtual void onConfirmed() {}

    Ref<ToggleTextButton> btnOk_;

private:
    void confirm();

    Ref<GridHero> cell_;
    Callback onClosed_;
};

class HeroPanel : public RevealPanel {
public:
    void showUI(const Ref<UI>& group) override;
    /// Also takes a bare ChampionTemplate.
    void show(const ViewData& data) override;

private:
    void onConfirmed() override;
};

class HeroCardPanel : public RevealPanel {
public:
    void showUI(const Ref<UI>& group) override;
    void show(const ViewData& data) override;
};

} // namespace vaq
