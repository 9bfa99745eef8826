#include "engine/ui/Button.h"

#include "engine/scene/Scene.h"

namespace vq {

void Button::SetHandler(std::string name, Binder::Action action, const Ref<Component>& owner) {
  handler_name_ = std::move(name);
  action_ = std::move(action);
  owner_ = owner;
}

void Button::OnPointerUp(Vec2 at) {
  // The test is made again because a cover may have come up since the press.
  if (!IsInteractable() || !owner_ || Scene::Instance().HitTest(at) != &GetNode()) return;
  ++clicks_;
  action_({GetNode(), arg_});
}

}  // namespace vq
