#pragma once
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Button.h"

namespace kite {

// A menu: a node that holds buttons and takes the touches that begin on one
// of them. It is a targeted touch handler of a high priority that swallows a
// touch which begins on an enabled, visible button and presses the button
// when the touch ends on it.
class ButtonGroup : public Node, public TouchHandler {
public:
    static constexpr int kPriority = -128;

    static std::unique_ptr<ButtonGroup> create(std::vector<std::unique_ptr<Button>> buttons);
    Button* addButton(std::unique_ptr<Button> button, int z = 0);
    void setEnabled(bool on) { enabled_ = on; }

    bool touchBegan(const Touch& t) override;
    void touchMoved(const Touch& t) override;
    void touchEnded(const Touch& t) override;
    void touchCancelled(const Touch& t) override;

    std::string className() const override { return "ButtonGroup"; }

private:
    Button* buttonAt(Vec2 scenePoint) const;
    Button* active_ = nullptr;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace kite
