#pragma once
#include <sys/stat.h>

namespace kite {

// What a path that is not a regular file is, said as the end of a message
// ("it is a folder", "it is a device", "it is not a regular file"); null for a
// regular file.
const char* notRegularFile(const struct stat& st);

}  // namespace kite
