#pragma once

#include <string>

#include "engine/scene/Binder.h"

namespace vq {

// The tint of a button's picture while it cannot be used.
inline constexpr Color kGreyed{0.5f, 0.5f, 0.5f, 1};

// Calls its handler when the pointer is pressed and released on its node.
class Button : public Component {
 public:
  void SetHandler(std::string name, Binder::Action action, const Ref<Component>& owner);
  [[nodiscard]] const std::string& HandlerName() const { return handler_name_; }

  // What the handler gets as Click::arg.
  void SetArg(std::string arg) { arg_ = std::move(arg); }

  // A button that is not interactable still keeps the pointer from what lies behind it.
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // The same for a moment, against a double tap, without undoing the game's own setting.
  void SetGuarded(bool guarded) { guarded_ = guarded; }
  [[nodiscard]] bool IsInteractable() const { return interactable_ && !guarded_; }

  [[nodiscard]] int ClickCount() const { return clicks_; }

 private:
  void Awake() override { GetNode().SetTakesPointer(true); }
  void OnPointerUp(Vec2 at) override;

  std::string handler_name_;
  std::string arg_;
  Binder::Action action_;
  Ref<Component> owner_;
  int clicks_ = 0;
  bool interactable_ = true;
  bool guarded_ = false;
};

}  // namespace vq
