// The game server without its HTTP: checks a request, runs its method in one transaction and gives the reply.
#pragma once

#include "server/Call.h"
#include "server/Options.h"

#include <memory>
#include <mutex>
#include <optional>

namespace vaq::server {

class PasswordTries;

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

    const Tables& tables() const { return tables_; }

private:
    struct Request;

    std::string run(const Request& request, int zone, const PasswordCheck* password);
    std::optional<PasswordCheck> checkPassword(const Request& request, int zone);
    static Value invoke(const Method& method, Call& call);

    Options options_;
    Tables tables_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<PasswordTries> tries_;
    std::mutex mutex_;
};

} // namespace vaq::server
