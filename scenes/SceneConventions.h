#pragma once
// What every screen shares: the scene constructor and the screens' factory,
// the button press animation, the touch helpers and the sprite helper.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/ScreenContext.h"
#include "engine/actions/Tweens.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/stage/Transition.h"
#include "scenes/BookScreen.h"

namespace scenes {

// The layer tag of the screens that use one.
inline constexpr int kLayerTag = 1;

// The book's own lettering, for scores, clocks and the moral.
inline constexpr const char* kBookFont = "fonts/MarkerFelt.ttf";

// Builds a scene around a newly built screen layer: allocate, hand it the
// context, build step (which ends in the screen's opening), tag, add. A layer
// whose build step fails is dropped and the scene stays empty.
template <class Layer>
std::unique_ptr<kite::Scene> makeScene(const ScreenContext& context, int tag = kite::Node::kNoTag) {
    auto scene = kite::Scene::create();
    auto layer = std::make_unique<Layer>();
    layer->attach(context);
    if (!layer->build()) return scene;
    scene->addChild(std::move(layer), 0, tag);
    return scene;
}

// A screen's factory for the navigator's table: its scene around a new
// `Layer`, the layer tagged `Tag`.
template <class Layer, int Tag = kite::Node::kNoTag>
std::unique_ptr<kite::Scene> sceneOf(const ScreenContext& context) {
    return makeScene<Layer>(context, Tag);
}

// The press animation: scale to 1.3, 0.5, 1.0, 0.7, 1.0 over 0.15, 0.1, 0.1,
// 0.075, 0.075 s (0.5 s in all), then `then` if given; each scale times
// `size`, for a button drawn smaller than its picture.
kite::TweenPtr pressAnimation(std::function<void()> then = {}, float size = 1.0f);
void playPressAnimation(kite::Node* button, std::function<void()> then = {}, float size = 1.0f);

// True when `point` lies strictly inside the box of the sprite's position and
// content size times `size` (the sprite's anchor, scale and rotation are not
// considered).
bool isTouches(const kite::Node* sprite, kite::Vec2 point, float size = 1.0f);
// The touch's location in design units, origin bottom left.
kite::Vec2 getTouchPoint(const kite::Stage& stage, const kite::Touch& touch);

// Makes a sprite of `file`, puts it at `at` and adds it to `parent` (later
// children are drawn on top); returns the observer pointer.
kite::Sprite* addSprite(kite::Node& parent, const std::string& file, kite::Vec2 at, int z = 0);

// One sprite of a table: the member that observes it, its file, its position.
struct Placed {
    kite::Sprite*& member;
    const char* file;
    kite::Vec2 at;
};

// Adds the rows to `parent` in table order (later rows are drawn on top).
void addAll(kite::Node& parent, std::initializer_list<Placed> rows);

}  // namespace scenes
