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
// error log. One
// exists per process; tests make a fresh one for each case.
class Runtime {
public:
    Runtime();
    ~Runtime();

    static Runtime& get();
    // Replaces the process's runtime with a fresh one (tests, a new run).
    static Runtime& reset();

    Stage& stage() { return *stage_; }
    TextureStore& textures() { return textures_; }
    AudioPlayer& audio() { return audio_; }
    KeyValueStore& settings() { return settings_; }
    NoticeBoard& notices() { return notices_; }
    Trace& trace() { return trace_; }
    Log& log() { return log_; }
    const FontMetrics& fonts() const { return *fonts_; }
    void setFontMetrics(std::unique_ptr<FontMetrics> fonts);

    // The folder that art, sound and font names are relative to.
    void setAssetRoot(const std::string& root);
    const std::string& assetRoot() const { return root_; }

private:
    Trace trace_;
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
