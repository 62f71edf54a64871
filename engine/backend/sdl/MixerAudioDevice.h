#pragma once
#include <cstdint>

#include "engine/audio/SoundMixer.h"

namespace kite {

// The engine's mix played on the machine's sound device: SDL2_mixer opens
// the device at the mix's rate and format, and its music hook pulls every
// block from the mixer on SDL's audio thread, so the family hears exactly
// what a run writes to a file. Files are decoded with libmpg123. Without a
// sound device the mixer keeps its state (music plays until stopped) and
// nothing is heard. The device's thread is stopped before the mixer goes.
class MixerAudioDevice final : public SoundMixer {
public:
    MixerAudioDevice();
    ~MixerAudioDevice() override;

    // True when a sound device was opened.
    bool isOpen() const { return open_; }
    void shutdown() override;
    void reopen() override;

private:
    static void fill(void* self, std::uint8_t* stream, int bytes);
    void open();
    void close();

    bool open_ = false;
    bool startedAudio_ = false;
};

}  // namespace kite
