/*
 * Actions that change the node, or call out, in the single step that reaches them, using no time.
 */
#include "engine/actions/Instants.h"

#include "engine/core/Node.h"
#include "engine/nodes/Sprite.h"

namespace kite {

void Place::fire() { target_->setPosition(at_); }

void Flip::fire() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    // On a node that is not a Sprite the flip does nothing.
    if (!sprite) return;
    if (horizontal_) sprite->setFlipX(on_);
    else sprite->setFlipY(on_);
}

void SetVisible::fire() { target_->setVisible(on_); }

void Call::fire() {
    if (fn_) fn_();
    else if (withNode_) withNode_(target_);
}

void RemoveSelf::fire() { target_->removeFromParent(); }

}  // namespace kite
