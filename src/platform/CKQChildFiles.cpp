/*
 * Gathers the process's open descriptors from /proc/self/fd, then adds the close-on-exec flag to
 * those above 2.
 */
#include "platform/CKQChildFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <vector>

void KQCloseFilesOnExec()
{
    // The list is read first: marking while reading would touch the listing's own file.
    std::vector<int> fds;
    if (DIR* dir = opendir("/proc/self/fd")) {
        const int own = dirfd(dir);
        while (const dirent* e = readdir(dir)) {
            char* end = nullptr;
            const long fd = strtol(e->d_name, &end, 10);
            // The number must fill the whole name, which drops "." and ".."; the listing's own
            // descriptor is closed below anyway.
            if (end != e->d_name && *end == '\0' && fd > 2 && fd != own)
                fds.push_back(int(fd));
        }
        closedir(dir);
    }
    for (const int fd : fds) {
        const int flags = fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}
