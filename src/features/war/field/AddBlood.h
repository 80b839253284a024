// The overlay between two waves of a campaign fight: heal and revive buttons, and the one that calls the next wave.
#pragma once

#include "features/war/play/HeroMov.h"

namespace vaq {

/// Bobs.
class ReliveBtn : public Sprite {
public:
    ReliveBtn();

private:
    void bob();

    int frame_ = 0;
};

class NextWarBtn : public Sprite {
public:
    NextWarBtn();
    /// Pulses for as long as it is shown.
    void Effect();
};

class AddBlood : public Sprite {
public:
    AddBlood();

    /// `actors` are by screen slot. `onNextWave` is called at most once.
    static void showAddBloodReliveBtn(const RecordTable<HeroMov>& actors, Sprite& parent, Callback onNextWave);
    /// Takes the overlay away without calling back.
    static void HiddenBtns();

private:
    void showButtonsOf(const HeroMov& actor);
    void chooseItem(int kind, int slot);
    void onSupplied(const std::string& reply);
    void callNextWave(TouchEvent& event);

    static inline Ref<AddBlood> instance_;
    std::vector<Ref<Node>> healButtons_;
    std::vector<Ref<Node>> reviveButtons_;
    Ref<NextWarBtn> nextButton_;
    RecordTable<HeroMov> actors_;
    Callback onNextWave_;
};

} // namespace vaq
