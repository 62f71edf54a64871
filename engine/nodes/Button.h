#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/nodes/Sprite.h"

namespace kite {

// An item of a ButtonGroup. Pressing it (a touch that begins and ends on it)
// calls its callback with the item as the sender.
class Button : public Node {
public:
    using Callback = std::function<void(Button* sender)>;

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; touch(); }
    bool selected() const { return selected_; }

    // The touch went down on (or came back onto) the item.
    virtual void select() { selected_ = true; }
    virtual void unselect() { selected_ = false; }
    // The touch ended on the item.
    virtual void activate();

    // True when `scenePoint` lies within the item's content rectangle.
    bool hit(Vec2 scenePoint) const;

protected:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A button of images: `normal`, shown while pressed `selected`. The images are
// the button's own picture, so they take the button's opacity.
class ImageButton : public Button {
public:
    static std::unique_ptr<ImageButton> create(const std::string& normal, const std::string& selected,
                                               Callback cb = {});
    void select() override;
    void unselect() override;
    Sprite* normalImage() const { return normal_; }
    Sprite* selectedImage() const { return selectedImg_; }
    std::string className() const override { return "ImageButton"; }

protected:
    void opacityChanged() override;

private:
    Sprite* normal_ = nullptr;
    Sprite* selectedImg_ = nullptr;
};

// A button that cycles through its items; each press moves to the next item
// first, then calls the callback, so the callback sees the new index.
class ToggleButton : public Button {
public:
    static std::unique_ptr<ToggleButton> create(std::vector<std::unique_ptr<Button>> items, Callback cb = {});
    int selectedIndex() const { return index_; }
    void setSelectedIndex(int index);
    int itemCount() const { return static_cast<int>(items_.size()); }
    Button* item(int i) const { return i >= 0 && i < itemCount() ? items_[i] : nullptr; }

    void select() override;
    void unselect() override;
    void activate() override;
    std::string className() const override { return "ToggleButton"; }

protected:
    // Its items are its picture: they take its opacity.
    void opacityChanged() override;

private:
    std::vector<Button*> items_;
    int index_ = 0;
};

}  // namespace kite
