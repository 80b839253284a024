// The battlefield's eight screen slots: 0 to 3 down the left column, 4 to 7 down the right.
#pragma once

#include "display/Geometry.h"

#include <optional>

namespace vaq {

struct WarModel {
    static constexpr int kRowCount = 4;
    static constexpr int kSlotCount = 8;
    static constexpr double kRowPitch = 190;

    /// A slot's points: where its unit stands, where an attacker lands (near, far), and the centre of the field.
    enum PointKind { zw, bgj, bgj_2, qg };

    static constexpr bool isLeft(int slot) { return slot < kRowCount; }
    static constexpr bool isEnemy(int slotA, int slotB) { return isLeft(slotA) != isLeft(slotB); }
    /// The direction of x in which the slot's unit faces: 1 or -1.
    static constexpr double facing(int slot) { return isLeft(slot) ? 1 : -1; }

    /// Nothing for a kind that is none of the four.
    static constexpr std::optional<Point> GetPositionPoint(int slot, int kind)
    {
        constexpr double kColumns[][2] = {{100, 655}, {240, 510}, {310, 440}};
        if (kind < zw || kind > qg)
            return {};
        if (kind == qg)
            return Point{384, 600};
        return Point{kColumns[kind][isLeft(slot) ? 0 : 1], 310 + kRowPitch * (slot % kRowCount)};
    }
    static constexpr Point point(int slot, PointKind kind) { return *GetPositionPoint(slot, kind); }
    static constexpr Point home(int slot) { return point(slot, zw); }
};

} // namespace vaq
