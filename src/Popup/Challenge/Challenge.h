#pragma once

#include <deque>

#include "config/records/ChallengeData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// The share of the milestone bar that so many won days fill.
float ChallengeBarFill(int days_won);

// The daily challenge's calendar: one month, its four chests, and Play for its latest open day.
class Challenge : public PopupBase {
 private:
  // A chest that is marked as taken, and whose rewards are owed until they have flown.
  struct Claim {
    OwedId owed;
    std::vector<PropRewardType> props;
    Ref<Node> chest;
  };

  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideAfter(bool suspended) override;

  void EventBtnLeft() { TurnMonth(-1); }
  void EventBtnRight() { TurnMonth(1); }
  void EventBtnPlay();
  void EventBtnHome();

  void TurnMonth(int step);
  void RefreshUI();
  void RefreshPlay();
  void RefreshGift(ChallengeMonthParam& month);
  void RefreshMonth(const ChallengeMonthParam& month);

  Task<> GetReward();
  void PayFirstClaim();

  Ref<Node> btnPlay_;
  Ref<Node> btnLeft_;
  Ref<Node> btnRight_;
  Ref<Node> nodeGift_;
  Ref<Node> nodeMain_;
  Ref<Node> nodeReward_;
  Ref<Image> bar_;
  Ref<Text> month_;
  std::vector<Ref<Node>> chests_;

  int today_ = 0;      // day number
  int viewed_ = 0;     // year * 12 + month, with months from 1
  int playable_ = -1;  // day number; -1 when the month has no open day
  std::deque<Claim> claims_;
  JobHandle flights_;
};

}  // namespace vq
