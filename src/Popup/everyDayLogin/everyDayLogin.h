#pragma once

#include "config/records/Options.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// The seven days of login gifts. Claim, the only way out, takes today's.
class everyDayLogin : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void ClickGet();

  void InitData();
  void PlayAniOpen();
  Task<> PlayAniHide(OwedId owed);

  Ref<Node> bg_;
  Ref<Node> nodeMid_;  // a child for each day
  Ref<Node> nodeReward_;
  Params_Login parameters_;
};

}  // namespace vq
