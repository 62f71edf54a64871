/*
 * Keeps the scene tree and, per node, lists of running tweens and timed callbacks. In a frame,
 * beginFrame() raises the frame number, advance() skips entries started under that same number,
 * and releaseRemoved() ends the nodes taken out meanwhile. While a node's advance() is on the
 * stack, stopped entries stay in its lists with their alive flag cleared, and the outermost
 * advance() erases them. The counters and the list of removed nodes are shared by all nodes
 * without a lock, so the tree belongs to one thread.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Tween.h"

namespace kite {

namespace {

std::uint64_t gFrame = 0;
std::uint64_t gArrival = 0;
std::uint64_t gChanges = 0;
// Nodes removed during a frame live on until the frame ends. The list is
// never destroyed: a runtime that ends at exit still releases into it, and
// the order in which statics of different files end is not defined. It is
// empty by then (the runtime's end releases what is left).
std::vector<std::unique_ptr<Node>>& removedNodes() {
    static auto* nodes = new std::vector<std::unique_ptr<Node>>();
    return *nodes;
}

}  // namespace

struct Node::ActionEntry {
    std::unique_ptr<Tween> tween;
    RunFlag flag;
    int tag = kNoTag;
    std::uint64_t startFrame = 0;
};

struct Node::ScheduleEntry {
    std::string key;
    double interval = 0;
    double elapsed = 0;
    std::function<void(double)> fn;
    bool alive = true;
    std::uint64_t startFrame = 0;
};

Node::Node() : arrival_(++gArrival) {}

Node::~Node() {
    for (auto& a : actions_) a->flag.alive = false;
}

void Node::touch() { ++gChanges; }
std::uint64_t Node::changeCounter() { return gChanges; }
void Node::beginFrame() { ++gFrame; }
std::uint64_t Node::currentFrame() { return gFrame; }

void Node::releaseRemoved() {
    // Releasing a node may remove further nodes (destructors of screens never
    // do, but be safe): loop until the list stays empty.
    while (!removedNodes().empty()) {
        // With the list moved out first, a destructor that removes more nodes appends to the
        // emptied list, not to the vector being destroyed.
        auto batch = std::move(removedNodes());
        removedNodes().clear();
        batch.clear();
    }
}

Node* Node::addChild(std::unique_ptr<Node> child, int z, int tag) {
    if (!child || child->parent_ != nullptr) return nullptr;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    raw->arrival_ = ++gArrival;
    if (tag != kNoTag) raw->tag_ = tag;
    // Keep children sorted by z, then by arrival.
    auto pos = std::upper_bound(children_.begin(), children_.end(), z,
                                [](int zz, const std::unique_ptr<Node>& n) { return zz < n->z_; });
    // With children at z 0, 0, 1, a new child at z 0 goes in at index 2: after its equals, before
    // the 1.
    children_.insert(pos, std::move(child));
    touch();
    return raw;
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    // Reinserting puts the child after its siblings of equal z, even when z is unchanged. Its tag
    // stays, because addChild() leaves it alone for kNoTag, and its actions keep running.
    auto owned = child->detachFromParent();
    addChild(std::move(owned), z);
}

std::unique_ptr<Node> Node::detachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
    if (it == siblings.end()) return nullptr;
    // Ownership leaves the slot before the erase; erasing first would destroy this node inside its
    // own method.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    touch();
    return self;
}

void Node::removeFromParent() {
    auto self = detachFromParent();
    if (!self) return;
    self->cleanupTree();
    removedNodes().push_back(std::move(self));
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

// Looks at direct children only and returns the first in drawing order when tags repeat; kNoTag
// finds the first untagged child.
Node* Node::childByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

void Node::cleanupTree() {
    stopAllActions();
    unscheduleAll();
    for (auto& c : children_) c->cleanupTree();
}

Affine Node::localTransform() const {
    // Translate to the position, turn (clockwise), scale, then move the anchor
    // point of the content rectangle onto the origin.
    const double rad = -rotation_ * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(rad));
    const float sn = static_cast<float>(std::sin(rad));
    const float ax = anchor_.x * size_.x;
    const float ay = anchor_.y * size_.y;
    Affine t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    // Solves for the shift that lands the anchor on position_. For size 10 x 20, anchor 0.5, 0.5,
    // scale 1, rotation 90 and position 100, 100: a = 0, b = -1, c = 1, d = 0, the anchor is at 5,
    // 10, and so tx = 90 and ty = 105.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

Affine Node::worldTransform() const {
    Affine t = localTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Rect Node::boundingBox() const { return localTransform().bounds({0, 0, size_.x, size_.y}); }

Vec2 Node::toLocal(Vec2 worldPoint) const { return worldTransform().inverse().apply(worldPoint); }

bool Node::visibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

const Node* Node::root() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Tween* Node::runAction(std::unique_ptr<Tween> action, int tag) {
    if (!action) return nullptr;
    auto entry = std::make_unique<ActionEntry>();
    entry->tween = std::move(action);
    entry->tag = tag;
    entry->startFrame = gFrame;
    Tween* raw = entry->tween.get();
    ActionEntry& e = *entry;
    // The entry lives on the heap, so e and raw stay valid if start() adds further actions and the
    // vector grows.
    actions_.push_back(std::move(entry));
    raw->start(*this, e.flag);
    return raw;
}

void Node::stopAllActions() {
    for (auto& a : actions_) {
        if (!a->flag.alive) continue;
        a->flag.alive = false;
        a->tween->stop();
    }
    if (advancing_ == 0) actions_.clear();
}

void Node::stopActionsByTag(int tag) {
    for (auto& a : actions_) {
        if (!a->flag.alive || a->tag != tag) continue;
        a->flag.alive = false;
        a->tween->stop();
    }
}

int Node::runningActionCount() const {
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(), [](const auto& a) { return a->flag.alive; }));
}

void Node::schedule(const std::string& key, double interval, std::function<void(double)> fn) {
    // Ends the live entry under this key, so the interval starts afresh. The new fn must not be
    // empty, since advance() calls it unchecked.
    unschedule(key);
    auto entry = std::make_unique<ScheduleEntry>();
    entry->key = key;
    entry->interval = interval < 0 ? 0 : interval;
    entry->fn = std::move(fn);
    entry->startFrame = gFrame;
    schedules_.push_back(std::move(entry));
}

// Only marks the entry: a callback may unschedule its own key, and erasing here would destroy that
// function while it runs.
void Node::unschedule(const std::string& key) {
    for (auto& s : schedules_)
        if (s->key == key) s->alive = false;
}

void Node::unscheduleAll() {
    for (auto& s : schedules_) s->alive = false;
    if (advancing_ == 0) schedules_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(schedules_.begin(), schedules_.end(), [&](const auto& s) { return s->alive && s->key == key; });
}

void Node::advance(double dt) {
    ++advancing_;
    // Entries are stable on the heap; new ones are appended and skipped until
    // the next frame, finished or stopped ones are dropped afterwards.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        ActionEntry* a = actions_[i].get();
        if (!a->flag.alive || a->startFrame >= gFrame) continue;
        Progress p = a->tween->step(dt);
        if (p.done) a->flag.alive = false;
    }
    for (std::size_t i = 0; i < schedules_.size(); ++i) {
        ScheduleEntry* s = schedules_[i].get();
        if (!s->alive || s->startFrame >= gFrame) continue;
        if (s->interval <= 0) {
            s->fn(dt);
            continue;
        }
        s->elapsed += dt;
        // With interval 0.5 and dt 0.2, elapsed reaches 0.6 on the third frame: fn gets 0.6 and
        // 0.1 carries over. It fires at most once per advance(). The tolerance absorbs rounding:
        // ten steps of 0.1 sum to just under 1.0 yet fire an interval of 1, and the tiny negative
        // remainder is then set to 0.
        if (s->elapsed + 1e-9 >= s->interval) {
            double fired = s->elapsed;
            s->elapsed -= s->interval;
            if (s->elapsed < 0) s->elapsed = 0;
            s->fn(fired);
        }
    }
    --advancing_;
    if (advancing_ == 0) {
        std::erase_if(actions_, [](const auto& a) { return !a->flag.alive; });
        std::erase_if(schedules_, [](const auto& s) { return !s->alive; });
    }
}

std::string Node::className() const { return "Node"; }

}  // namespace kite
