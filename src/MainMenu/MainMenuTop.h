#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "kit/manager/EventManager.h"

namespace vq {

// The home screen's bar of lives, coins and settings. Lives refill on its tick.
class MainMenuTop : public Component {
 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void EventBtnAddStrength();
  void EventBtnAddCoin();
  void EventBtnSet();

  Task<> Tick();
  void RefreshUI();
  void RefreshStrength();
  void RefreshStrengthNum();
  void RefreshStrengthTime(int64_t seconds);
  void RefreshStrengthInfinite(int64_t seconds);
  void RefreshCoin();
  void OnPlayAniGetCoin(const EventArgs& args);

  Ref<Node> iconStrengthMax_;  // unlimited lives
  Ref<Node> iconCoin_;
  Ref<Text> labelStrengthNum_;
  Ref<Node> labelStrengthMax_;  // full lives
  Ref<Text> labelStrengthTime_;
  Ref<Text> labelCoinNum_;
  int shownLives_ = 0;  // the number in labelStrengthNum_
};

}  // namespace vq
