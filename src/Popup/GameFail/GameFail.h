#pragma once

#include "config/records/WinParam.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"
#include "widgets/LossPages.h"

namespace vq {

// A lost level: play on for coins, or give up after seeing what that costs. Options: FailParam.
//
// In a race, giving up sends the player to the race page, which has the board show this dialog once more.
// That second show is unseen, and only takes the player home.
class GameFail : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;

  void EventBtnPlayOn();
  void EventBtnGiveUp();
  void ExitBtn();

  [[nodiscard]] bool IsTimeOut() const { return params_fail_.type == FinishType::failTime; }
  void ShowLosses();
  void GiveUpRace();
  void LogLevelOver() const;

  Ref<Text> itemLabelTitle_;
  Ref<Text> needCoinLab_;
  Ref<Node> nodeClock_;
  Ref<Node> nodeGoods_;
  Ref<LossPages> losses_;

  FailParam params_fail_;
  int needCoin_ = 0;
  bool decided_ = false;  // the dialog may stay up behind an advert after that
};

}  // namespace vq
