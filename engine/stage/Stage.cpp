/*
 * Runs the frame loop over one scene tree: it takes queued input to the touch and back key
 * handlers, advances the nodes, switches scenes and has the frame drawn. During a transition the
 * running scene is a TransitionScene that holds both the old and the new one. A scene given to
 * replaceScene waits in pending_ until the trees have been advanced, and released scenes are freed
 * with the other removed nodes near the end of the frame. The fingers_, claims_ and cancelled_
 * lists carry each touch from one frame to the next.
 */
#include "engine/stage/Stage.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/trace/Trace.h"

namespace kite {

Stage::Stage() = default;

Stage::~Stage() {
    // Both trees are cleaned up before either is destroyed; the last call frees nodes that were
    // removed but still waiting.
    if (running_) running_->cleanupTree();
    if (pending_) pending_->cleanupTree();
    running_.reset();
    pending_.reset();
    Node::releaseRemoved();
}

void Stage::setFrameSize(Vec2 pixels) {
    // Both sizes are used as divisors when points are converted, so a zero or negative one is
    // ignored and the last good size stays.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    frame_ = pixels;
    hasView_ = true;
}

void Stage::setDesignResolution(Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return;
    design_ = size;
}

// View y runs down from the top, design y up from the bottom. With a frame of 800 x 600 and a
// design of 400 x 300, view (200, 150) becomes x = 200 * 400 / 800 = 100 and y = 300 - 150 * 300 /
// 600 = 225.
Vec2 Stage::viewToDesign(Vec2 view) const {
    return {view.x * design_.x / frame_.x, design_.y - view.y * design_.y / frame_.y};
}

Vec2 Stage::designToView(Vec2 design) const {
    return {design.x * frame_.x / design_.x, (design_.y - design.y) * frame_.y / design_.y};
}

void Stage::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Stage::setDepthTest(bool on) {
    depthTest_ = on;
    if (trace_) trace_->emit("depth-test", {{"on", on}});
}

void Stage::stopAnimation() {
    // Fingers are let go first, because runFrame throws input away while stopped and their Ended
    // events would be lost.
    cancelTouches();
    animating_ = false;
    if (trace_) trace_->emit("director", {{"action", std::string("stop-animation")}});
}

void Stage::startAnimation() {
    animating_ = true;
    if (trace_) trace_->emit("director", {{"action", std::string("start-animation")}});
}

// Only sets a flag, so a node can call it while its tree is being walked; the next runFrame
// releases the scenes.
void Stage::end() {
    if (ended_) return;
    ended_ = true;
    if (trace_) trace_->emit("director", {{"action", std::string("end")}});
}

// The type of the running scene is the only record that a transition is on; null for a plain scene
// or none.
TransitionScene* Stage::transition() const { return dynamic_cast<TransitionScene*>(running_.get()); }

void Stage::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    // Only the first scene starts at once; a later one waits for the end of a frame like any
    // replacement.
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    if (trace_)
        trace_->emit("scene", {{"to", scene->screenName()},
                               {"transition", std::string("none")},
                               {"duration", 0.0}});
    running_ = std::move(scene);
    settledPending_ = true;
}

void Stage::replaceScene(std::unique_ptr<Scene> scene, TransitionStyle style) {
    if (!scene || ended_) return;
    // Kind and duration are made to agree: a style of 0 seconds becomes None, and None gets the
    // duration 0. The trace and applyPendingScene then both see a plain cut.
    if (style.duration <= 0) style.kind = TransitionKind::None;
    if (style.kind == TransitionKind::None) style.duration = 0;
    if (trace_) {
        trace_->emit("scene", {{"to", scene->screenName()}, {"transition", std::string(transitionName(style.kind))},
                               {"duration", style.duration}});
    }
    // The last request wins: a scene still waiting is released without ever having run.
    if (pending_) releaseScene(std::move(pending_));
    pending_ = std::move(scene);
    pendingStyle_ = style;
    hasPending_ = true;
}

void Stage::releaseScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    scene->cleanupTree();
    // Released at the end of the frame, like every removed node.
    auto holder = Scene::create();
    // The holder only gives the scene a parent to be removed from, which puts it among the removed
    // nodes; the holder itself goes at the return.
    Node* raw = holder->addChild(std::move(scene));
    raw->removeFromParent();
}

void Stage::applyPendingScene() {
    // A request made during a transition stays pending. runFrame calls this again right after the
    // transition finishes, so it is then taken up in the same frame.
    if (!hasPending_ || transition()) return;
    hasPending_ = false;
    std::unique_ptr<Scene> next = std::move(pending_);
    // A first scene or a cut has settled at once; with a transition, runFrame sets the flag when
    // it finishes.
    if (pendingStyle_.kind == TransitionKind::None || !running_) settledPending_ = true;
    if (!running_) {
        running_ = std::move(next);
        return;
    }
    // The outgoing scene's handlers let go of their touches while they still run.
    cancelTouches();
    if (pendingStyle_.kind == TransitionKind::None) {
        releaseScene(std::move(running_));
        running_ = std::move(next);
        return;
    }
    running_ = std::make_unique<TransitionScene>(std::move(running_), std::move(next), pendingStyle_);
}

void Stage::queueTouch(TouchPhase phase, int id, Vec2 viewPixels) {
    input_.push_back({false, phase, id, viewPixels});
}

// The phase, id and point are only fillers here. A back key also splits touch sets: Began, back,
// Began gives two sets of one touch.
void Stage::queueBackKey() { input_.push_back({true, TouchPhase::Began, 0, {}}); }

void Stage::cancelTouches() {
    std::vector<Touch> touches;
    for (const Finger& f : fingers_) {
        // The finger's last place is in design units but makeTouch wants view pixels, so it is
        // converted; the exact value is then put back to avoid rounding. This needs fingers_ still
        // filled, for the start and previous places.
        Touch t = makeTouch(f.id, designToView(f.last));
        t.location = f.last;
        touches.push_back(t);
        std::erase(cancelled_, f.id);
        // Later events of this finger are ignored until it is lifted or begins anew (see
        // dispatchInput).
        cancelled_.push_back(f.id);
    }
    // Cleared before the handlers run, so one that calls cancelTouches again finds no finger to
    // cancel twice. The claims must last until after the dispatch, which finds the targeted
    // handlers through them.
    fingers_.clear();
    if (!touches.empty() && running_ && !transition()) dispatchTouches(TouchPhase::Cancelled, touches);
    claims_.clear();
}

void Stage::tick(double dt) {
    advanceClock(dt);
    runFrame();
}

// A negative step counts as 0. The run time and frame count go on while the stage is stopped,
// unlike time_, which grows only in animated frames.
void Stage::advanceClock(double dt) {
    frameDt_ = dt < 0 ? 0 : dt;
    runTime_ += frameDt_;
    ++frames_;
}

void Stage::runFrame() {
    const double dt = frameDt_;
    // The step is used up here, so a frame run without a new advanceClock advances by 0.
    frameDt_ = 0;
    // Checked before animating_, so an ended stage lets go of its scenes even when it is stopped.
    if (ended_) {
        if (running_) releaseScene(std::move(running_));
        if (pending_) releaseScene(std::move(pending_));
        hasPending_ = false;
        input_.clear();
        Node::releaseRemoved();
        return;
    }
    if (!animating_) {
        // Nothing reaches a stage that is not animating.
        input_.clear();
        return;
    }
    Node::beginFrame();
    time_ += dt;
    // Input comes before the advance, so what a handler starts is already part of this frame's
    // step.
    dispatchInput();

    if (TransitionScene* tr = transition()) {
        if (tr->from()) advanceTree(*tr->from(), dt);
        if (tr->to()) advanceTree(*tr->to(), dt);
        tr->advanceTime(dt);
        if (tr->finished()) {
            releaseScene(tr->takeFrom());
            // The incoming scene is taken out before the transition is released, or it would be
            // released along with it.
            std::unique_ptr<Scene> incoming = tr->takeTo();
            releaseScene(std::move(running_));
            running_ = std::move(incoming);
            settledPending_ = true;
        }
    } else if (running_) {
        advanceTree(*running_, dt);
    }
    // Scenes are switched only after the walk, as advanceTree still holds pointers into the
    // running tree. Removed nodes are freed next, so settled_ is called when those of the old
    // scene are gone.
    applyPendingScene();
    Node::releaseRemoved();
    if (settledPending_) {
        // Cleared before the call, so a flag set again from inside settled_ is kept for the next
        // frame.
        settledPending_ = false;
        if (settled_) settled_();
    }
    if (renderer_) renderer_->drawFrame(*this);
}

void Stage::advanceTree(Node& node, double dt) {
    node.advance(dt);
    // Walk a snapshot of the children: callbacks may add or remove nodes.
    const std::size_t begin = walk_.size();
    // All levels of the recursion share walk_ as a stack. A node with 3 children uses places 0 to
    // 2, its first child's 2 children take 3 and 4, and the list is cut back to 3 before the
    // second child. Places are indexes because growing the list may move it.
    for (const auto& c : node.children()) walk_.push_back(c.get());
    const std::size_t end = walk_.size();
    for (std::size_t i = begin; i < end; ++i) {
        Node* child = walk_[i];
        // A child removed or moved elsewhere by a sibling's callback is skipped. Its pointer is
        // still good, as removed nodes are freed only after the walk.
        if (child->parent() == &node) advanceTree(*child, dt);
    }
    walk_.resize(begin);
}

Touch Stage::makeTouch(int id, Vec2 view) {
    Touch t;
    t.id = id;
    t.view = view;
    t.location = viewToDesign(view);
    t.previousLocation = t.location;
    t.startLocation = t.location;
    // A finger not yet known keeps its present place as both previous and start.
    for (const Finger& f : fingers_) {
        if (f.id != id) continue;
        t.previousLocation = f.last;
        t.startLocation = f.start;
    }
    return t;
}

// Parents come before their children and siblings in child order. A handler that is Off is left
// out, but its children are still searched.
void Stage::collectHandlers(Node& node, std::vector<Node*>& out) const {
    if (auto* h = dynamic_cast<TouchHandler*>(&node); h && h->touchMode() != TouchHandler::Mode::Off)
        out.push_back(&node);
    for (const auto& c : node.children()) collectHandlers(*c, out);
}

void Stage::dispatchInput() {
    while (!input_.empty()) {
        if (input_.front().back) {
            input_.pop_front();
            if (!transition()) dispatchBack();
            continue;
        }
        // Consecutive events of one phase form one set, as a device reports them.
        TouchPhase phase = input_.front().phase;
        std::vector<Touch> touches;
        while (!input_.empty() && !input_.front().back && input_.front().phase == phase) {
            const int id = input_.front().id;
            // Read before the list changes below. If finger 3 was cancelled, its Moved is dropped
            // and it stays listed; its Ended is dropped too but takes it off the list; a Began
            // takes it off and counts as a new touch.
            const bool wasCancelled = std::find(cancelled_.begin(), cancelled_.end(), id) != cancelled_.end();
            if (phase == TouchPhase::Began) std::erase(cancelled_, id);
            if (phase == TouchPhase::Began || !wasCancelled) touches.push_back(makeTouch(id, input_.front().view));
            if (phase != TouchPhase::Moved && wasCancelled) std::erase(cancelled_, id);
            input_.pop_front();
        }
        if (touches.empty()) continue;
        // The fingers are updated only after the touches were built, so that makeTouch could still
        // find where each one was before.
        for (const Touch& t : touches) {
            auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == t.id; });
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
                if (it != fingers_.end()) fingers_.erase(it);
            } else if (phase == TouchPhase::Began || it == fingers_.end()) {
                // A Began starts the finger afresh, and a move of an unknown finger makes it known
                // with its start at that place.
                if (it != fingers_.end()) fingers_.erase(it);
                fingers_.push_back({t.id, t.location, t.location});
            } else {
                it->last = t.location;
            }
        }
        if (transition() || !running_) {
            // The fingers are still followed during a transition, but nobody claims them. One held
            // until after it sends its later moves to standard handlers only.
            claims_.clear();
            continue;
        }
        dispatchTouches(phase, touches);
    }
}

// Targeted handlers get one touch at a time and may keep it from the others; standard handlers
// then get what is left as one set.
void Stage::dispatchTouches(TouchPhase phase, std::vector<Touch>& touches) {
    std::vector<Node*> nodes;
    collectHandlers(*running_, nodes);
    std::vector<Node*> targeted;
    std::vector<Node*> standard;
    for (Node* n : nodes) {
        auto* h = dynamic_cast<TouchHandler*>(n);
        (h->touchMode() == TouchHandler::Mode::Targeted ? targeted : standard).push_back(n);
    }
    // Lower priority numbers come first; the stable sort keeps tree order among equals.
    std::stable_sort(targeted.begin(), targeted.end(), [](Node* a, Node* b) {
        return dynamic_cast<TouchHandler*>(a)->touchPriority() < dynamic_cast<TouchHandler*>(b)->touchPriority();
    });
    // A claim can outlast its node, so its pointer is looked up among the handlers just collected
    // before it is used.
    auto stillThere = [&](Node* n) { return std::find(nodes.begin(), nodes.end(), n) != nodes.end(); };

    std::vector<Touch> left;
    for (const Touch& t : touches) {
        bool swallowed = false;
        if (phase == TouchPhase::Began) {
            std::erase_if(claims_, [&](const Claim& c) { return c.id == t.id; });
            for (Node* n : targeted) {
                auto* h = dynamic_cast<TouchHandler*>(n);
                // The mode is read again because a handler called earlier in this dispatch may
                // have changed it.
                if (h->touchMode() != TouchHandler::Mode::Targeted) continue;
                if (h->touchBegan(t)) {
                    claims_.push_back({t.id, n});
                    // With priorities -1, 0 and 2, if the handler at 0 claims and swallows the
                    // touch, the one at 2 and the standard handlers do not get it. A claim without
                    // swallowing lets the next ones claim it too.
                    if (h->swallowsTouches()) {
                        swallowed = true;
                        break;
                    }
                }
            }
        } else {
            // Works on a copy, since a handler may stop the animation, and that clears claims_
            // during the loop.
            std::vector<Claim> mine;
            for (const Claim& c : claims_)
                if (c.id == t.id) mine.push_back(c);
            for (const Claim& c : mine) {
                if (!stillThere(c.handler)) continue;
                auto* h = dynamic_cast<TouchHandler*>(c.handler);
                if (phase == TouchPhase::Moved) h->touchMoved(t);
                else if (phase == TouchPhase::Ended) h->touchEnded(t);
                else h->touchCancelled(t);
                // No break here: each handler that claimed the touch hears of it, and one that
                // swallows is enough to keep it from the standard handlers.
                if (h->swallowsTouches()) swallowed = true;
            }
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
                std::erase_if(claims_, [&](const Claim& c) { return c.id == t.id; });
        }
        if (!swallowed) left.push_back(t);
    }
    if (left.empty()) return;
    for (Node* n : standard) {
        if (!stillThere(n)) continue;
        auto* h = dynamic_cast<TouchHandler*>(n);
        if (h->touchMode() != TouchHandler::Mode::Standard) continue;
        switch (phase) {
            case TouchPhase::Began: h->touchesBegan(left); break;
            case TouchPhase::Moved: h->touchesMoved(left); break;
            case TouchPhase::Ended: h->touchesEnded(left); break;
            case TouchPhase::Cancelled: h->touchesCancelled(left); break;
        }
    }
}

void Stage::dispatchBack() {
    if (!running_) return;
    // The screens are collected before any is called, because backPressed may change the tree.
    std::vector<Screen*> screens;
    std::vector<Node*> stack{running_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (auto* s = dynamic_cast<Screen*>(n); s && s->backKeyEnabled()) screens.push_back(s);
        // Children are pushed last to first, so the first is popped first: for A and B the stack
        // gets B, then A, and A's whole branch comes before B.
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it) stack.push_back(it->get());
    }
    for (Screen* s : screens) s->backPressed();
}

}  // namespace kite
