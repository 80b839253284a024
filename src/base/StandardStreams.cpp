#include "base/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vaq {

void openClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number, which is this one: those below it are open by now.
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened != stream && opened >= 0)
            ::close(opened);
    }
}

} // namespace vaq
