#include "engine/Runtime.h"

namespace kite {

namespace {
std::unique_ptr<Runtime>& slot() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}
}  // namespace

Runtime::Runtime() : fonts_(std::make_unique<FontMetrics>()) {
    stage_ = std::make_unique<Stage>();
    // A screen that has left takes its pictures with it.
    stage_->setSettledListener([this] { textures_.screenSettled(); });
    settings_.setLog(&log_);
    useTrace(std::make_unique<Trace>());
}

Runtime::~Runtime() { endRun(); }

void Runtime::useTrace(std::unique_ptr<Trace> trace) {
    trace_ = std::move(trace);
    if (!trace_) return;
    trace_->setClock([this] { return stage_ ? stage_->runTime() : 0.0; });
    stage_->setTrace(trace_.get());
    log_.setTrace(trace_.get());
    audio_.setTrace(trace_.get());
    settings_.setTrace(trace_.get());
    notices_.setTrace(trace_.get());
}

void Runtime::endRun() {
    // Scenes go first: their nodes may refer to textures and sounds.
    stage_.reset();
    Node::releaseRemoved();
    // The decoding threads read the asset source and write into textures:
    // they are joined before either can go.
    textures_.stopDecoding();
}

Runtime& Runtime::get() {
    if (!slot()) slot() = std::make_unique<Runtime>();
    return *slot();
}

Runtime& Runtime::reset() {
    slot().reset();
    slot() = std::make_unique<Runtime>();
    return *slot();
}

Runtime& Runtime::restart() {
    Runtime& previous = get();
    auto next = std::make_unique<Runtime>();
    next->adopt(previous);
    // The previous run is wholly gone before anything calls on the new one.
    slot() = std::move(next);
    return *slot();
}

void Runtime::adopt(Runtime& previous) {
    const bool background = previous.textures_.backgroundDecoding();
    const bool sliced = previous.textures_.slicedDecoding();
    Renderer* renderer = previous.stage_ ? previous.stage_->renderer() : nullptr;
    if (previous.stage_) previous.stage_->setRenderer(nullptr);
    previous.endRun();
    useTrace(std::move(previous.trace_));
    setAssetRoot(previous.root_);
    fonts_ = std::move(previous.fonts_);
    previous.fonts_ = std::make_unique<FontMetrics>();
    settings_ = std::move(previous.settings_);
    settings_.setLog(&log_);
    settings_.setTrace(trace_.get());
    settings_.reopen();
    audio_.setDevice(previous.audio_.takeDevice());
    if (background) textures_.setBackgroundDecoding(true);
    if (sliced) textures_.setSlicedDecoding(true);
    stage_->setRenderer(renderer);
}

void Runtime::setFontMetrics(std::unique_ptr<FontMetrics> fonts) {
    fonts_ = fonts ? std::move(fonts) : std::make_unique<FontMetrics>();
}

void Runtime::setAssetRoot(const std::string& root) {
    root_ = root;
    textures_.setRoot(root);
    audio_.setRoot(root);
}

}  // namespace kite
