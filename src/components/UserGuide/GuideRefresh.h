#pragma once

#include "components/UserGuide/PropGuide.h"

namespace vq {

// The offer on a stuck board: refresh, or give the level up. A press beside its buttons uncovers the board.
class GuideRefresh : public PropGuide {
 private:
  void Bind(Binder& bind) override;
  void Show() override;
  void CloseBtn();
  void OnPointerDown(Vec2 /*at*/) override { FadeTo(0); }
  void OnPointerUp(Vec2 /*at*/) override { FadeTo(1); }
  void OnPointerCancel() override { FadeTo(1); }
  void FadeTo(float opacity);
};

}  // namespace vq
