#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"
#include "engine/events/NoticeBoard.h"
#include "engine/log/Log.h"
#include "engine/render/FontMetrics.h"
#include "engine/resources/TextureStore.h"
#include "engine/stage/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/trace/Trace.h"

namespace kite {

// The engine's services for one run of the app: the stage, the texture store,
// the audio player, the key-value store, the notice board, the trace and the
// error log. One exists per process; tests make a fresh one for each case.
//
// Some of it is the platform's, set by the front end once: the asset root, the
// settings' source, the trace and where it goes, the fonts, the renderer, the
// audio device and how pictures are decoded. `restart` keeps those for the
// next run and makes everything else anew.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& get();
    // Replaces the process's runtime with a fresh one (tests).
    static Runtime& reset();
    // Ends the run and begins a new one on the same platform: the old run's
    // scenes, decoding threads and sounds are gone before the new run exists,
    // and the settings are read again. The trace goes on where it was.
    static Runtime& restart();

    Stage& stage() { return *stage_; }
    TextureStore& textures() { return textures_; }
    AudioPlayer& audio() { return audio_; }
    KeyValueStore& settings() { return settings_; }
    NoticeBoard& notices() { return notices_; }
    Trace& trace() { return *trace_; }
    Log& log() { return log_; }
    const FontMetrics& fonts() const { return *fonts_; }
    void setFontMetrics(std::unique_ptr<FontMetrics> fonts);

    // The folder that art, sound and font names are relative to.
    void setAssetRoot(const std::string& root);
    const std::string& assetRoot() const { return root_; }

private:
    void useTrace(std::unique_ptr<Trace> trace);
    // Takes the previous run's platform parts over.
    void adopt(Runtime& previous);
    // Scenes, then the decoding threads, then the sounds: nothing of the run
    // is left working on what the rest of the runtime holds.
    void endRun();

    std::unique_ptr<Trace> trace_;
    Log log_;
    TextureStore textures_;
    AudioPlayer audio_;
    KeyValueStore settings_;
    NoticeBoard notices_;
    std::unique_ptr<FontMetrics> fonts_;
    std::unique_ptr<Stage> stage_;
    std::string root_ = ".";
};

}  // namespace kite
