#pragma once
// The narration of the story pages: one table of every voice step, read
// by the pages for their labels and their voice-over, and by tools/assetgen
// to record the voice files and fit each one to its step.
#include <span>
#include <string>

namespace story {

// A voice step of a page, in reading order: `wait` seconds after the page's
// step before it, the recording `file` says `words`, which make up narration
// line `line` (on page 9 the sentence 1..7; the labels scroll through the
// sentences). `at` is the time from the start of the page's voice-over, the
// sum of the waits so far, written beside them for the reader; the voice-over
// runs on the waits. A `firstSentence` other than 0 first scrolls the labels
// to show the sentences from that one on. Each page ends with a row without a
// file or words, line 0: the end of its voice-over (cekOtomatis).
struct VoiceLine {
    int page;    // 1..pageCount()
    int line;    // 0 on the end row
    double wait;
    double at;
    const char* file = nullptr;   // voice file under voice_id/
    const char* words = nullptr;  // what that file says
    int firstSentence = 0;
};

// Every voice step of the book, page by page.
extern const VoiceLine kVoiceLines[];
extern const int kVoiceLineCount;

// A page's voice steps, its end row last; empty for a page that does not
// exist.
std::span<const VoiceLine> voicesOf(int page);

// True when the rows go page by page, every row's `at` is the sum of the
// waits of its page up to it, and each page ends with its one end row
// (checked where the table is defined).
constexpr bool timesAgree(std::span<const VoiceLine> rows) {
    double sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool first = i == 0 || rows[i - 1].page != rows[i].page;
        const bool last = i + 1 == rows.size() || rows[i + 1].page != rows[i].page;
        if (!first && rows[i - 1].page > rows[i].page) return false;
        if (first) sum = 0;
        sum += rows[i].wait;
        const double off = sum - rows[i].at;
        if (off > 1e-9 || off < -1e-9) return false;
        const bool end = rows[i].file == nullptr;
        if (end != last || end != (rows[i].words == nullptr) || end != (rows[i].line == 0)) return false;
    }
    return !rows.empty();
}

// The number of pages the rows narrate, when they are numbered 1, 2, ...
// in order; 0 when a page is missing or out of order.
constexpr int pagesNarrated(std::span<const VoiceLine> rows) {
    int page = 0;
    for (const VoiceLine& row : rows) {
        if (row.page == page) continue;
        if (row.page != page + 1) return 0;
        page = row.page;
    }
    return page;
}

// The number of story pages the narration has rows for.
int pageCount();

// The text of a narration line (page 9: a sentence): the words of all its
// voice files joined by a space. Empty for a line the page does not have.
std::string lineText(int page, int line);

// Number of narration lines of a page (page 9: its seven sentences); 0 for
// a page that does not exist.
int lineCount(int page);

}  // namespace story
