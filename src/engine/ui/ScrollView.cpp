/*
 * Moves a node's first child up and down behind the node's rectangle. The pointer and wheel
 * handlers record drag and speed; once a frame LateUpdate turns these into an offset, keeps it in
 * range and moves the content.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Layout.h"

namespace vq {
namespace {

constexpr float kDragThreshold = 14;  // world units that a tap may wander
constexpr float kFriction = 0.94f;    // the share of the speed that is left after a frame
constexpr float kRestSpeed = 0.2f;
constexpr float kWheelSpeed = 9;  // a notch carries about 150 units

}  // namespace

void ScrollView::ScrollTo(float offset) {
  offset_ = offset;
  velocity_ = 0;
}

void ScrollView::Awake() {
  GetNode().SetClips(true);
  GetNode().SetTakesPointer(true);
}

void ScrollView::LateUpdate() {
  if (GetNode().ChildCount() == 0) return;
  Node& content = GetNode().Child(0);
  // Arranged first, because the range below needs the content's height of this frame.
  if (auto* layout = content.TryGet<Layout>()) layout->Arrange();

  const float dragged = std::exchange(dragged_, 0.0f);
  if (held_ || dragged != 0) {
    // While a held pointer rests, the speed halves each frame, so a pause before the release
    // leaves little glide.
    velocity_ = Lerp(velocity_, dragged, 0.5f);
    offset_ += dragged;
  } else {
    offset_ += velocity_;
    velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : velocity_ * kFriction;
  }

  const float within = std::clamp(offset_, 0.0f, std::max(content.Size().y - GetNode().Size().y, 0.0f));
  // Through ScrollTo, so that the glide stops at either end as well.
  if (within != offset_) ScrollTo(within);
  content.SetY(GetNode().Bounds().max.y - content.Bounds().max.y + offset_);
}

void ScrollView::OnPointerDown(Vec2 at) {
  held_ = true;
  velocity_ = 0;
  pointer_y_ = GetNode().ToLocal(at).y;
}

void ScrollView::OnPointerDrag(Vec2 at) {
  const float y = GetNode().ToLocal(at).y;
  dragged_ += y - std::exchange(pointer_y_, y);
}

bool ScrollView::ClaimsDrag(Vec2 since_press) const { return std::abs(since_press.y) > kDragThreshold; }

bool ScrollView::OnWheel(float notches) {
  velocity_ -= notches * kWheelSpeed;
  return true;
}

}  // namespace vq
