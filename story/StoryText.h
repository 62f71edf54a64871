#pragma once
// The narration of the nine story pages: one table that the pages read for their
// labels and that tools/assetgen reads to record the voice files.
#include <string>

namespace story {

struct VoiceLine {
    int page;           // 1..9
    int line;           // narration line 1..5; on page 9 the sentence number 1..7
    const char* file;   // voice file under voice_id/
    const char* words;  // what that file says
};

// Every recorded voice file with the words it speaks, in reading order.
// A line with two recordings (a step and its "_add" step) has two rows.
extern const VoiceLine kVoiceLines[];
extern const int kVoiceLineCount;

// The text of a narration line (page 9: a sentence): the words of all its
// voice files joined by a space. Empty for a line the page does not have.
std::string lineText(int page, int line);

// Number of narration lines of a page (page 9: its seven sentences); 0 for
// a page that does not exist.
int lineCount(int page);

}  // namespace story
