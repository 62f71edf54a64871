/*
 * Sizes a scene to the default design area and anchors it at its origin, so the anchor adds no
 * shift to its children's coordinates.
 */
#include "engine/core/Scene.h"

#include "engine/stage/Stage.h"

namespace kite {

Scene::Scene() {
    setContentSize(Stage::kDefaultDesignSize);
    setAnchor({0, 0});
}

std::string Scene::screenName() const { return children().empty() ? className() : children().front()->className(); }

}  // namespace kite
