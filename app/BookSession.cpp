#include "app/BookSession.h"

#include <cstdlib>

#include "app/AppDelegate.h"
#include "app/GlobalVar.h"
#include "app/VolumeListener.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"

namespace {

// GL objects made again on the current context; the renderer's view of the
// GL state starts over.
void rebuildGl(kite::Renderer& renderer) {
    renderer.invalidateState();
    renderer.reloadShaders();
    renderer.resetPrimitives();
}

}  // namespace

BookSession& BookSession::process() {
    // Never destroyed: the screens of the runtime, which ends at exit after
    // this file's statics may have, refer to the delegate's context.
    static auto* session = new BookSession();
    return *session;
}

void BookSession::surfaceReady(int width, int height) {
    if (running()) surfaceRemade();
    else start(width, height);
}

void BookSession::rememberFirstStart() {
    unsigned short probe[3] = {0, 0, 0};
    const unsigned short* current = seed48(probe);
    randomState_ = {current[0], current[1], current[2]};
    seed48(randomState_.data());
    firstStarted_ = true;
}

void BookSession::start(int width, int height) {
    if (delegate_) {
        // A run before this one: it ends wholly (its scenes first, while
        // the context they refer to is still there), then the book starts
        // over on the same platform.
        kite::Runtime::restart();
        delegate_.reset();
        GlobalVar::resetToDefaults();
        if (kite::Renderer* renderer = kite::Runtime::get().stage().renderer()) rebuildGl(*renderer);
    }
    if (firstStarted_) seed48(randomState_.data());
    else rememberFirstStart();
    kite::Stage& stage = kite::Runtime::get().stage();
    stage.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    delegate_ = std::make_unique<AppDelegate>();
    delegate_->run();
}

void BookSession::surfaceRemade() {
    kite::Runtime& rt = kite::Runtime::get();
    kite::Stage& stage = rt.stage();
    // The scene, the shared state and the audio stay as they are.
    kite::Renderer* renderer = stage.renderer();
    if (renderer) rebuildGl(*renderer);
    rt.textures().reloadAll();
    rt.notices().post("event_come_to_foreground");
    if (renderer) renderer->applyDefaults(stage);
}

bool BookSession::frame(double dt) {
    kite::Stage& stage = kite::Runtime::get().stage();
    if (!stage.ended()) stage.tick(dt);
    return !stage.ended();
}

void BookSession::touch(kite::TouchPhase phase, int id, kite::Vec2 viewPoint) {
    kite::Runtime::get().stage().queueTouch(phase, id, viewPoint);
}

void BookSession::backKey() { kite::Runtime::get().stage().queueBackKey(); }

void BookSession::pause() {
    if (auto* app = kite::Application::instance()) app->enterBackground();
}

void BookSession::resume() {
    if (auto* app = kite::Application::instance()) app->enterForeground();
}

void BookSession::hostVolume(float level) {
    kite::Scene* running = kite::Runtime::get().stage().runningScene();
    if (!running || !delegate_) return;
    // During a transition the running scene is the transition, whose child
    // with tag 1 is not the menu, so the value is dropped.
    auto* menu = dynamic_cast<VolumeListener*>(running->childByTag(1));
    if (!menu) return;
    delegate_->context().book.volume = level;
    menu->updateVolume();
}

void BookSession::close() {
    kite::Runtime& rt = kite::Runtime::get();
    rt.audio().shutdown();
    rt.stage().end();
}

bool BookSession::running() const { return delegate_ && !kite::Runtime::get().stage().ended(); }

void BookSession::forget() {
    delegate_.reset();
    firstStarted_ = false;
}
