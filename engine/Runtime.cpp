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
    trace_.setClock([this] { return stage_ ? stage_->runTime() : 0.0; });
    stage_->setTrace(&trace_);
    log_.setTrace(&trace_);
    settings_.setLog(&log_);
    // A screen that has left takes its pictures with it.
    stage_->setSettledListener([this] { textures_.screenSettled(); });
    audio_.setTrace(&trace_);
    settings_.setTrace(&trace_);
    notices_.setTrace(&trace_);
}

Runtime::~Runtime() {
    // Scenes go first: their nodes may refer to textures and sounds.
    stage_.reset();
    Node::releaseRemoved();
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

void Runtime::setFontMetrics(std::unique_ptr<FontMetrics> fonts) {
    fonts_ = fonts ? std::move(fonts) : std::make_unique<FontMetrics>();
}

void Runtime::setAssetRoot(const std::string& root) {
    root_ = root;
    textures_.setRoot(root);
    audio_.setRoot(root);
}

}  // namespace kite
