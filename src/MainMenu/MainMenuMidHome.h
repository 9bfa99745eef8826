#pragma once

#include "config/records/Options.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "kit/manager/EventManager.h"

namespace vq {

// The home page: Play, the two boxes, the offers and the live events. It is locked from each arrival until
// the start sequence has run, and while a dialog or an advert is on its way. It sits on the screen's root, as
// its mask and its flights reach the bars too.
class MainMenuMidHome : public Component {
 private:
  // The star box or the level box.
  struct Box {
    BoxProgress& progress;
    const BoxRewardType& (*row)();  // of the box being filled
    Ref<Node> entry;                // its chest and its bar
    const char* dialog;
  };

  // --- The page (MainMenuMidHome.cpp) ---
  void Bind(Binder& bind) override;
  void Awake() override { ListenerRegist(); }
  void OnEnable() override { Init(); }
  void Update() override;

  void SetIsLock(bool isLock);
  void RefreshLock();
  void ListenerRegist();
  void Init();
  void ResetHard();
  void ResetCalendar();
  void RestSpringBtn();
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
  [[nodiscard]] Params_openBox RewardOptions(const BoxRewardType& rewards) const;

  // --- The boxes (MainMenuMidHomeBoxes.cpp) ---
  [[nodiscard]] Box StarBox() const;
  [[nodiscard]] Box LevelBox() const;
  static void ResetBox(const Box& box);
  void ResetBoxXingxing() const { ResetBox(StarBox()); }
  void ResetBoxLevel() const { ResetBox(LevelBox()); }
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
  Ref<Node> home_left_boxXing_;
  Ref<Node> home_right_boxLevel_;
  Ref<Node> home_left_challenge_;
  Ref<Node> home_left_tower_;
  Ref<Node> home_right_springHike_;
  Ref<Node> home_right_noads_icon_;
  Ref<Node> home_right_giftPack_;
  Ref<Node> menu_mask_bottom_;

  bool isLock_ = false;  // for the start sequence
};

}  // namespace vq
