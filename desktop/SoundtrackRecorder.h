#pragma once
#include <string>
#include <vector>

#include "desktop/Options.h"
#include "desktop/WavWriter.h"

namespace kite {
class AudioPlayer;
class SoundMixer;
}  // namespace kite

// The soundtrack of a run on the simulated clock (--audio-out, --audio-stems):
// the engine's mixer in place of a sound device, rendered frame by frame for
// exactly the samples each simulated frame lasts, into the mix (as the
// device would play it) and one file per sound group (as it went into the
// mix). The player owns the mixer; the recorder owns its files.
class SoundtrackRecorder {
public:
    static bool wanted(const Options& options) { return !options.audioOut.empty() || !options.audioStems.empty(); }

    // Gives the player the mixer at the run's volume; before the app starts.
    void attach(kite::AudioPlayer& audio, float volume);
    // Opens the mix and one stem per group (named after it); false with
    // `error` naming the option and the file.
    bool open(const Options& options, const std::vector<std::string>& groups, std::string& error);
    // Renders the sound up to the start of simulated frame `frame` (counted
    // from 0) at `fps` frames a second.
    void renderUntil(long long frame, int fps);
    // Closes every file; false with `error` naming the first that failed.
    bool close(std::string& error);

private:
    kite::SoundMixer* mixer_ = nullptr;  // the player's device
    WavWriter mix_;
    std::vector<WavWriter> stems_;
    long long rendered_ = 0;  // frames of sound so far
    std::vector<float> block_;
    std::vector<std::vector<float>> stemBlocks_;
};
