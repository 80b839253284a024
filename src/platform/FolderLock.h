// One client for one data folder: two would each write the whole store over the other's changes. The lock is the
// kernel's, on a file in the folder, so that it ends with its process however that ends.
#pragma once

#include <string>
#include <sys/types.h>

namespace vaq {

class FolderLock {
public:
    static constexpr const char* kFileName = "client.lock";

    enum class Outcome {
        Held, ///< by this process, until it ends
        HeldByAnother,
        Unlockable, ///< the folder's file system cannot lock, or the file cannot be opened
    };

    struct Result {
        Outcome outcome = Outcome::Held;
        pid_t holder = 0; ///< the process that holds it instead, where known
        std::string reason; ///< why it is unlockable
    };

    /// Never let go before the process ends: a later run may start only once this one's last writes are in.
    static Result holdForLife(const std::string& folder);
};

} // namespace vaq
