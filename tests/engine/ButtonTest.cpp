// Buttons: their images are their picture, so a fade of the button shows.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/actions/Tweens.h"
#include "engine/nodes/Button.h"

using namespace kite;

// Six frames of a sixtieth of a second take a 0.2 s fade to about its halfway point, so the
// button's opacity has left 255 by the time the images are compared with it.
TEST(Button, ImagesTakeTheButtonsOpacityAndToggleItemsTakeTheToggles) {
    Runtime::reset();
    auto button = ImageButton::create("gfx/a.png", "gfx/b.png");
    button->runAction(fadeOut(0.2));
    for (int i = 0; i < 6; ++i) {
        Node::beginFrame();
        button->advance(1.0 / 60.0);
    }
    EXPECT_EQ(button->normalImage()->opacity(), button->opacity());
    EXPECT_EQ(button->selectedImage()->opacity(), button->opacity());
    // Without this check, a fade that never ran would pass, with button and images all still at
    // 255.
    EXPECT_LT(button->opacity(), 255);

    // The toggle takes ownership of both buttons through the move, so they are reached through
    // item() afterwards. The cast below holds because each one was made as an ImageButton.
    std::vector<std::unique_ptr<Button>> items;
    items.push_back(ImageButton::create("gfx/a.png", ""));
    items.push_back(ImageButton::create("gfx/b.png", ""));
    auto toggle = ToggleButton::create(std::move(items));
    toggle->setOpacity(40);
    for (int i = 0; i < toggle->itemCount(); ++i) {
        auto* item = static_cast<ImageButton*>(toggle->item(i));
        EXPECT_EQ(item->opacity(), 40);
        EXPECT_EQ(item->normalImage()->opacity(), 40);
    }
    // A plain node's children keep their own opacity.
    Node parent;
    Node* child = parent.add(std::make_unique<Node>());
    parent.setOpacity(10);
    EXPECT_EQ(child->opacity(), 255);
    Runtime::reset();
}
