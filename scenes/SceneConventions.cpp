/*
 * Gives the screens their common habits as free functions that keep no state: a press animation
 * with an optional last step, a hit test on position and content size, and sprites owned by their
 * parent while the caller gets a plain pointer.
 */
#include "scenes/SceneConventions.h"

namespace scenes {

kite::TweenPtr pressAnimation(std::function<void()> then, float size) {
    using namespace kite;
    TweenList steps = tweenList(scaleTo(1.3f * size, 0.15), scaleTo(0.5f * size, 0.1), scaleTo(size, 0.1),
                                scaleTo(0.7f * size, 0.075), scaleTo(size, 0.075));
    if (then) steps.push_back(call(std::move(then)));
    return sequence(std::move(steps));
}

void playPressAnimation(kite::Node* button, std::function<void()> then, float size) {
    // Without a button nothing runs, `then` included.
    if (button) button->runAction(pressAnimation(std::move(then), size));
}

bool isTouches(const kite::Node* sprite, kite::Vec2 point, float size) {
    if (!sprite) return false;
    const kite::Vec2 p = sprite->position();
    const kite::Vec2 s = sprite->contentSize() * size;
    // The edges are outside: a sprite 40 wide at x 100 takes 81 but neither 80 nor 120.
    return p.x - s.x / 2 < point.x && point.x < p.x + s.x / 2 && p.y - s.y / 2 < point.y && point.y < p.y + s.y / 2;
}

kite::Vec2 getTouchPoint(const kite::Stage& stage, const kite::Touch& touch) { return stage.viewToDesign(touch.view); }

kite::Sprite* addSprite(kite::Node& parent, const std::string& file, kite::Vec2 at, int z) {
    auto sprite = kite::Sprite::fromFile(file);
    sprite->setPosition(at);
    return parent.add(std::move(sprite), z);
}

void addAll(kite::Node& parent, std::initializer_list<Placed> rows) {
    for (const Placed& row : rows) row.member = addSprite(parent, row.file, row.at);
}

}  // namespace scenes
