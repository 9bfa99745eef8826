#pragma once

#include <vector>

#include "config/records/Rewards.h"
#include "engine/ui/ScrollView.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// The daily tower: climbs the floors won since the last visit, and pays the gifts reached.
class ClimbTower : public PopupBase {
 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;

  void ClickPlay();
  void ClickGetAll();
  void Close();

  void Refresh();
  void RefreshViews();
  void PlaceMarker(int floor, float y);
  void ShowClaimed(const std::vector<PropRewardType>& rewards);

  Task<> InitUi();
  void StartBounce();
  void YanhuaAni();

  Ref<Node> nodeOpen_;
  Ref<Node> nodeClose_;
  Ref<Node> playBtn_;
  Ref<Node> getBtn_;
  Ref<Node> playerNode_;  // the marker
  Ref<ScrollView> taScrollView_;
  Ref<Node> tashenParent_;             // child f is floor f
  std::vector<Ref<Node>> arrNodeBox_;  // the gifts, the first one first
  std::vector<Ref<Node>> arryanhua_;   // the fireworks
  Ref<Node> claimed_;                  // shows for a moment what the gifts held
  Ref<Node> claimedItem_;              // the model of one entry of it
};

}  // namespace vq
