#pragma once
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"
#include "engine/stage/Transition.h"

namespace kite {

class Renderer;
class Screen;
class Trace;

// The stage runs one scene at a time, frame by frame: it dispatches the
// input of the frame, advances every action and schedule of the running scene
// (of both scenes during a transition), swaps scenes, and lets the renderer
// draw. It owns the running scene; replacing it releases the old one.
class Stage {
public:
    static constexpr Vec2 kDefaultDesignSize{1024, 768};

    Stage();
    ~Stage();

    // View and design resolution ---------------------------------------------
    // The drawing surface, in pixels. A stage has no view until one is set.
    bool hasView() const { return hasView_; }
    void setFrameSize(Vec2 pixels);
    Vec2 frameSize() const { return frame_; }
    // Exact fit: the design area is stretched to the whole frame in both
    // directions; nothing is cropped and no border is left.
    void setDesignResolution(Vec2 size);
    Vec2 designSize() const { return design_; }
    // Frame pixels per design unit, the smaller of the two directions.
    float pixelsPerUnit() const { return std::min(frame_.x / design_.x, frame_.y / design_.y); }
    Vec2 visibleSize() const { return design_; }
    // Window pixels (origin top left) to design units (origin bottom left).
    Vec2 viewToDesign(Vec2 view) const;
    Vec2 designToView(Vec2 design) const;

    // Settings of the loop ---------------------------------------------------
    void setAnimationInterval(double seconds);
    double animationInterval() const { return interval_; }
    void setStatsShown(bool on) { stats_ = on; }
    bool statsShown() const { return stats_; }
    void setDepthTest(bool on);
    bool depthTest() const { return depthTest_; }

    // Stopping the animation freezes the stage: no frame is drawn, no action
    // or schedule advances, until it is started again. Every touch in
    // progress is cancelled first, as the input queued while frozen is lost.
    void stopAnimation();
    void startAnimation();
    bool animating() const { return animating_; }
    // Ends the stage: the scene graph is torn down at the next frame and the
    // main loop stops.
    void end();
    bool ended() const { return ended_; }

    // Scenes -----------------------------------------------------------------
    // The running scene; during a transition, the transition itself.
    Scene* runningScene() const { return running_.get(); }
    // The transition that runs now, or null.
    TransitionScene* transition() const;
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene after the current frame's updates. A request
    // made while a transition runs waits for its end; the last request wins.
    void replaceScene(std::unique_ptr<Scene> scene, TransitionStyle style = {});

    // Input ------------------------------------------------------------------
    void queueTouch(TouchPhase phase, int id, Vec2 viewPixels);
    void queueBackKey();
    // Ends every touch in progress as the platform's touch-cancel does: each
    // handler that holds one gets its cancel (targeted handlers one by one,
    // standard ones as a set) and later moves and ends of those fingers are
    // dropped until they touch down again. The stage does this itself when
    // the animation stops and when a new scene takes over.
    void cancelTouches();

    // The frame ----------------------------------------------------------------
    // One frame of dt seconds: advanceClock(dt), then runFrame(). A driver
    // that injects input at the frame's time calls the two itself.
    void tick(double dt);
    void advanceClock(double dt);
    void runFrame();
    // Seconds the stage has run (stops while the animation is stopped).
    double time() const { return time_; }
    // Seconds since the stage was made, whatever it did.
    double runTime() const { return runTime_; }
    std::uint64_t frames() const { return frames_; }

    // Called at the end of a frame in which a screen became the only one
    // running (the first scene, a replacement without a transition, the end
    // of a transition), after the screen before it was released.
    void setSettledListener(std::function<void()> listener) { settled_ = std::move(listener); }

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    void setTrace(Trace* trace) { trace_ = trace; }
    Renderer* renderer() const { return renderer_; }

private:
    struct InputEvent {
        bool back = false;
        TouchPhase phase = TouchPhase::Began;
        int id = 0;
        Vec2 view;
    };
    struct Claim {
        int id;
        Node* handler;
    };

    void dispatchInput();
    void dispatchTouches(TouchPhase phase, std::vector<Touch>& touches);
    void dispatchBack();
    void collectHandlers(Node& node, std::vector<Node*>& out) const;
    void advanceTree(Node& node, double dt);
    void applyPendingScene();
    void releaseScene(std::unique_ptr<Scene> scene);
    Touch makeTouch(int id, Vec2 view);

    bool hasView_ = false;
    Vec2 frame_ = kDefaultDesignSize;
    Vec2 design_ = kDefaultDesignSize;
    double interval_ = 1.0 / 60.0;
    bool stats_ = false;
    bool depthTest_ = false;
    bool animating_ = true;
    bool ended_ = false;

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    TransitionStyle pendingStyle_;
    bool hasPending_ = false;

    std::deque<InputEvent> input_;
    std::vector<Claim> claims_;
    // Fingers that are down: where each began and where it was last seen.
    struct Finger {
        int id;
        Vec2 start;
        Vec2 last;
    };
    std::vector<Finger> fingers_;
    // Fingers whose touch was cancelled while down; their remaining events
    // belong to no touch.
    std::vector<int> cancelled_;
    std::vector<Node*> walk_;

    double time_ = 0;
    double runTime_ = 0;
    double frameDt_ = 0;
    std::uint64_t frames_ = 0;
    Renderer* renderer_ = nullptr;
    Trace* trace_ = nullptr;
    std::function<void()> settled_;
    bool settledPending_ = false;
};

}  // namespace kite
