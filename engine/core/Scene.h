#pragma once
#include "engine/core/Node.h"

namespace kite {

// The root of one screen's tree, filling the design area.
class Scene : public Node {
public:
    Scene();
    static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
    std::string className() const override { return "Scene"; }
    // The class of the screen it shows (its first child), or "Scene" when empty.
    std::string screenName() const;
};

}  // namespace kite
