#pragma once

#include <string>

#include "config/records/Enums.h"
#include "engine/scene/Binder.h"
#include "kit/manager/EventManager.h"

namespace vq {

class Text;

// The root of all that is seen: starts the game, keeps one layer for each game state, and serves the events
// that belong to no screen.
class MainScene : public Component {
 private:
  // The first screen is entered when the last of these is set.
  struct LoadingStatus {
    bool loading = false;  // the bar is full
    bool data = false;
    bool ui = false;
  };

  // Start-up (MainScene.cpp).
  void Bind(Binder& bind) override;
  void Awake() override;
  void Start() override;
  Task<> Initialise();
  Task<> LoadData();
  Task<> WarmUp();
  void EventBack_loadingComplete();
  void EnterMenuLayer();
  void Update() override;
  [[nodiscard]] static bool IsHomeAtRest();

  // Layers and listeners (MainSceneLayers.cpp).
  void ListenerRegist();
  void SetGameState(StateGame state);
  void LeaveLayer(StateGame state);
  // A template that is missing or faulty is logged, and leaves the slot empty.
  void ShowLayer(Ref<Node>& slot, const char* address, int layer);
  Task<> EnterBoard(StateGame state);
  Ref<Node>& BoardSlot(StateGame state);
  Task<> AddOverlay(std::string address, int layer);
  Task<> ShowGuide(const char* path);
  Task<> ShowChallengeGuide(EventArgs step);
  void EventBack_notice(const EventArgs& args);
  void GetCountrySucc(const EventArgs& args);

  // The tower's day check (MainSceneTower.cpp): joins today, starts afresh or holds the player back.
  void InitTower();

  Ref<Node> nodeVideo_;  // blocks input while an advert's reward is on its way
  Ref<Node> noVideoTip_;
  Ref<Text> noticeLabel_;
  Ref<Node> nodePopup_;

  Ref<Node> nodeLoading_;
  Ref<Node> nodeMenu_;  // hidden and kept while a level is played
  Ref<Node> nodeGame_;
  Ref<Node> nodeChallenge_;
  LoadingStatus objComplete_;
  bool dayTurned_ = false;              // and the home page has not yet been at rest since
  Actor offers_{"MainScene's offers"};  // the loads of overlays that the board may call off before they show
};

}  // namespace vq
