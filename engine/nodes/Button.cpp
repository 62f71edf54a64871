/*
 * Implements pressing for plain, image and toggle buttons. A group calls select() and unselect()
 * as the touch comes and goes, then activate() when it ends on the button. The composite buttons
 * own their pictures as child nodes and keep raw pointers to them, switching visibility rather
 * than swapping textures.
 */
#include "engine/nodes/Button.h"

namespace kite {

void Button::activate() {
    if (enabled_ && callback_) callback_(this);
}

// Tests in the button's own space, so its transform is taken into account; the edges count as
// inside.
bool Button::hit(Vec2 scenePoint) const {
    Vec2 p = toLocal(scenePoint);
    Vec2 s = contentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.x && p.y <= s.y;
}

std::unique_ptr<ImageButton> ImageButton::create(const std::string& normal, const std::string& selected, Callback cb) {
    auto b = std::make_unique<ImageButton>();
    b->normal_ = b->add(Sprite::fromFile(normal));
    // With no `selected` file both sprites show the same image, which select() detects by name.
    b->selectedImg_ = b->add(Sprite::fromFile(selected.empty() ? normal : selected));
    Vec2 size = b->normal_->contentSize();
    b->setContentSize(size);
    b->normal_->setAnchor({0, 0});
    b->selectedImg_->setAnchor({0, 0});
    b->selectedImg_->setVisible(false);
    b->setCallback(std::move(cb));
    return b;
}

void ImageButton::select() {
    Button::select();
    if (!normal_ || !selectedImg_) return;
    // With one file for both states the normal sprite simply stays visible; otherwise exactly one
    // of the two is shown.
    bool distinct = selectedImg_->textureFile() != normal_->textureFile();
    normal_->setVisible(!distinct);
    selectedImg_->setVisible(distinct);
}

void ImageButton::unselect() {
    Button::unselect();
    if (!normal_ || !selectedImg_) return;
    normal_->setVisible(true);
    selectedImg_->setVisible(false);
}

void ImageButton::opacityChanged() {
    if (normal_) normal_->setOpacity(opacity());
    if (selectedImg_) selectedImg_->setOpacity(opacity());
}

std::unique_ptr<ToggleButton> ToggleButton::create(std::vector<std::unique_ptr<Button>> items, Callback cb) {
    auto t = std::make_unique<ToggleButton>();
    for (auto& item : items) {
        // Null entries are dropped, so later items move down an index.
        if (!item) continue;
        item->setAnchor({0, 0});
        item->setPosition(0, 0);
        t->items_.push_back(t->add(std::move(item)));
    }
    t->setCallback(std::move(cb));
    t->setSelectedIndex(0);
    return t;
}

void ToggleButton::setSelectedIndex(int index) {
    // An index out of range changes nothing; this also covers create() with no items, where
    // items_[0] would not exist.
    if (index < 0 || index >= itemCount()) return;
    index_ = index;
    for (int i = 0; i < itemCount(); ++i) items_[i]->setVisible(i == index_);
    setContentSize(items_[index_]->contentSize());
}

void ToggleButton::select() {
    Button::select();
    if (Button* b = item(index_)) b->select();
}

void ToggleButton::unselect() {
    Button::unselect();
    if (Button* b = item(index_)) b->unselect();
}

void ToggleButton::activate() {
    if (!enabled_) return;
    // Wraps around: with three items, index 2 goes to (2 + 1) % 3 = 0. A single item stays at 0,
    // and the callback still runs.
    if (itemCount() > 0) setSelectedIndex((index_ + 1) % itemCount());
    Button::activate();
}

void ToggleButton::opacityChanged() {
    for (Button* b : items_) b->setOpacity(opacity());
}

}  // namespace kite
