// The arena's ladder of a zone, kept one row a place with the places of each fighter indexed: a rank, the fighter at
// a rank and a swap each take a lookup or two however many have entered. It is changed in the request's transaction.
#pragma once

#include "server/Call.h"

namespace vaq::server {

class Ladder {
public:
    explicit Ladder(Call& call);

    /// 1 is first; 0 for one who has not entered.
    int rankOf(int64_t id);
    /// 0 for a rank beyond the ladder.
    int64_t idAt(int rank);
    int size();
    /// Puts the fighter at the foot and answers the rank there.
    int append(int64_t id);
    void swap(int rank, int otherRank);

    // For the frame.
    /// Makes the table in a file without it, and moves into it each zone's ladder that the build before kept as one
    /// stored part, each fighter once and without the ids that are no fighter of the zone. A part that cannot be read
    /// is kept as it is, and said so in the log. Runs in the caller's transaction.
    static void keepAll(Database& database, const Tables& tables);

private:
    /// The zone's ladder, first made of the fixed cast in their order; throws while the part of the build before
    /// cannot be read.
    void open();

    Call& call_;
    Database& database_;
    bool isOpen_ = false;
};

} // namespace vaq::server
