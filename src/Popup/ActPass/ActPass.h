#pragma once

#include "config/records/Options.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// The curtain over a change of scene. It emits one event while the screen is covered and another once it has
// gone, each of them once however often it is suspended. Options: ActPassParamImpl.
class ActPass : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideBefore() override;
  void HideAfter(bool suspended) override;

  void AnnounceStart();

  Ref<ClipPlayer> spine_;
  ActPassParamImpl actPassParam_;
  bool start_announced_ = false;
};

}  // namespace vq
