// The game server without its HTTP: checks a request, runs its method in one transaction and gives the reply.
#pragma once

#include "server/Call.h"
#include "server/Options.h"

#include <map>
#include <memory>
#include <optional>

namespace vaq::server {

class DamageNotes;
class DatabaseHold;
class PasswordTries;
class Turns;

class World {
public:
    static constexpr int kZoneCount = 2;

    explicit World(Options options);
    ~World();

    /// `query` is "method=name~argument~...&flag=1", still percent-encoded.
    std::string answer(std::string_view query, int zone = 1);

    /// Runs `work` as a request of that account, without a session: for preparing and inspecting players in tests.
    /// Throws when the account does not exist.
    void edit(const std::string& account, const std::function<void(Call&)>& work, int zone = 1);

    /// That player's part as it is stored, or null: for watching a player in tests. It is no request, so it leaves
    /// the server's dice as they were.
    Value stored(int64_t playerId, const std::string& part);

    const Tables& tables() const { return tables_; }

private:
    struct Request;
    struct Caller;

    std::string run(const Request& request, int zone, const PasswordCheck* password);
    std::optional<PasswordCheck> checkPassword(const Request& request, int zone);
    Value invoke(const Request& request, int zone, const PasswordCheck* password, const Caller* caller);
    void write(const std::function<void()>& work);
    void keepFailure(int64_t playerId, const std::string& requestHash);
    void storeFailures();

    Options options_;
    Tables tables_;
    std::unique_ptr<DatabaseHold> hold_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<PasswordTries> tries_;
    std::unique_ptr<Turns> turns_;
    std::unique_ptr<DamageNotes> damageNotes_;
    /// Under the lock: players whose last request failed, by the hash of that request, until a transaction has
    /// stored it as their last one.
    std::map<int64_t, std::string> failures_;
};

} // namespace vaq::server
