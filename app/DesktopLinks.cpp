/*
 * Opens an address by running the desktop's opener as a separate process. The opener is searched
 * for on PATH at each call, spawned with its output discarded, and waited for on a detached
 * thread. Without an opener, or when spawning fails, the address is still printed on stderr for
 * the reader to use.
 */
#include "app/DesktopLinks.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace desktop_links {

const char* const kRatePage = "https://example.org/picturebook/review";
const char* const kMorePage = "https://example.org/picturebook/more-books";
const char* const kMail = "mailto:picturebook@example.org?subject=The%20Legend%20of%20Lake%20Paruk";

namespace {

// The opener on PATH, or "" when there is none.
std::string findOpener() {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty PATH entry would mean the current directory, which is not searched.
        if (dir.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(dir) / "xdg-open";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

}  // namespace

void open(const std::string& address) {
    const std::string opener = findOpener();
    if (opener.empty()) {
        std::fprintf(stderr, "picturebook: would open %s (no xdg-open here)\n", address.c_str());
        return;
    }
    std::fprintf(stderr, "picturebook: opening %s\n", address.c_str());
    // The opener's own chatter stays out of the player's output.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The address is one argument and no shell is involved, so characters such as & or ? need no
    // quoting. The casts only fit the C signature; both strings outlive the call.
    char* argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    // The result is an error number, not -1 with errno; when it is nonzero there is no child to
    // wait for.
    const int failed = posix_spawn(&pid, opener.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) {
        std::fprintf(stderr, "picturebook: cannot run %s; the address was %s\n", opener.c_str(), address.c_str());
        return;
    }
    // Reaped on the side: the book does not wait for a browser.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace desktop_links
