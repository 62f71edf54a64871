/*
 * Wraps the construction of every action, so that a screen can write an animation as one nested
 * expression. Each function returns a unique_ptr, and passing it to a composite or an easing hands
 * over ownership, so an action belongs to one place. Timed actions come back as IntervalPtr and
 * the rest as TweenPtr; since easings take only an IntervalPtr, instants and composites cannot be
 * eased. Nothing happens to a node until the finished action is started on it.
 */
#pragma once
// The action vocabulary that screens use, as small factory functions:
//   node->runAction(sequence(wait(0.5), call([this] { sVoice1(); }), moveBy({0, -768}, 1)));
// Values come first, then the seconds they take, as in "move by (dx, dy) over t".
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/Composites.h"
#include "engine/actions/Easing.h"
#include "engine/actions/Instants.h"
#include "engine/actions/Motion.h"

namespace kite {

using TweenPtr = std::unique_ptr<Tween>;
using IntervalPtr = std::unique_ptr<IntervalTween>;

// The classes take the seconds first, so these functions swap the order of the arguments.
inline IntervalPtr wait(double s) { return std::make_unique<Delay>(s); }
inline IntervalPtr moveBy(Vec2 d, double s) { return std::make_unique<MoveBy>(s, d); }
inline IntervalPtr moveTo(Vec2 to, double s) { return std::make_unique<MoveTo>(s, to); }
inline IntervalPtr jumpBy(Vec2 d, float height, int jumps, double s) { return std::make_unique<JumpBy>(s, d, height, jumps); }
inline IntervalPtr jumpTo(Vec2 to, float height, int jumps, double s) { return std::make_unique<JumpTo>(s, to, height, jumps); }
inline IntervalPtr rotateBy(float degrees, double s) { return std::make_unique<RotateBy>(s, degrees); }
inline IntervalPtr rotateTo(float degrees, double s) { return std::make_unique<RotateTo>(s, degrees); }
inline IntervalPtr scaleTo(float scale, double s) { return std::make_unique<ScaleTo>(s, scale, scale); }
inline IntervalPtr scaleTo(float sx, float sy, double s) { return std::make_unique<ScaleTo>(s, sx, sy); }
inline IntervalPtr fadeIn(double s) { return std::make_unique<Fade>(s, true); }
inline IntervalPtr fadeOut(double s) { return std::make_unique<Fade>(s, false); }
// `s` covers all the blinks together: blink(3, 1.5) gives each one half a second.
inline IntervalPtr blink(int times, double s) { return std::make_unique<Blink>(s, times); }
inline IntervalPtr progressTo(float percent, double s) { return std::make_unique<ProgressTo>(s, percent); }
// Takes no total time, unlike its neighbours: `delay` is the seconds per frame, and the length
// follows from frames, delay and loops.
inline IntervalPtr animateFrames(std::vector<SpriteFrame> frames, double delay, int loops = 1) {
    return std::make_unique<FrameAnimation>(std::move(frames), delay, loops);
}

inline TweenPtr place(Vec2 at) { return std::make_unique<Place>(at); }
inline TweenPtr flipX(bool on) { return std::make_unique<Flip>(true, on); }
inline TweenPtr flipY(bool on) { return std::make_unique<Flip>(false, on); }
inline TweenPtr show() { return std::make_unique<SetVisible>(true); }
inline TweenPtr hide() { return std::make_unique<SetVisible>(false); }
inline TweenPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
// Has its own name so that the parameter type settles which constructor of Call is used, even for
// a lambda that would fit both.
inline TweenPtr callWith(std::function<void(Node*)> fn) { return std::make_unique<Call>(std::move(fn)); }
inline TweenPtr removeSelf() { return std::make_unique<RemoveSelf>(); }

// Pushes the parts one by one because an initializer list would have to copy them, and a
// unique_ptr cannot be copied. The fold runs left to right, which keeps the order written. A part
// held in a variable must be passed with std::move.
template <class... Parts>
TweenList tweenList(Parts&&... parts) {
    TweenList list;
    list.reserve(sizeof...(parts));
    (list.push_back(std::forward<Parts>(parts)), ...);
    return list;
}
template <class... Parts>
TweenPtr sequence(Parts&&... parts) {
    return std::make_unique<Sequence>(tweenList(std::forward<Parts>(parts)...));
}
// For a list built at run time; it must be moved in too, as its elements cannot be copied.
inline TweenPtr sequence(TweenList parts) { return std::make_unique<Sequence>(std::move(parts)); }
template <class... Parts>
TweenPtr together(Parts&&... parts) {
    return std::make_unique<Together>(tweenList(std::forward<Parts>(parts)...));
}
inline TweenPtr together(TweenList parts) { return std::make_unique<Together>(std::move(parts)); }
// With `times` of 0 or less the part is never started, and the action is done at its first step.
inline TweenPtr repeat(TweenPtr part, int times) { return std::make_unique<Repeat>(std::move(part), times); }
// Never reports that it is done, so parts placed after it in a sequence are not reached, and a
// together holding it does not end by itself.
inline TweenPtr forever(TweenPtr part) { return std::make_unique<Repeat>(std::move(part), Tween::kForever); }

// `rate` matters only for In, Out and InOut, which is why the sine, back and bounce helpers below
// leave it out.
inline IntervalPtr eased(IntervalPtr inner, Ease kind, double rate = 2.0) {
    return std::make_unique<EasedTween>(std::move(inner), kind, rate);
}
inline IntervalPtr easeIn(IntervalPtr inner, double rate) { return eased(std::move(inner), Ease::In, rate); }
inline IntervalPtr easeOut(IntervalPtr inner, double rate) { return eased(std::move(inner), Ease::Out, rate); }
inline IntervalPtr sineIn(IntervalPtr inner) { return eased(std::move(inner), Ease::SineIn); }
inline IntervalPtr sineOut(IntervalPtr inner) { return eased(std::move(inner), Ease::SineOut); }
inline IntervalPtr backIn(IntervalPtr inner) { return eased(std::move(inner), Ease::BackIn); }
inline IntervalPtr backOut(IntervalPtr inner) { return eased(std::move(inner), Ease::BackOut); }
inline IntervalPtr bounceOut(IntervalPtr inner) { return eased(std::move(inner), Ease::BounceOut); }

}  // namespace kite
