#pragma once

#include <vector>

#include "MainMenu/MainMenuMidShop.h"
#include "engine/scene/Binder.h"

namespace vq {

// The pages from left to right; also the index of a page and of its tab.
enum class StateMenu { Shop = 0, Menu = 1, Theme = 2 };

// The home screen's frame: a strip of three pages, and the tabs that slide it.
class MainMenu : public Component {
 private:
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnEnable() override;

  void EventBtnChoseMenu(const Click& click);
  void EventBackMenuShop();
  void SetIsLock(bool isLock) { isLock_ = isLock; }
  void CloseNoAdsBtn() { noAdsBtn_->SetActive(false); }

  Task<> PlayAniResetMenu(StateMenu type);
  void MoveTab(StateMenu type, bool selected, Seconds time);
  void ResetMenu(bool isMove);
  void ResetPointTheme();
  // Shows or hides the tabs' buttons, at once or after a delay.
  void hideArrBottomMenuBtn(bool shown, Seconds delay);

  Ref<Node> uiMid_;                       // the strip
  std::vector<Ref<Node>> arrMidMenu_;     // the pages
  std::vector<Ref<Node>> arrBottomMenu_;  // the tabs
  Ref<MainMenuMidShop> midShop_;
  Ref<Node> pointTheme_;
  Ref<Node> noAdsBtn_;

  StateMenu stateMenu_ = StateMenu::Menu;  // the page at, or towards, which the strip is
  bool isLock_ = false;                    // the strip is sliding
};

}  // namespace vq
