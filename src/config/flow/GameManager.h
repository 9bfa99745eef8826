#pragma once

#include <cstdint>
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
  // The dialog that asked for a move stays up until the move's advert is over, and must start no second one.
  [[nodiscard]] bool IsAwaitingAdvert() const { return awaiting_advert_; }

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
  // For a player who has lost and declines more lives. Closes no dialog.
  void BackMenuFromLives();

  // `funcSuc` runs just before the curtain is asked for; never, if the video fails or is closed early.
  void EnterGameFromChallenge(bool isVideo, std::function<void()> funcSuc = {});

  // What leaving a level unfinished costs: a life and, outside the daily challenge, the streak. The route
  // that follows saves it.
  static void ForfeitLevel();
  // Unless DataManager::openSpringMain says that it is open already.
  static void OpenRacePage();
  // Makes the race's pending step the player's elimination, which the race page plays and saves.
  static void LeaveRace();
  // Whether the race that the player is in ended with the local day on which it was joined. Only a race
  // that is at stake ends with its day.
  [[nodiscard]] static bool IsRaceDayOver();
  // A stamp on the local day at whose end the player's race ends.
  [[nodiscard]] static std::int64_t RaceDay();
  // Ends the race as its day ends: a step that has been climbed to the top is still won, and anything else
  // is the player's elimination. The race page plays it, saves it and then runs the home's start again.
  static void EndRaceDay();

 private:
  void AfterAdvert(const char* point, std::function<void()> proceed);

  bool awaiting_advert_ = false;
};

}  // namespace vq
