// A player's heroes, one of each form chain, and the line-up. Heroes are handed out as copies: change one, then `save`
// it.
#pragma once

#include "server/Call.h"
#include "server/model/Hero.h"

#include <optional>

namespace vaq::server {

class Heroes {
public:
    static constexpr int kSlotCount = 4;
    /// What a slot may hold besides a form chain's id.
    static constexpr int kNobody = 0;
    static constexpr int kPlayer = -1;

    using LineUp = std::array<int, kSlotCount>;

    /// Also ends every practice whose time is up: no request reports that.
    explicit Heroes(Call& call);

    /// In the order in which they joined.
    std::vector<Hero> all() const;
    /// By the id of any form of its chain.
    std::optional<Hero> find(int id) const;
    /// As find, but refuses the request.
    Hero get(int id, int refusal = kBadRequest) const;
    /// A new hero of level 1. Answers false, and does nothing, when one of that chain is owned.
    bool add(int id);
    /// Reports the levels and stairs gained as deeds.
    void save(const Hero& hero);
    /// Ends its practice now: the next level, with no experience. Saves it.
    void finishPractice(Hero& hero);
    /// The ids of the heroes whose practice has ended, by the clock or sped up, since the last time this was asked.
    Value takeLevelUps();

    /// The slots as they stand; that of a busy hero is empty until it is free again.
    LineUp lineUp() const;
    /// The heroes in it, in slot order.
    std::vector<Hero> fighters() const;
    /// 1 to 4; 0 outside the line-up. `unit` is kPlayer or a form chain.
    int slotOf(int unit) const;
    /// Puts a unit into slot 1 to 4. A member changes places with whoever is there; anyone else replaces them.
    /// Answers false, and does nothing, for a busy hero or when the player would be pushed out.
    bool place(int unit, int slot);
    /// Fills the empty slots with the strongest free heroes.
    void fillLineUp();

    // As the client reads them.
    Value row(const Hero& hero) const;
    /// One row for each member, the player's among them.
    Value lineUpRows() const;
    /// For each slot a hero's id, "player" or "0".
    Value lineUpIds() const;

private:
    Hero read(const Value& stored) const;
    LineUp storedLineUp() const;

    Call& call_;
    Value& heroes_;
};

} // namespace vaq::server
