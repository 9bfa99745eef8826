#pragma once

#include "config/records/Options.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "kit/manager/EventManager.h"

namespace vq {

// The home page: Play, the two boxes, the offers and the live events. It is locked from each arrival until
// the start sequence has run. It sits on the screen's root, as its mask and its flights reach the bars too.
class MainMenuMidHome : public Component {
 private:
  // The star box or the level box.
  struct Box {
    BoxProgress& progress;
    const BoxRewardType& (*row)();  // of the box being filled
    Ref<Node> process;
    const char* dialog;
  };

  // --- The page (MainMenuMidHome.cpp) ---
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void SetIsLock(bool isLock) { menu_mask_bottom_->SetActive(isLock); }
  void InitHome();
  void ResetHard();
  void RestNoAds();
  void RestGiftPackBtn();
  void PlayAniScaleBtnstart();
  static void GetCountrySucc(const EventArgs& args);

  void EventBtnHomeStart();
  void EventBtnHomeBoxXing();
  void EventBtnHomeBoxLevel();
  void EventBtnHomeChallenge();
  void EventBtnHomeBank();
  void ClickNoAdsBtn();
  void ClickgiftPack();

  // --- The start sequence and its offers (MainMenuMidHomeStart.cpp) ---
  void HomeStart() { StartRoutine(HomeStartCoroutine()); }
  Task<> HomeStartCoroutine();
  Task<> RestGiftPackCoroutine();
  Task<> RestEveryDayLoginCoroutine();
  Task<> RestNoAdsCoroutine();
  static WaitUntil DialogsClosed();

  // A dialog's options, aimed at the icons where its rewards land.
  template <class Params>
  [[nodiscard]] Params RewardOptions(const BoxRewardType& rewards) const {
    return {.pStrength = uiTop_strength_sign_->WorldPosition(),
            .pCoin = uiTop_coin_sign_->WorldPosition(),
            .pProp = home_bottom_button_->WorldPosition(),
            .rewards = rewards};
  }

  // --- The boxes (MainMenuMidHomeBoxes.cpp) ---
  [[nodiscard]] Box StarBox() const;
  [[nodiscard]] Box LevelBox() const;
  void ResetBoxes();
  Task<> ResetBoxXingxingProcess();
  Task<> ResetBoxLevelProcess();
  // Gives whether the box was filled.
  Task<bool> AdvanceBox(Box box);
  Task<> PlayAniBox(Ref<Node> process, int from, int to, int total);

  // --- The live events (MainMenuMidHomeEvents.cpp) ---
  void ClickSpringHike(const Click& click);
  void EventBtnHomeTower();
  void ClickChessRunBtn(const Click& click);
  void RestButton(Node& button);
  void RefreshEventEntries();
  Task<> ResetChallenge();
  Task<> ResetSpring();

  Ref<Node> uiTop_coin_sign_;
  Ref<Node> uiTop_strength_sign_;
  Ref<Node> home_bottom_button_;   // Play
  Ref<Node> home_bottom_btnSign_;  // marks a hard level
  Ref<Text> level_number_;
  Ref<Node> home_left_boxXing_sign_;  // the "+3" that hops into the star box
  Ref<Node> home_left_boxXing_process_;
  Ref<Node> home_right_boxLevel_process_;
  Ref<Node> home_left_challenge_;
  Ref<Node> home_left_tower_;
  Ref<Node> home_right_springHike_;
  Ref<Node> home_right_noads_icon_;
  Ref<Node> home_right_giftPack_;
  Ref<Node> menu_mask_bottom_;
};

}  // namespace vq
