#pragma once
#include <string>

// What the desktop host's store and mail links open: the desktop's opener
// (xdg-open) where there is one, else only the address, printed.
namespace desktop_links {

// The pages and the address behind the rate, more and mail buttons.
extern const char* const kRatePage;
extern const char* const kMorePage;
extern const char* const kMail;

// Opens `address` without waiting for the opener; says on stderr what it
// opens, or what it would have opened.
void open(const std::string& address);

}  // namespace desktop_links
