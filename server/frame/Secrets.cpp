#include "server/frame/Secrets.h"

#include "server/frame/Aside.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sodium.h>
#include <stdexcept>

namespace vaq::server {
namespace {
// A hash takes 64 MiB for about a tenth of a second. Hashed outside the world's lock, a crowd of logins would
// otherwise take that many times over, all at once.
constexpr uint64_t kMostHashesAtOnce = 4;
// Each login that waits for its turn holds a thread, aside of the workers; beyond these it is refused at once, so
// that a flood of logins can take neither the workers nor the threads.
constexpr uint64_t kMostWaitingToHash = 64;

// Turns are taken in the order asked, so that a crowd of guessers cannot keep another login waiting for long.
struct HashSlots {
    std::mutex mutex;
    std::condition_variable freed;
    uint64_t asked = 0; // turns given out
    uint64_t reached = kMostHashesAtOnce; // the turns below it may hash
};
HashSlots slots;

// A mutex and a condition variable rather than std::counting_semaphore, which this compiler's library can leave
// asleep when a slot is freed.
class HashSlot {
public:
    HashSlot()
    {
        std::unique_lock lock(slots.mutex);
        if (slots.asked >= slots.reached + kMostWaitingToHash)
            throw HashesBusy();
        if (slots.asked < slots.reached) {
            ++slots.asked;
            return;
        }
        const WaitingAside aside; // before the turn is taken, which nobody would give back if this threw
        const uint64_t turn = slots.asked++;
        slots.freed.wait(lock, [turn] { return turn < slots.reached; });
    }
    HashSlot(const HashSlot&) = delete;
    ~HashSlot()
    {
        {
            const std::lock_guard lock(slots.mutex);
            ++slots.reached;
        }
        slots.freed.notify_all();
    }
};

void startLibrary()
{
    if (sodium_init() < 0)
        throw std::runtime_error("no source of randomness");
}

template <size_t N>
std::string toHex(const unsigned char (&bytes)[N])
{
    char hex[2 * N + 1];
    return sodium_bin2hex(hex, sizeof hex, bytes, N);
}
} // namespace

HashesBusy::HashesBusy()
    : std::runtime_error("too many passwords wait to be hashed")
{
}

std::string hashPassword(const std::string& password, bool cheaply)
{
    startLibrary();
    char hash[crypto_pwhash_STRBYTES];
    const HashSlot slot;
    const auto passes = cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(hash, password.data(), password.size(), passes, memory) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password)
{
    startLibrary();
    const HashSlot slot;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string newSession()
{
    startLibrary();
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    return toHex(bytes);
}

std::string digest(std::string_view text)
{
    startLibrary();
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    return toHex(hash);
}

} // namespace vaq::server
