#include "story/StoryText.h"

#include <algorithm>

namespace story {

// Page by page: page, line, wait, time from the start, recording, words and,
// on page 9, the first sentence the labels show. Keep each row on one line:
// the voice generator (tools/assetgen/voices.py) reads this table with a
// regular expression.
constexpr VoiceLine kVoiceLines[] = {
    {1, 1, 0.5, 0.5, "voice_id/1_1.mp3", "Once upon a time, in a low and green valley on an island,"},
    {1, 2, 5.5, 6.0, "voice_id/1_2.mp3", "lived a farmer named Paruk."},
    {1, 3, 2.8, 8.8, "voice_id/1_3.mp3", "Paruk often went fishing in a river near his house."},
    {1, 4, 4.0, 12.8, "voice_id/1_4.mp3", "The fish that he caught were taken home and cooked for his daily meal."},
    {1, 0, 6.6, 19.4},
    {2, 1, 0.5, 0.5, "voice_id/2_1.mp3", "This evening, Paruk went fishing as usual."},
    {2, 2, 3.9, 4.4, "voice_id/2_2.mp3", "After waiting for a while, he felt a very strong pull on his hook."},
    {2, 3, 6.3, 10.7, "voice_id/2_3.mp3", "Patiently waiting, Paruk pulled his rod up little by little."},
    {2, 4, 5.8, 16.5, "voice_id/2_4.mp3", "He was very happy to see the big fish he had caught."},
    {2, 0, 5.0, 21.5},
    {3, 1, 0.5, 0.5, "voice_id/3_1.mp3", "As soon as he got home, Paruk made everything ready to cook the fish."},
    {3, 2, 5.5, 6.0, "voice_id/3_2.mp3", "He went out for a while to fetch firewood, but on his return,"},
    {3, 3, 5.5, 11.5, "voice_id/3_2add.mp3", "He found that the fish he had caught was gone."},
    {3, 4, 4.9, 16.4, "voice_id/3_3.mp3", "The vessel where he kept the fish was now full of gold coins."},
    {3, 5, 4.8, 21.2, "voice_id/3_4.mp3", "And suddenly, a beautiful woman appeared beside the vessel."},
    {3, 0, 5.0, 26.2},
    {4, 1, 0.5, 0.5, "voice_id/4_1.mp3", "Amazing, the fish that he caught had turned into a very beautiful woman."},
    {4, 2, 5.5, 6.0, "voice_id/4_2.mp3", "After promising her that he would never tell anyone where she came from,"},
    {4, 3, 5.5, 11.5, "voice_id/4_3.mp3", "they got married and had a son named Samosir."},
    {4, 4, 4.0, 15.5, "voice_id/4_4.mp3", "Because they spoiled him too much,"},
    {4, 4, 2.7, 18.2, "voice_id/4_4add.mp3", "Samosir grew up a very spoiled and lazy boy."},
    {4, 0, 4.9, 23.1},
    {5, 1, 0.5, 0.5, "voice_id/5_1.mp3", "His mother often asked him"},
    {5, 1, 2.0, 2.5, "voice_id/5_1add.mp3", "to bring rice to his father in the rice field."},
    {5, 2, 4.8, 7.3, "voice_id/5_2.mp3", "All those time, Samosir always avoided the errand"},
    {5, 2, 5.5, 12.8, "voice_id/5_2add.mp3", "with many excuses."},
    {5, 3, 2.5, 15.3, "voice_id/5_3.mp3", "However, today he was made to take the rice to his father."},
    {5, 4, 5.9, 21.2, "voice_id/5_4.mp3", "Full of resentment, he"},
    {5, 4, 1.7, 22.9, "voice_id/5_4add.mp3", "set off to the field with the rice."},
    {5, 0, 5.0, 27.9},
    {6, 1, 0.5, 0.5, "voice_id/6_1.mp3", "All the way, Samosir frowned"},
    {6, 1, 4.1, 4.6, "voice_id/6_1add.mp3", "and walked as slowly as he could."},
    {6, 2, 4.6, 9.2, "voice_id/6_2.mp3", "He didn't care about his hungry father."},
    {6, 3, 3.0, 12.2, "voice_id/6_3.mp3", "On the way there, the food he carried smelled so good."},
    {6, 4, 5.1, 17.3, "voice_id/6_4.mp3", "So he ate the food, bit by bit, until it was all gone."},
    {6, 0, 5.2, 22.5},
    {7, 1, 0.5, 0.5, "voice_id/7_1.mp3", "Paruk became very furious when he opened his lunch box."},
    {7, 2, 4.3, 4.8, "voice_id/7_2.mp3", "There was nothing left inside,"},
    {7, 3, 2.6, 7.4, "voice_id/7_3.mp3", "and it was because Samosir had eaten everything."},
    {7, 4, 4.5, 11.9, "voice_id/7_4.mp3", "Full of anger, Paruk hit Samosir"},
    {7, 4, 4.1, 16.0, "voice_id/7_4add.mp3", "and shouted, 'You are a child of a fish!'"},
    {7, 0, 3.5, 19.5},
    {8, 1, 0.5, 0.5, "voice_id/8_1.mp3", "Samosir immediately ran back home"},
    {8, 1, 4.4, 4.9, "voice_id/8_1add.mp3", "and told his mother."},
    {8, 2, 1.9, 6.8, "voice_id/8_2.mp3", "Paruk her husband, had broken his promise never to tell"},
    {8, 2, 5.7, 12.5, "voice_id/8_2add.mp3", "where she came from."},
    {8, 3, 1.5, 14.0, "voice_id/8_3.mp3", "She then told Samosir to run up the highest hill to be safe,"},
    {8, 4, 5.7, 19.7, "voice_id/8_4.mp3", "while the mother herself went back to her first home, the river."},
    {8, 0, 5.1, 24.8},
    {9, 1, 0.5, 0.5, "voice_id/9_1.mp3", "When she saw that Samosir was safe on the hilltop, she jumped into the river."},
    {9, 2, 5.5, 6.0, "voice_id/9_2.mp3", "Suddenly she turned into a fish"},
    {9, 2, 2.6, 8.6, "voice_id/9_2add.mp3", "as lightning and thunder broke out."},
    {9, 3, 3.8, 12.4, "voice_id/9_3.mp3", "Down came the downpour, and the river burst its banks."},
    {9, 4, 5.6, 18.0, "voice_id/9_4.mp3", "Water flooded the whole valley and it became a huge lake."},
    {9, 5, 5.2, 23.2, "voice_id/9_5.mp3", "Paruk couldn't save his life, and he drowned in the lake.", 2},
    {9, 6, 4.5, 27.7, "voice_id/9_6.mp3", "The lake was named Lake Paruk,", 3},
    {9, 7, 3.1, 30.8, "voice_id/9_6add.mp3", "and the hill in its middle became an island named Samosir.", 4},
    {9, 0, 5.4, 36.2},
};

// The time column is the running sum of the waits on its page: on page 1, 0.5 + 5.5 = 6.0, then +
// 2.8 = 8.8, + 4.0 = 12.8 and + 6.6 = 19.4. Changing one wait therefore means changing its own
// time and those of the later rows of that page.
static_assert(timesAgree(kVoiceLines));
static_assert(pagesNarrated(kVoiceLines) > 0, "the narration's pages are 1, 2, ... in order");

// Taken from the array's size, so a row can be added without touching a number elsewhere.
const int kVoiceLineCount = static_cast<int>(sizeof(kVoiceLines) / sizeof(kVoiceLines[0]));

int pageCount() { return pagesNarrated(kVoiceLines); }

// Returns a view into the table, not a copy. The table has static storage, so the view and
// references to its rows stay valid for the whole run, which the voice sequence relies on.
std::span<const VoiceLine> voicesOf(int page) {
    const VoiceLine* end = kVoiceLines + kVoiceLineCount;
    // For a page that is not in the table this is `end`; the second search then starts at `end`
    // too, and the span is empty.
    const VoiceLine* first = std::find_if(kVoiceLines, end, [page](const VoiceLine& v) { return v.page == page; });
    // Stops at the first row of another page, so the rows of one page must stand together. For
    // page 1 the span has five rows: four recordings and the closing row that ends the voice
    // sequence.
    const VoiceLine* last = std::find_if(first, end, [page](const VoiceLine& v) { return v.page != page; });
    return {first, last};
}

std::string lineText(int page, int line) {
    std::string text;
    for (int i = 0; i < kVoiceLineCount; ++i) {
        const VoiceLine& v = kVoiceLines[i];
        // Rows without words must be passed over, as appending a null pointer to a std::string is
        // undefined.
        if (v.page != page || v.line != line || !v.words) continue;
        // The space goes between parts, so a sentence in one recording gets none at its start.
        if (!text.empty()) text += ' ';
        text += v.words;
    }
    return text;
}

// The highest line number, not the number of rows: page 5 has seven recordings but four lines.
// Page 9 gives 7, more than the labels that show them, so this is not the layout's lineCount. The
// closing row's 0 never raises the result, and an unknown page gives 0.
int lineCount(int page) {
    int count = 0;
    for (int i = 0; i < kVoiceLineCount; ++i) {
        if (kVoiceLines[i].page == page && kVoiceLines[i].line > count) count = kVoiceLines[i].line;
    }
    return count;
}

}  // namespace story
