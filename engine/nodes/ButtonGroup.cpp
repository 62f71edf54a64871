/*
 * Follows one touch at a time over the group's buttons. touchBegan() claims it, touchMoved()
 * shifts the pressed look to the button under the finger, and touchEnded() or touchCancelled()
 * releases it. tracking_ stays true while active_ is null, so a finger may leave the buttons and
 * come back.
 */
#include "engine/nodes/ButtonGroup.h"

namespace kite {

std::unique_ptr<ButtonGroup> ButtonGroup::create(std::vector<std::unique_ptr<Button>> buttons) {
    auto g = std::make_unique<ButtonGroup>();
    g->setAnchor({0, 0});
    g->setTouchMode(Mode::Targeted, kPriority, true);
    for (auto& b : buttons) g->addButton(std::move(b));
    return g;
}

Button* ButtonGroup::addButton(std::unique_ptr<Button> button, int z) { return add(std::move(button), z); }

Button* ButtonGroup::buttonAt(Vec2 scenePoint) const {
    // Topmost first: children are kept in drawing order.
    for (auto it = children().rbegin(); it != children().rend(); ++it) {
        auto* b = dynamic_cast<Button*>(it->get());
        if (b && b->visible() && b->enabled() && b->hit(scenePoint)) return b;
    }
    return nullptr;
}

bool ButtonGroup::touchBegan(const Touch& t) {
    if (tracking_ || !enabled_ || !visibleInTree()) return false;
    active_ = buttonAt(t.location);
    if (!active_) return false;
    tracking_ = true;
    active_->select();
    return true;
}

void ButtonGroup::touchMoved(const Touch& t) {
    if (!tracking_) return;
    Button* now = buttonAt(t.location);
    if (now == active_) return;
    if (active_) active_->unselect();
    active_ = now;
    if (active_) active_->select();
}

void ButtonGroup::touchEnded(const Touch& t) {
    if (!tracking_) return;
    tracking_ = false;
    Button* now = buttonAt(t.location);
    if (active_) active_->unselect();
    // Buttons that became hidden or disabled during the touch are not found by buttonAt(), so they
    // are not pressed.
    Button* pressed = (now == active_) ? active_ : nullptr;
    active_ = nullptr;
    // Comes last, after the state is reset and the button unselected: a callback finds the group
    // idle, and a ToggleButton releases its old item before it moves to the next.
    if (pressed) pressed->activate();
}

void ButtonGroup::touchCancelled(const Touch&) {
    tracking_ = false;
    if (active_) active_->unselect();
    active_ = nullptr;
}

}  // namespace kite
