#pragma once

#include "engine/scene/Node.h"

namespace vq {

// Shows its node's first child through the node's rectangle and scrolls it up and down, by drag, with
// inertia, and by wheel. A drag that begins on a button inside it is no tap.
class ScrollView : public Component {
 public:
  // How far the content's top lies above the view's; 0 shows the top. Kept within the content.
  [[nodiscard]] float Offset() const { return offset_; }
  void ScrollTo(float offset);

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnPointerDown(Vec2 at) override;
  void OnPointerDrag(Vec2 at) override;
  void OnPointerUp(Vec2 /*at*/) override { held_ = false; }
  void OnPointerCancel() override { held_ = false; }
  [[nodiscard]] bool ClaimsDrag(Vec2 since_press) const override;
  bool OnWheel(float notches) override;

  float offset_ = 0;
  float velocity_ = 0;   // units a frame
  float dragged_ = 0;    // since the last frame
  float pointer_y_ = 0;  // local
  bool held_ = false;
};

}  // namespace vq
