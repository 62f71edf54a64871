/*
 * Records a run's sound by putting a mixer in the place of the audio device and pulling samples
 * from it as simulated frames pass. The calls go in order: attach before the app starts, open once
 * the sound groups are named, renderUntil with a rising frame count, then close. Each block goes
 * to the mix and, if asked for, to one stem file per group.
 */
#include "desktop/SoundtrackRecorder.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SoundMixer.h"
#include "engine/backend/mpg123/Mp3Decoder.h"

void SoundtrackRecorder::attach(kite::AudioPlayer& audio, float volume) {
    auto mixer = std::make_unique<kite::SoundMixer>(kite::mp3Decoder());
    // The player takes over the mixer, and mixer_ only borrows it: it must not be used once the
    // player has let its device go.
    mixer_ = mixer.get();
    audio.setDevice(std::move(mixer));
    audio.setMasterVolume(volume);
}

bool SoundtrackRecorder::open(const Options& options, const std::vector<std::string>& groups, std::string& error) {
    const auto mixFormat = options.audioFloat ? WavWriter::Format::Float32 : WavWriter::Format::Pcm16;
    std::string why;
    if (!options.audioOut.empty() &&
        !mix_.open(options.audioOut, mixFormat, kite::kMixRate, kite::kMixChannels, why)) {
        error = "option --audio-out: cannot write '" + options.audioOut + "': " + why;
        return false;
    }
    if (options.audioStems.empty()) return true;
    const std::filesystem::path dir(options.audioStems);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The result of create_directories is not looked at; what counts is that a folder is there
    // now, whether new or old.
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "option --audio-stems: '" + options.audioStems + "' is not a folder and cannot be made";
        return false;
    }
    // Before the limiter a stem may pass full scale: stems are float.
    stems_ = std::vector<WavWriter>(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::string file = (dir / (groups[g] + ".wav")).string();
        if (!stems_[g].open(file, WavWriter::Format::Float32, kite::kMixRate, kite::kMixChannels, why)) {
            error = "option --audio-stems: cannot write '" + file + "': " + why;
            return false;
        }
    }
    return true;
}

void SoundtrackRecorder::renderUntil(long long frame, int fps) {
    if (!mixer_ || fps <= 0) return;
    // Whole samples from the frame count, never summed steps: no drift.
    const long long until = frame * kite::kMixRate / fps;
    // rendered_ holds the samples per channel done so far, so a repeated or lower frame number
    // renders nothing. At 44100 Hz and 64 fps, frame 1 ends at sample 689 and frame 16 at exactly
    // 11025. Long gaps go in blocks of at most 4096: one second at 1 fps takes ten full blocks and
    // one of 3140.
    while (rendered_ < until) {
        const int frames = static_cast<int>(std::min<long long>(until - rendered_, 4096));
        block_.resize(static_cast<std::size_t>(frames) * kite::kMixChannels);
        mixer_->render(block_.data(), frames, stems_.empty() ? nullptr : &stemBlocks_);
        mix_.write(block_.data(), block_.size());
        for (std::size_t g = 0; g < stems_.size() && g < stemBlocks_.size(); ++g)
            stems_[g].write(stemBlocks_[g].data(), stemBlocks_[g].size());
        rendered_ += frames;
    }
}

bool SoundtrackRecorder::close(std::string& error) {
    bool ok = true;
    // Every file is closed even after one has failed, and the first failure is the one reported.
    auto finish = [&](WavWriter& w) {
        std::string why;
        if (!w.close(why) && ok) {
            error = "cannot finish the sound file '" + w.file() + "': " + why;
            ok = false;
        }
    };
    finish(mix_);
    for (WavWriter& stem : stems_) finish(stem);
    return ok;
}
