// The book's sorting of its sounds for the mix: every file the code can play
// that is on disk falls in one group, the narrator's lines (and only they)
// in the voice, and the names near one another land apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/SoundGroupTable.h"

namespace {

struct Case {
    const char* file;
    SoundGroup group;
};

}  // namespace

TEST(SoundGroupTable, NamesThatLookAlikeLandInTheirOwnGroups) {
    const Case cases[] = {
        {"voice_id/4_4add.mp3", SoundGroup::Voice},
        {"sfx/title.mp3", SoundGroup::Voice},
        {"sfx/title_bermain_puzzle.mp3", SoundGroup::Voice},
        {"sfx/general_bersiap_mulai.mp3", SoundGroup::Voice},
        {"sfx/tamat_bye.mp3", SoundGroup::Voice},
        {"sfx/tamat.mp3", SoundGroup::Music},
        {"sfx/tamat_nenek.mp3", SoundGroup::Effects},
        {"sfx/theme_play.mp3", SoundGroup::Music},
        {"sfx/bsAirTerjun.mp3", SoundGroup::Ambience},
        {"sfx/BacksoundRead.mp3", SoundGroup::Ambience},
        {"sfx/s05Ibu.mp3", SoundGroup::Effects},
        {"sfx/touch.mp3", SoundGroup::Effects},
        {"sfx/no-such-sound.mp3", SoundGroup::Effects},
    };
    for (const Case& c : cases) EXPECT_EQ(soundGroupOf(c.file), c.group) << c.file;
}

TEST(SoundGroupTable, TheGroupsAreNamedAsTheStemsAndTheVoiceDucks) {
    const kite::SoundGroups groups = bookSoundGroups();
    ASSERT_EQ(groups.names, (std::vector<std::string>{"voice", "music", "ambience", "effects"}));
    EXPECT_EQ(groups.voice, static_cast<int>(SoundGroup::Voice));
    EXPECT_EQ(groups.of("voice_id/1_1.mp3"), 0);
    EXPECT_EQ(groups.of("sfx/bsDesa.mp3"), static_cast<int>(SoundGroup::Ambience));
    // Every page's recording is the narrator's.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PB_SOURCE_DIR) + "/assets/voice_id"))
        EXPECT_EQ(soundGroupOf("voice_id/" + entry.path().filename().string()), SoundGroup::Voice);
}
