/*
 * Slides a strip of pages sideways and keeps the tabs in step with it. A tap or the shop event
 * ends in PlayAniResetMenu, which waits for a slide under way, takes the lock, moves page by page
 * and then lets go. The strip's offset, the raised tab and the visible page all follow from
 * stateMenu_. Enabling the screen sets the home page directly, without a slide.
 */
#include "MainMenu/MainMenu.h"

#include <cstdlib>
#include <utility>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "engine/scene/Scene.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr Seconds kSwitchTime = 0.3s;  // however many pages it crosses
constexpr Seconds kTabRest = 0.5s;     // after a switch, before the tabs answer again

struct TabPose {
  float y;
  float icon_y;
  float icon_scale;
};
constexpr TabPose kTabDown{1.5f, -5, 1};
constexpr TabPose kTabUp{31.5f, 58, 1.25f};

constexpr int Index(StateMenu page) { return static_cast<int>(page); }

// Menu sits at 0, Shop at plus one canvas width and Theme at minus one, because the strip moves
// against the page order.
float StripX(StateMenu page) {
  return static_cast<float>(Index(StateMenu::Menu) - Index(page)) * kCanvasSize.x;
}

}  // namespace

void MainMenu::Bind(Binder& bind) {
  bind.Field("uiMid", uiMid_);
  bind.Field("arrMidMenu", arrMidMenu_);
  bind.Field("arrBottomMenu", arrBottomMenu_);
  bind.Field("midShop", midShop_);
  bind.Field("pointTheme", pointTheme_);
  bind.Field("noAdsBtn", noAdsBtn_);
  bind.Handler("EventBtnChoseMenu", this, &MainMenu::EventBtnChoseMenu);
}

void MainMenu::Awake() {
  EventManager& bus = EventManager::Instance();
  bus.On(CConst::event_enter_menuShop, &MainMenu::EventBackMenuShop, this);
  bus.On(CConst::event_refresh_point, &MainMenu::ResetPointTheme, this);
  bus.On(CConst::event_goumai_noadsEnd, &MainMenu::CloseNoAdsBtn, this);
}

// Every arrival is on the home page: its rewards and its tutorial are aimed at what stands there.
void MainMenu::OnEnable() {
  // The old page's tab goes down before the home tab goes up; when both are the same tab, the
  // reverse order would leave it down.
  MoveTab(std::exchange(stateMenu_, StateMenu::Menu), false, 0s);
  MoveTab(stateMenu_, true, 0s);
  uiMid_->SetPosition({StripX(stateMenu_), 0});
  ResetMenu(false);
  ResetPointTheme();
}

void MainMenu::EventBtnChoseMenu(const Click& click) {
  const auto page = static_cast<StateMenu>(std::stoi(click.arg));
  if (page == stateMenu_ || isLock_) return;
  PlayClick();
  // The buttons come back through PlayAniResetMenu, kTabRest after the slide.
  hideArrBottomMenuBtn(false, 0s);
  DataManager& state = DataManager::Instance();
  state.data.boxData.point.theme = false;
  state.SetData();
  ResetPointTheme();
  Spawn(PlayAniResetMenu(page));
}

void MainMenu::EventBackMenuShop() { Spawn(PlayAniResetMenu(StateMenu::Shop)); }

Task<> MainMenu::PlayAniResetMenu(StateMenu type) {
  co_await WaitUntil([this] { return !isLock_; });
  // Checked after the wait, as the slide just ended may have led to this very page. It also keeps
  // the distance below, a divisor, from being 0.
  if (type == stateMenu_) co_return;
  SetIsLock(true);
  // Pages passed on the way come into view too, so all are opaque until the slide ends.
  ResetMenu(true);

  const int distance = Index(type) - Index(stateMenu_);
  // Shop to Theme is a distance of 2, so each step gets 0.15 s; a neighbour gets the full 0.3 s.
  const Seconds step_time = kSwitchTime / std::abs(distance);
  MoveTab(stateMenu_, false, step_time);
  while (stateMenu_ != type) {
    stateMenu_ = static_cast<StateMenu>(Index(stateMenu_) + (distance > 0 ? 1 : -1));
    // The target's tab rises with the last step, so a page merely crossed leaves its tab down.
    if (stateMenu_ == type) MoveTab(type, true, step_time);
    co_await Tween(uiMid_).MoveX(StripX(stateMenu_), step_time);
  }

  SetIsLock(false);
  ResetMenu(false);
  if (type == StateMenu::Shop) midShop_->InitList();
  hideArrBottomMenuBtn(true, kTabRest);
}

void MainMenu::MoveTab(StateMenu type, bool selected, Seconds time) {
  Node& tab = *arrBottomMenu_.at(Index(type));
  const TabPose& pose = selected ? kTabUp : kTabDown;
  tab.At("selected").SetActive(selected);
  tab.At("label").SetActive(selected);
  Tween(tab).MoveY(pose.y, time);
  Tween(tab.At("item")).MoveY(pose.icon_y, time).And().Scale(pose.icon_scale, time);
}

void MainMenu::ResetMenu(bool isMove) {
  for (int index = 0; const Ref<Node>& page : arrMidMenu_) {
    page->SetOpacity(index++ == Index(stateMenu_) || isMove ? 1 : 0);
  }
}

void MainMenu::ResetPointTheme() { pointTheme_->SetActive(DataManager::Instance().data.boxData.point.theme); }

void MainMenu::hideArrBottomMenuBtn(bool shown, Seconds delay) {
  const auto apply = [this, shown] {
    for (const Ref<Node>& tab : arrBottomMenu_) tab->At("button").SetActive(shown);
  };
  if (delay > 0s) {
    After(delay, apply);
  } else {
    apply();
  }
}

}  // namespace vq
