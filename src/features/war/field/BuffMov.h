// The layer of the buff icons above each slot.
#pragma once

#include "base/Value.h"
#include "display/Sprite.h"

namespace vaq {

class BuffMov : public Sprite {
public:
    BuffMov();

    /// Adds the icon, with its rising caption. An unknown buff, or one that the slot shows already, changes nothing.
    void playBuff(int buffId, int slot);
    /// Rebuilds the slot's icons from a buff map: those with two turns or more left. Null changes nothing.
    void ShowSelf(const Value& buffs, int slot);
    void clearItem(int slot) { slots_.at(slot)->removeChildren(); }
    void clear();

private:
    /// Null when nothing is added.
    Ref<Node> addIcon(int buffId, int slot);

    std::vector<Ref<Sprite>> slots_; // icons are named by their buff's id
};

} // namespace vaq
