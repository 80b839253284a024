// What a player owns besides heroes: stacks of props, ki, and equipment.
// Ki and equipment are handed out as copies: change one, then `save` it.
#pragma once

#include "server/Call.h"

#include <optional>

namespace vaq::server {

/// The pairs of a table cell such as "200101,2;200113,1".
std::vector<std::pair<int, int>> pairsOf(const std::string& cell);

class Bag {
public:
    /// The `type` of a rare book's row.
    static constexpr int kRareBook = 1;

    explicit Bag(Call& call);

    int count(int propId) const;
    /// In the order of the table.
    std::vector<int> propIds() const;
    bool isBook(int propId) const;
    void add(int propId, int num);
    void take(int propId, int num, int refusal);
    /// For a requirement: pairs of prop id and number.
    bool hasAll(const std::string& requirement) const;
    void takeAll(const std::string& requirement, int refusal);

    /// A book's protection from robbing ends with its last copy.
    bool isProtected(int propId) const;
    /// Answers false, and does nothing, for what is no owned book or when no protection is free.
    bool setProtected(int propId, bool isOn);
    int maxProtections() const;
    int freeProtections() const;

    /// The stack as the client reads it.
    Value row(int propId) const;

private:
    Call& call_;
    Value& stacks_;
};

struct Ki {
    int64_t tid = 0;
    int kiId = 0;
    int exp = 0;
    int wearer = 0; ///< the form chain of the hero who has it in a hole; 0 in the bag
    int hole = 0;

    Value row(int64_t playerId) const;
};

class KiBag {
public:
    explicit KiBag(Call& call);

    /// Worn or not.
    std::vector<Ki> all() const;
    std::optional<Ki> find(int64_t tid) const;
    Ki add(int kiId);
    void save(const Ki& ki);
    void remove(int64_t tid);
    /// Whatever was in that hole goes back to the bag. The caller checks colour and level.
    void wear(Ki ki, int skinId, int hole);

private:
    Call& call_;
    Value& items_;
};

struct Equip {
    static constexpr int kInBag = -1;
    /// The `equipId` of a slot's placeholder.
    static constexpr int kEmpty = 0;
    static constexpr int kLocked = -1;

    int64_t tid = 0;
    int equipId = 0;
    int type = 0;
    int exp = 0;
    int slot = kInBag;

    Value row(int64_t playerId) const;
};

class Equipment {
public:
    static constexpr int kSlotCount = 8;
    /// The slot whose item gives the role its element and quality.
    static constexpr int kInternalSlot = 5;

    /// The type of item that a slot takes; 0 for what is no slot.
    static int typeOfSlot(int slot);

    /// The eight placeholders of a role of that level: empty where the slot is open, else locked.
    static std::vector<Equip> placeholders(const Tables& tables, int level);

    explicit Equipment(Call& call);

    /// Worn or not; without placeholders.
    std::vector<Equip> all() const;
    std::optional<Equip> find(int64_t tid) const;
    /// All eight in order: the worn item, or the placeholder of an empty or locked slot.
    std::vector<Equip> slots() const;
    /// The table ids of the worn items.
    std::vector<int> wornIds() const;
    bool isOpen(int slot) const;
    Equip add(int equipId);
    void save(const Equip& item);
    void remove(int64_t tid);
    /// Whatever was in the slot goes back to the bag. Answers false, and does nothing, when the slot is locked or
    /// takes another type.
    bool wear(Equip item, int slot);

private:
    Call& call_;
    Value& items_;
};

} // namespace vaq::server
