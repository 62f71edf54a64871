#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kite {

// How far and how fast the other groups give way while the voice speaks.
struct Ducking {
    float depthDb = 10;           // how much lower the other groups sound
    float attackSeconds = 0.08f;  // from full level to the depth
    float releaseSeconds = 0.4f;  // from the depth back to full level
};

// The app's sorting of its sounds into named groups. Every sound of a group
// sounds at the same level; while any sound of the voice group plays, the
// other groups are lowered by the ducking. The engine knows nothing of what
// a group holds: the app names them and says which file is in which.
struct SoundGroups {
    std::vector<std::string> names{"all"};  // group n is names[n]
    int voice = -1;                         // the group that ducks the others; -1: none does
    Ducking ducking;
    // The group of a file as the app names it ("sfx/touch.mp3"); null or out
    // of range: group 0.
    std::function<int(const std::string& file)> groupOf;

    int count() const { return static_cast<int>(names.size()); }
    int of(const std::string& file) const {
        const int g = groupOf ? groupOf(file) : 0;
        return g >= 0 && g < count() ? g : 0;
    }
};

}  // namespace kite
