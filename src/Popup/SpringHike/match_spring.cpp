/*
 * Plays a short simulated search for opponents and enrols the player when the count is full.
 * ShowAfter starts a seconds counter and a count-up together; the count-up adds runners and ends
 * in EnterActMain, which saves the entry and hides the dialog. HideAfter clears the crowd and, if
 * enrolled_ is set, asks for the race page. Leaving through Close cancels both jobs and enrols
 * nobody.
 */
#include "Popup/SpringHike/match_spring.h"

#include <fmt/core.h>

#include "Popup/SpringHike/RaceViews.h"
#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "engine/Engine.h"
#include "kit/manager/AudioManager.h"

namespace vq {
namespace {

constexpr int kField = 100;
constexpr Seconds kGatherTime = 1.5s;
constexpr Vec2 kCrowdReach{189, 50};

}  // namespace

void match_spring::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("titleLab", titleLab_);
  bind.Field("numLab", numLab_);
  bind.Field("daojishi", daojishi_);
  bind.Field("playerNode", playerNode_);
  bind.Field("playerNodeParent", playerNodeParent_);
  bind.Handler("Close", this, &match_spring::Close);
}

void match_spring::ShowBefore(const std::any& /*options*/) {
  // The player's own figure already stands in the crowd, so only 99 rivals are created for a field
  // of 100.
  gathered_ = 1;
  enrolled_ = false;
  titleLab_->SetText(DataManager::Instance().GetString(LangChars::matching) + "...");
  numLab_->SetText(fmt::format("0/{}", kField));
  daojishi_->SetNumber(0);
  // Listens before the network is asked, so that even an immediate answer is heard. HideAfter
  // removes the listener.
  EventManager::Instance().On(CConst::event_getCountry_succ, &match_spring::GetCountrySucc, this);
  NativeCall::Instance().JudgeNetwork();
}

void match_spring::GetCountrySucc(const EventArgs& args) {
  const auto* code = args.Get<std::string>();
  if (code == nullptr || !DataManager::IsAlwaysOnlineCountry(*code)) return;
  DataManager::Instance().data.SpringData.netWorkBool = true;
  DataManager::Instance().SetData();
}

// The rivals are simulated, so the race needs no network.
void match_spring::ShowAfter() {
  DataManager::Instance().data.SpringData.netWorkBool = true;
  DataManager::Instance().SetData();
  // Both jobs belong to visit_, so that HideBefore can stop them with one call.
  visit_.Spawn(CountSeconds());
  visit_.Tween()
      .Value(1, kField, kGatherTime, [this](float players) { IncreaseValue(static_cast<int>(players)); })
      .Call([this] { EnterActMain(); });
}

Task<> match_spring::CountSeconds() {
  for (int count = 0;; ++count) {
    daojishi_->SetNumber(count);
    co_await Delay(1s);
  }
}

void match_spring::IncreaseValue(int players) {
  Random& random = Engine::Instance().Rng();
  // The tween may skip whole numbers, so the loop catches up: from 10 gathered to 17 players it
  // adds 7. A repeated number adds none.
  for (; gathered_ < players; ++gathered_) {
    Node& rival = Race::AddRunner(*playerNode_, *playerNodeParent_);
    rival.SetPosition({random.Between(-kCrowdReach.x, kCrowdReach.x), random.Between(0, kCrowdReach.y)});
    rival.SetScale(0);
    Tween(&rival).Scale(1, 0.1s);
  }
  numLab_->SetText(fmt::format("{}/{}", players, kField));
}

void match_spring::EnterActMain() {
  DataManager& state = DataManager::Instance();
  state.data.SpringData.joinTime = state.NowMs();
  state.data.SpringData.joinBool = true;
  state.SetData();
  // Set before Hide, since HideAfter reads it to tell a full field from a cancelled search.
  enrolled_ = true;
  Hide();
  NativeCall::Instance().LogEvent(ConfigDot::dot_huodong_start,
                                  {{"Value", state.data.boxData.level}, {"eventType", "2"}});
}

// The flags go first, or the home screen's start sequence would open this dialog again.
void match_spring::Close() {
  DataManager::Instance().hideActOrSpring = false;
  DataManager::Instance().openSpringMain = false;
  PlayClick();
  Hide();
  EventManager::Instance().Emit(CConst::event_menu_start);
}

// A count-up that went on through the closing would still enrol the player.
void match_spring::HideBefore() { visit_.CancelAll(); }

void match_spring::HideAfter(bool /*suspended*/) {
  EventManager::Instance().RemoveByTarget(this);
  std::vector<Node*> rivals = playerNodeParent_->Children();
  // Spares the last child, the player's figure. AddRunner inserts at the front, so the rivals
  // never take that place.
  rivals.pop_back();
  for (Node* rival : rivals) rival->Destroy();

  if (!enrolled_) return;
  DataManager::Instance().hideActOrSpring = false;
  DataManager::Instance().openSpringMain = true;
  EventManager::Instance().Emit(CConst::event_enter_springMain);
}

}  // namespace vq
