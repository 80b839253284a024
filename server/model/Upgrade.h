// What raising a skill, a ki or a piece of equipment have in common: the materials named, and the attempt.
#pragma once

#include "server/Call.h"

namespace vaq::server {

/// The ids of a list such as "101,104". Refuses an empty list, a repeated id and the item that is being fed.
std::vector<int64_t> materialIds(const std::string& list, int64_t fedId, int refusal);

struct Odds {
    double rate = 0; ///< 1 is certain
    double paidBonus = 0;
    int paidPrice = 0; ///< in gold
};

/// Answers whether it succeeded. The request's `isCost` chooses the paid attempt, whose gold is taken either way.
bool attempt(Call& call, const Odds& odds, int noGoldRefusal);

} // namespace vaq::server
