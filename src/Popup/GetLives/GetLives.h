#pragma once

#include "config/records/Options.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// The lives and the time to the next, with one life for coins or all of them for a video.
class GetLives : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void EventBtnRefill();
  void EventBtnFree();
  void EventBtnExit();

  void UpdateStrength();

  Ref<Text> labelNum_;
  Ref<Text> allowance_;
  Ref<Text> caption_;
  Ref<Text> countdown_;
  Ref<Node> btnFree_;
  Options_getLives params_GetLives_;
};

}  // namespace vq
