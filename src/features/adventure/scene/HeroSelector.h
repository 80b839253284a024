// Offers three fixed heroes, one of whom joins. It is no registered screen: its owner puts it on a layer.
#pragma once

#include "data/template/ChampionTemplate.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/UI.h"

namespace vaq {

class Picture;

/// Shows the mark of one element, or none.
class FiveElemGroup : public Sprite {
public:
    FiveElemGroup() { showFive(1); }
    void showFive(int element);
};

/// One hero's card.
class NewHeroGrid : public Object {
public:
    explicit NewHeroGrid(const Ref<UI>& part);

    const Ref<ChampionTemplate>& heroTemplate() const { return template_; }
    /// Null changes nothing on show.
    void setTemplate(const Ref<ChampionTemplate>& hero);
    void setSelected(bool selected) { part_->child("img_select")->setVisible(selected); }

private:
    Ref<UI> part_;
    Ref<Picture> picture_;
    Ref<FiveElemGroup> element_;
    Ref<ChampionTemplate> template_;
};

class HeroSelector : public Sprite, public Fitted {
public:
    explicit HeroSelector(const Ref<UI>& view);

    /// The continuation runs after the choice, whatever the server says to it.
    void show(const Ref<Sprite>& container, Callback continuation = {});
    /// Centred in the view.
    void onResize(double, double height) override;
    void setEnterHandler(Callback continuation) { continuation_ = std::move(continuation); }

private:
    void select(size_t index);
    void choose();
    void onChosen(const std::string& text);

    Ref<UI> view_;
    Point size_; // as built, before the pictures of the cards arrive
    std::vector<Ref<NewHeroGrid>> cards_;
    size_t selected_ = 0;
    Callback continuation_;
};

} // namespace vaq
