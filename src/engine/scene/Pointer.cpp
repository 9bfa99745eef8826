/*
 * Sends one pointer's press, drags and release to the components of the node that was hit, the
 * captor. Down sets the captor, Move may hand it to an ancestor, and Up or Cancel clears it. Once
 * the captor is gone or hidden, the next Move or Up becomes a Cancel.
 */
#include "engine/scene/Pointer.h"

#include "engine/core/Guard.h"
#include "engine/scene/Scene.h"

namespace vq {

template <class Hook>
void Pointer::Send(const Ref<Node>& node, Hook hook) {
  if (!node) return;
  for (Component* component : node->Components()) Guarded(*component, [&] { hook(*component); });
}

template <class Test>
Node* Pointer::FindUpwards(Node* from, Test test) {
  for (Node* node = from; node != nullptr; node = node->Parent()) {
    // The test may act as well as answer, as OnWheel does: the search stops at the first true, so
    // nothing further up is asked.
    if (std::ranges::any_of(node->Components(), [&](Component* c) { return c->IsRunning() && test(*c); })) {
      return node;
    }
  }
  return nullptr;
}

void Pointer::Down(Vec2 at) {
  // Ends a press that is still open, so that no down goes without its up or cancel.
  Cancel();
  captor_ = Scene::Instance().HitTest(at);
  pressed_at_ = at;
  Send(captor_, [at](Component& component) { component.OnPointerDown(at); });
}

void Pointer::Move(Vec2 at) {
  if (!captor_ || !captor_->IsShown()) return Cancel();
  const Vec2 way = at - pressed_at_;
  if (Node* claimant = FindUpwards(captor_->Parent(), [way](Component& c) { return c.ClaimsDrag(way); })) {
    Cancel();
    captor_ = claimant;
    // The claimant gets its down at the original press point and then the drag below, so it sees
    // the whole way moved so far.
    Send(captor_, [from = pressed_at_](Component& component) { component.OnPointerDown(from); });
  }
  Send(captor_, [at](Component& component) { component.OnPointerDrag(at); });
}

void Pointer::Up(Vec2 at) {
  if (!captor_ || !captor_->IsShown()) return Cancel();
  // The captor is cleared before the hooks run, so a Cancel from inside one finds nothing to send.
  Send(std::exchange(captor_, {}), [at](Component& component) { component.OnPointerUp(at); });
}

void Pointer::Cancel() {
  Send(std::exchange(captor_, {}), [](Component& component) { component.OnPointerCancel(); });
}

void Pointer::Wheel(Vec2 at, float notches) {
  FindUpwards(Scene::Instance().HitTest(at), [notches](Component& c) { return c.OnWheel(notches); });
}

}  // namespace vq
