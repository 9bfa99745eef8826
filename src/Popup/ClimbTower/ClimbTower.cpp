/*
 * Plays the climb of the daily tower and pays out its gifts, with the progress kept in
 * DataManager's towerData. Refresh first draws the tower with the floors already counted in
 * myLevel. Once the popup is up, InitUi moves the floors waiting in add into myLevel, saves, and
 * takes the marker to its new place. ClickGetAll claims the reached gifts, pays them together and
 * calls Refresh again, which also ends a running bounce. The drawn tower stops at kTopFloor, so
 * the marker and the scroll both clamp the level to it.
 */
#include "Popup/ClimbTower/ClimbTower.h"

#include <algorithm>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/tables/RewardTables.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr int kTopFloor = 20;  // of those drawn; the last gifts hang from the roof
constexpr float kFloorHeight = 217.6f;
constexpr float kMarkerY = -47;
constexpr float kMarkerTopY = -56;
constexpr float kMarkerBesideGiftX = 60;
constexpr float kBounceHeight = 30;
constexpr Seconds kHalfBounce = 0.2s;
constexpr Seconds kClimbStep = 0.5s;  // the marker fades out, the tower scrolls, the marker fades in

// Floor 20 sits at offset 0 and each floor below it adds one height: floor 17 gives 3 * 217.6 =
// 652.8.
float ScrollOffset(int floor) { return static_cast<float>(kTopFloor - floor) * kFloorHeight; }

// Marks every reached gift as claimed and gives what they hold, one entry for each kind.
std::vector<PropRewardType> ClaimGifts(GiftMap& gifts) {
  std::vector<PropRewardType> total;
  for (auto& [number, gift] : gifts) {
    // An unreached gift ends the test before the exchange, so it stays unmarked and can be claimed
    // later. A gift already taken is skipped, so a second call straight after the first returns an
    // empty list.
    if (!gift.getBool || std::exchange(gift.receive, true)) continue;
    for (const PropRewardType& reward : ConfigEveryDay::DailyRewards().at(number).reward) {
      const auto same = std::ranges::find(total, reward.type, &PropRewardType::type);
      if (same == total.end()) {
        total.push_back(reward);
      } else {
        // Gifts of 50 and 30 of one type leave a single entry of 80.
        same->number += reward.number;
      }
    }
  }
  return total;
}

}  // namespace

void ClimbTower::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("nodeOpen", nodeOpen_);
  bind.Field("nodeClose", nodeClose_);
  bind.Field("playBtn", playBtn_);
  bind.Field("getBtn", getBtn_);
  bind.Field("playerNode", playerNode_);
  bind.Field("taScrollView", taScrollView_);
  bind.Field("tashenParent", tashenParent_);
  bind.Field("arrNodeBox", arrNodeBox_);
  bind.Field("arryanhua", arryanhua_);
  bind.Field("claimed", claimed_);
  bind.Field("claimedItem", claimedItem_);
  bind.Handler("ClickPlay", this, &ClimbTower::ClickPlay);
  bind.Handler("ClickGetAll", this, &ClimbTower::ClickGetAll);
  bind.Handler("Close", this, &ClimbTower::Close);
}

void ClimbTower::Awake() {
  PopupBase::Awake();
  for (size_t index = 0; const int floor : kTowerGiftFloors) {
    // The index pairs the two lists, so the boxes must be bound in the order of kTowerGiftFloors.
    Node& gift = *arrNodeBox_.at(index++);
    if (floor <= kTopFloor) {
      gift.SetParent(tashenParent_->Child(floor));
    } else {
      gift.At("floor").Get<Text>().SetNumber(floor);
    }
  }
}

void ClimbTower::ShowBefore(const std::any& /*options*/) {
  claimed_->SetActive(false);
  Refresh();
}

void ClimbTower::ShowAfter() { visit_.Spawn(InitUi()); }

void ClimbTower::Refresh() {
  RefreshViews();
  const int climbed = DataManager::Instance().data.towerData.myLevel;
  const int floor = std::min(climbed, kTopFloor);
  taScrollView_->ScrollTo(ScrollOffset(floor));
  // A climb cut short can leave the marker half faded or still moving, so both are undone before
  // it is placed.
  playerNode_->KillTweens();
  playerNode_->SetOpacity(1);
  PlaceMarker(floor, climbed <= kTopFloor ? kMarkerY : kMarkerTopY);
  for (const Ref<Node>& firework : arryanhua_) firework->SetScale(0);
}

void ClimbTower::RefreshViews() {
  const DataManager& state = DataManager::Instance();
  const TowerData& tower = state.data.towerData;
  // A gift still to be collected keeps the tower open even without joinBool, but the time range
  // applies in both cases.
  const bool open = (tower.joinBool || tower.haveGiftpack) && state.IsTimestampInTimeRange(state.NowMs());
  nodeOpen_->SetActive(open);
  nodeClose_->SetActive(!open);
  getBtn_->SetActive(tower.haveGiftpack);
  playBtn_->SetActive(!tower.haveGiftpack);
  for (const auto& [number, gift] : tower.giftBool) {
    // Gifts are numbered from 1 and the list from 0, so gift 3 is the box at index 2.
    const Node& box = *arrNodeBox_.at(number - 1);
    box.At("shine").SetActive(gift.getBool && !gift.receive);
    box.At("check").SetActive(gift.receive);
  }
}

void ClimbTower::PlaceMarker(int floor, float y) {
  Node& node = tashenParent_->Child(floor);
  // The last floor that is drawn stands for all those above it.
  const int climbed = std::min(DataManager::Instance().data.towerData.myLevel, kTowerGiftFloors.back());
  // The sign never reads less than 20: at level 5 it says 20, and above 20 it follows the level up
  // to the last gift's floor.
  tashenParent_->Child(kTopFloor).At("sign/number").Get<Text>().SetNumber(std::max(climbed, kTopFloor));
  playerNode_->SetParent(node);
  playerNode_->SetPosition({node.Find("nodeBox") != nullptr ? kMarkerBesideGiftX : 0, y});
}

Task<> ClimbTower::InitUi() {
  DataManager& state = DataManager::Instance();
  TowerData& tower = state.data.towerData;
  if (tower.add <= 0) co_return;

  // Saved before the first tween, so closing the popup midway neither loses the floors nor adds
  // them twice. The closed view banks them too, just without a climb.
  tower.myLevel += std::exchange(tower.add, 0);
  state.SetData();
  if (!nodeOpen_->IsActive()) co_return;

  maskUp_->SetActive(true);
  const int target = std::min(tower.myLevel, kTopFloor);

  co_await visit_.Tween(playerNode_).Fade(0, kClimbStep);
  // The marker has faded out, so its jump to the new floor is not seen. From floor 3 to 5 the
  // tower then scrolls from 3699.2 to 3264.
  PlaceMarker(target, target == kTopFloor ? kMarkerTopY : kMarkerY);
  const auto scroll = [this](float offset) { taScrollView_->ScrollTo(offset); };
  co_await visit_.Tween(playerNode_)
      .Value(taScrollView_->Offset(), ScrollOffset(target), kClimbStep, scroll)
      .Ease(Ease::InOutSine)
      .Fade(1, kClimbStep);

  StartBounce();
  maskUp_->SetActive(!IsOpen());
  if (target == kTopFloor) YanhuaAni();
}

void ClimbTower::StartBounce() {
  // The marker's present height is where each bounce ends, so it must be at rest when this is
  // called.
  const float y = playerNode_->Y();
  visit_.Tween(playerNode_)
      .MoveY(y + kBounceHeight, kHalfBounce)
      .Ease(Ease::OutSine)
      .MoveY(y, kHalfBounce)
      .Ease(Ease::InSine)
      .Loop(2);
}

void ClimbTower::YanhuaAni() {
  // They grow from the scale of 0 that Refresh gave them.
  for (const Ref<Node>& firework : arryanhua_) visit_.Tween(firework).Scale(1, 1s);
  DataManager::Instance().data.towerData.yanhuaBool = true;
  DataManager::Instance().SetData();
}

void ClimbTower::ClickGetAll() {
  PlayClick();
  DataManager& state = DataManager::Instance();
  TowerData& tower = state.data.towerData;
  const std::vector<PropRewardType> rewards = ClaimGifts(tower.giftBool);
  // Cleared before Refresh, which goes by this flag to swap the claim button for the play button.
  tower.haveGiftpack = false;
  state.PayOwed(state.OweReward(rewards));  // one save holds the marks and the rewards

  EventManager& bus = EventManager::Instance();
  bus.Emit(CConst::event_init_towerType);
  for (const char* event : {CConst::event_refresh_coin, CConst::event_refresh_strength}) bus.Emit(event);
  Refresh();
  if (!rewards.empty()) ShowClaimed(rewards);
}

void ClimbTower::ShowClaimed(const std::vector<PropRewardType>& rewards) {
  Node& list = claimed_->At("list");
  // Entries of an earlier claim would otherwise stay in the list. The model must not be a child of
  // it, or it would be destroyed as well.
  list.DestroyChildren();
  for (const PropRewardType& reward : rewards) {
    const RewardInfo info = DataManager::GetRewardInfo(reward.type, reward.number);
    Node& item = claimedItem_->Clone(list);
    item.At("icon").Get<Image>().SetSprite(info.sprite);
    item.At("label").Get<Text>().SetText(info.text);
    item.SetActive(true);
  }
  claimed_->SetActive(true);
  claimed_->Get<ClipPlayer>().Play("present");
}

void ClimbTower::ClickPlay() {
  Close();
  EventManager::Instance().Emit(CConst::event_act_beginGame);
}

void ClimbTower::Close() {
  PlayClick();
  Hide();
}

}  // namespace vq
