// The index of the zones' account and role names, each kept in one form, so that names that look alike are one
// name: a new name that looks like a taken one is taken, and a login finds an account by any spelling that looks like
// its own. Names are stored as they came; only the index holds the normal form. Two stored names that were made before
// the index and look alike both stay, each with its player.
#pragma once

#include <cstdint>
#include <string>

namespace vaq::server {

class Database;

/// The form that names are compared in: the confusable skeleton of the NFKC form, with the marks that Thai stacks on a
/// letter in one order and no mark twice on one letter.
std::string nameKey(const std::string& name);

/// Whether a new name shows plainly what it is: no letters of Cyrillic or Greek among Latin ones, nor of more scripts
/// than Latin with one other, and no letter with the same mark twice. Names stored before are not held to it.
bool isClearName(const std::string& name);

/// Makes the index in a file without it, and builds it anew from every stored account and role when it was built on
/// another normal form. A role that cannot be read is left out and logged, and the index is built again at the next
/// start. Runs in the caller's transaction.
void keepNameIndex(Database& database);

/// The stored name of the account that a login's name means: the account of that very name, else the one account
/// whose name looks like it. Empty when there is none; `isUnclear` when several look like it and none is it.
struct AccountName {
    std::string stored;
    bool isUnclear = false;
};
AccountName findAccount(Database& database, int zone, const std::string& name);
/// After the account was made.
void indexAccount(Database& database, int zone, int64_t id, const std::string& name);

/// Whether a role of the zone other than `besides` goes by that name or one that looks like it.
bool isRoleNameIndexed(Database& database, int zone, const std::string& name, int64_t besides);
/// After a role was written with this name; an empty name takes the role out of the index.
void indexRole(Database& database, int zone, int64_t owner, const std::string& name);

} // namespace vaq::server
