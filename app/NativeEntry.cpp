#include "app/NativeEntry.h"

#include <memory>

#include "app/AppDelegate.h"
#include "app/VolumeListener.h"
#include "engine/Runtime.h"
#include "engine/render/Renderer.h"

namespace native {

namespace {
// The delegate lives for the rest of the process, as the engine's application.
// Its slot is never destroyed: the screens of the runtime, which ends at exit
// after this file's statics may have, refer to the delegate's context.
std::unique_ptr<AppDelegate>& delegate() {
    static auto* app = new std::unique_ptr<AppDelegate>();
    return *app;
}
}  // namespace

void init(int width, int height) {
    kite::Runtime& rt = kite::Runtime::get();
    kite::Stage& stage = rt.stage();
    if (stage.hasView()) {
        // The GL context was lost and made again: rebuild GL resources only;
        // the scene, the shared state and the audio stay as they are.
        kite::Renderer* renderer = stage.renderer();
        if (renderer) {
            renderer->invalidateState();
            renderer->reloadShaders();
            renderer->resetPrimitives();
        }
        rt.textures().reloadAll();
        rt.notices().post("event_come_to_foreground");
        if (renderer) renderer->applyDefaults(stage);
        return;
    }
    stage.setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    delegate() = std::make_unique<AppDelegate>();
    delegate()->run();
}

void closeApp() {
    kite::Runtime& rt = kite::Runtime::get();
    rt.audio().shutdown();
    rt.stage().end();
}

void updateVolume(float level) {
    kite::Stage& stage = kite::Runtime::get().stage();
    kite::Scene* running = stage.runningScene();
    if (!running) return;
    // During a transition the running scene is the transition, whose child
    // with tag 1 is not the menu, so the value is dropped.
    auto* menu = dynamic_cast<VolumeListener*>(running->childByTag(1));
    if (!menu || !delegate()) return;
    delegate()->context().book.volume = level;
    menu->updateVolume();
}

void enterBackground() {
    if (auto* app = kite::Application::instance()) app->enterBackground();
}

void enterForeground() {
    if (auto* app = kite::Application::instance()) app->enterForeground();
}

void resetForTests() { delegate().reset(); }

}  // namespace native
