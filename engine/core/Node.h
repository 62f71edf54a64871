#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace kite {

class Tween;
struct RunFlag;

// A node of the scene graph. A node owns its children; everything else that
// points at a node (a screen's members, a touch claim) is an observer. Removing
// a node from its parent stops its actions and scheduled callbacks at once, so
// none of them ever runs on a node that is gone; the node itself is released at
// the end of the frame, so a callback that removes its own node returns safely.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Tree ----------------------------------------------------------------
    // Adds `child` (owned from now on) above the children of lower or equal z.
    Node* addChild(std::unique_ptr<Node> child, int z = 0, int tag = kNoTag);
    template <class T>
    T* add(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        T* raw = child.get();
        addChild(std::move(child), z, tag);
        return raw;
    }
    // Detaches this node, stops its actions and schedules (and those of its
    // subtree) and releases it at the end of the frame. No-op without a parent.
    void removeFromParent();
    // Detaches and hands the node back to the caller without stopping anything.
    std::unique_ptr<Node> detachFromParent();
    void removeAllChildren();
    Node* childByTag(int tag) const;
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }
    // Children in drawing order (z, then the order they were added).
    void reorderChild(Node* child, int z);

    // Properties ------------------------------------------------------------
    static constexpr int kNoTag = -1;
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    int z() const { return z_; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; touch(); }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void translate(Vec2 d) { setPosition(position_ + d); }

    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; touch(); }

    Vec2 contentSize() const { return size_; }
    void setContentSize(Vec2 s) { size_ = s; touch(); }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; meaningful when both axes agree.
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; touch(); }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; touch(); }

    // Degrees, positive clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float deg) { rotation_ = deg; touch(); }

    // 0 to 255. Opacity does not cascade: a child keeps its own (a node made
    // of parts, such as a button of images, passes it on itself).
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) {
        opacity_ = o;
        touch();
        opacityChanged();
    }

    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; touch(); }

    // Visibility cascades: a hidden node hides its subtree.
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; touch(); }

    // Geometry ---------------------------------------------------------------
    // From this node's content space to its parent's space.
    Affine localTransform() const;
    // From this node's content space to the scene's (design) space.
    Affine worldTransform() const;
    // The axis-aligned box, in the parent's space, of the transformed content
    // rectangle (anchor, scale and rotation count).
    Rect boundingBox() const;
    Vec2 toLocal(Vec2 worldPoint) const;
    // True while this node and every ancestor is visible.
    bool visibleInTree() const;
    // The root of the tree this node belongs to.
    const Node* root() const;

    // Actions ----------------------------------------------------------------
    // Starts `action` on this node; it first advances in the next frame.
    Tween* runAction(std::unique_ptr<Tween> action, int tag = kNoTag);
    void stopAllActions();
    void stopActionsByTag(int tag);
    int runningActionCount() const;

    // Scheduled callbacks ----------------------------------------------------
    // Calls `fn(dt)` every `interval` seconds (0 = every frame); the first
    // call comes one interval after scheduling. One callback per key.
    void schedule(const std::string& key, double interval, std::function<void(double)> fn);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // Advances this node's actions and schedules by dt (not its children).
    void advance(double dt);
    // Stops actions and schedules of this node and its whole subtree.
    void cleanupTree();

    // Drawing hooks ------------------------------------------------------------
    // A per-node serial that changes on every visible property change, used by
    // renderers to tell whether anything needs drawing again.
    static std::uint64_t changeCounter();
    // The class name written to dumps.
    virtual std::string className() const;
    // Extra fields for dumps and renderers.
    virtual std::string textureFile() const { return {}; }

    // Frames: actions and schedules started in a frame first advance in the next.
    static void beginFrame();
    static std::uint64_t currentFrame();
    // Releases the nodes removed since the last call. The stage calls it at the
    // end of every frame.
    static void releaseRemoved();

protected:
    // Marks the picture as changed.
    static void touch();
    // Called after every opacity change.
    virtual void opacityChanged() {}

private:
    struct ActionEntry;
    struct ScheduleEntry;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int tag_ = kNoTag;
    int z_ = 0;
    std::uint64_t arrival_ = 0;

    Vec2 position_{0, 0};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 size_{0, 0};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    std::uint8_t opacity_ = 255;
    Color3 color_ = kWhite;
    bool visible_ = true;

    std::vector<std::unique_ptr<ActionEntry>> actions_;
    std::vector<std::unique_ptr<ScheduleEntry>> schedules_;
    int advancing_ = 0;
};

}  // namespace kite
