#pragma once

#include "engine/scene/Node.h"

namespace vq {

// Swells a button while it is held, and drops the second click of a double tap.
class ButtonScaleEffect : public Component {
 private:
  void OnPointerDown(Vec2 at) override;
  void OnPointerUp(Vec2 /*at*/) override { Release(); }
  void OnPointerCancel() override { Release(); }
  void OnDisable() override { GetNode().SetZoom(1); }

  void Release();
  void StartGuard();
  void SetGuarded(bool guarded);

  int clickNum_ = 0;  // releases since a guard last ran out
};

}  // namespace vq
