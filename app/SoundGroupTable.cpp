#include "app/SoundGroupTable.h"

#include <string_view>

namespace {

struct GroupRow {
    const char* folder;  // a file in this folder of the assets
    const char* start;   // whose name starts with this ("" for any)
    SoundGroup group;
};

// First match wins; a file no row names is an effect. The narrator reads
// the pages (voice_id/), the book's and the games' titles, the words of the
// word game and the praise; the narrator character greets and says goodbye.
// Each page's ambience and the reading backdrop loop under the page (on the
// music channel, but they are the page's sound, not a song).
constexpr GroupRow kRows[] = {
    {"voice_id", "", SoundGroup::Voice},
    {"sfx", "title.mp3", SoundGroup::Voice},
    {"sfx", "title_bermain_", SoundGroup::Voice},
    {"sfx", "general_", SoundGroup::Voice},
    {"sfx", "benda_", SoundGroup::Voice},
    {"sfx", "true", SoundGroup::Voice},
    {"sfx", "result", SoundGroup::Voice},
    {"sfx", "splash_lulo.mp3", SoundGroup::Voice},
    {"sfx", "tamat_bye.mp3", SoundGroup::Voice},
    {"sfx", "bs", SoundGroup::Ambience},
    {"sfx", "BacksoundRead.mp3", SoundGroup::Ambience},
    {"sfx", "theme.mp3", SoundGroup::Music},
    {"sfx", "theme_play.mp3", SoundGroup::Music},
    {"sfx", "tamat.mp3", SoundGroup::Music},
};

bool inRow(std::string_view file, const GroupRow& row) {
    const std::string_view folder(row.folder);
    return file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/' &&
           file.substr(folder.size() + 1).starts_with(row.start);
}

}  // namespace

SoundGroup soundGroupOf(const std::string& file) {
    for (const GroupRow& row : kRows)
        if (inRow(file, row)) return row.group;
    return SoundGroup::Effects;
}

kite::SoundGroups bookSoundGroups() {
    kite::SoundGroups groups;
    groups.names = {"voice", "music", "ambience", "effects"};
    groups.voice = static_cast<int>(SoundGroup::Voice);
    groups.groupOf = [](const std::string& file) { return static_cast<int>(soundGroupOf(file)); };
    return groups;
}
