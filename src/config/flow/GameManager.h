#pragma once

#include <functional>

#include "config/records/Options.h"
#include "engine/async/Actor.h"
#include "engine/core/Service.h"

namespace vq {

// Routes every move between the home screen and a level, and from one level to the next.
//
// A route closes the dialog that was current when it was called, even if another has suspended that one in
// the meantime. Every route out of a level clears Data::enterGame and saves.
class GameManager : public Service<GameManager>, public Actor {
 public:
  static constexpr int levelEnterBefore = 6;  // the first level with a pre-level dialog

  GameManager() : Actor("GameManager") {}

  [[nodiscard]] static bool CheckIsEnterBefore();

  // These lead to the pre-level dialog when one is due.
  void mainMenu_startGame(FromState fromState);
  void GameWinStartGame(FromState fromState);
  void GameFail_giveUp(FromState fromState);
  // Takes a life and the streak. With no life to spare it shows the lives dialog over the caller instead.
  void Setting_startGame(FromState fromState);

  // These play an interstitial if one is due, and then the curtain. The first closes no dialog.
  void EnterGameFromMenu(FromState fromState);
  void EnterGameFromWin(FromState fromState);
  void EnterGameFromFail(FromState fromState);
  void EnterGameFromSetting(FromState fromState) { EnterGameFromFail(fromState); }
  void BackMenuFromGame(FromState fromState);

  // `funcSuc` runs just before the curtain is asked for; never, if the video fails or is closed early.
  void EnterGameFromChallenge(bool isVideo, std::function<void()> funcSuc = {});

  // The curtain to the home screen alone: no advert, and no dialog is closed.
  static void ShowCurtainHome();
  // Unless DataManager::openSpringMain says that it is open already.
  static void OpenRacePage();

 private:
  void AfterAdvert(const char* point, const std::function<void()>& proceed);
};

}  // namespace vq
