/*
 * Sorts a stat result by its mode bits alone; pipes and sockets fall through to the general last
 * answer.
 */
#include "engine/io/FileKind.h"

namespace kite {

const char* notRegularFile(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return nullptr;
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device";
    return "it is not a regular file";
}

}  // namespace kite
