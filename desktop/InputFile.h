#pragma once
#include <cstddef>
#include <string>

// Reads a file the command line names whole into `text`: only a regular file
// (a link to one is followed) and only when it holds at most `limit` bytes,
// so that a folder, a device such as /dev/zero or a huge file is refused
// before anything is kept. False with `why` saying what the path is or what
// failed.
bool readInputFile(const std::string& path, std::size_t limit, std::string& text, std::string& why);
