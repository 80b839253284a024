// The index of the zones' account and role names. A name is one account or role with every spelling that is drawn the
// same; a new name that merely looks like a taken one is refused, and never logs in to that account. Names are stored
// as they came; only the index holds their forms. Two stored names that were made before the index and are drawn
// alike both stay, each with its player.
#pragma once

#include "base/Value.h"

#include <cstdint>
#include <string>

namespace vaq::server {

class Database;

/// The form that tells whether two names are one: the NFKC form with spaces as drawn, the marks that Thai stacks on a
/// letter in one order and no mark twice on one letter, and SARA E twice as SARA AE.
std::string nameKey(const std::string& name);
/// The form that names which look alike share: the confusable skeleton of `nameKey`, which joins letters across
/// scripts and within Latin ("rn" and "m"), but within Thai only the obsolete letters with those they are drawn as.
std::string lookKey(const std::string& name);

/// What keeps a new name from being given; names stored before are not held to it.
enum class NameFault { None, Undrawn, MarkTwice, MixedScripts, Taken, LooksTaken };
/// A mark twice on one letter, a character not drawn, or letters of scripts that do not mix: Thai, the ideographs
/// of the client's naming box, Latin letters and digits mix freely, Latin with another script but Cyrillic or Greek,
/// and any one script alone.
NameFault nameFault(const std::string& name);
/// The reply that refuses a new name with `code`, with a record that tells the player in Thai what is wrong.
Value nameRefusal(int code, NameFault fault);
/// What the index was built on: another basis builds it again.
std::string nameBasis();

/// Makes the index in a file without it, and builds it anew from every stored account and role when it was built on
/// another basis. A role that cannot be read is left out and logged, and the index is built again at the next start.
/// Runs in the caller's transaction.
void keepNameIndex(Database& database);

/// The stored name of the account that a login's name means: the account of that very name, else the one account
/// whose name is drawn the same. Empty when there is none; `isUnclear` when several are and none is it.
struct AccountName {
    std::string stored;
    bool isUnclear = false;
};
AccountName findAccount(Database& database, int zone, const std::string& name);
/// Whether an account of the zone has a name that looks like this one.
bool looksLikeAccount(Database& database, int zone, const std::string& name);
/// After the account was made.
void indexAccount(Database& database, int zone, int64_t id, const std::string& name);

/// Whether a role of the zone other than `besides` goes by that name (`Taken`) or one that looks like it.
NameFault roleNameClash(Database& database, int zone, const std::string& name, int64_t besides);
/// After a role was written with this name; an empty name takes the role out of the index.
void indexRole(Database& database, int zone, int64_t owner, const std::string& name);

} // namespace vaq::server
