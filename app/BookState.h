#pragma once
// The little state that outlives a screen: the number of pages, the volume,
// the reading modes and the last game's result. One object per run, handed
// to every screen in its context.
struct BookState {
    // The story's pages: the app sets it from the table of screens as it starts.
    int numScene = 0;
    float volume = 1.0f;
    bool showNaration = true;
    bool playVoice = false;
    bool autoPlay = false;
    int resultsGame = 0;
    int resultsStar = 0;
    int resultsScore = 0;
    int resultsType = 0;

    // Puts every member back to its value at load.
    void reset() { *this = BookState{}; }
};
