// Covers the battlefield while its pictures load: a progress bar, and a card for each slot.
#pragma once

#include "features/war/field/HeroIcon.h"

namespace vaq {

class Tween;
class VProgress;

class LoaderBarWar : public Sprite {
public:
    LoaderBarWar();
    static Ref<LoaderBarWar> Instance();
    /// The next use makes a new one.
    static void Dispose();

    /// Add it to the scene first. `callback` runs when it leaves.
    void playHero(const RecordTable<HeroModel>& units, Callback callback = {});
    /// One file is done.
    static void playLoaderSchedule();
    /// All are: the cards slide out, and half a second later it leaves.
    static void playLoaderOK();
    /// Leaves at once, without calling back.
    void cancel();
    /// Over the whole screen, once its page is in.
    const Ref<Texture>& cover() const { return backdrop_->texture(); }
    /// Puts the page of its cover on its way before those of the fight.
    void prepareCover() const;

private:
    void placeTitle();
    void leave();

    static inline Ref<LoaderBarWar> instance_;
    Ref<Image> backdrop_;
    Ref<Node> title_;
    Ref<VProgress> bar_;
    std::vector<Ref<HeroIcon>> cards_;
    Callback callback_;
    Ref<Tween> leaving_;
};

} // namespace vaq
