#pragma once
#include <string>

namespace kite {

// Replaces the file at `path` with `text` atomically: a temporary file beside
// it, flushed and synced, then renamed over the old one, so a crash leaves
// either the old or the new file, never half of one. The folder is made when
// missing. Every write uses a temporary file of its own, so writers in other
// threads or processes may write the same path at once: a reader sees one
// whole text or another, and the last rename wins.
//
// Only a regular file (or a link to one, which is written through) or a path
// that does not exist yet is written; a device, a folder or a link to either
// is never replaced. False, with `why` saying what failed, when nothing was
// replaced.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& why);

}  // namespace kite
