// Measures the levels: the test player, at 1.5 s a move and with no prop, plays many real deals of each.
//   varnoquest-fairness level|challenge FIRST LAST DEALS

#include <fmt/core.h>

#include <span>

#include "config/CConst.h"
#include "engine/scene/Templates.h"
#include "kit/manager/EventManager.h"
#include "support/TestPlayer.h"

namespace vq {
namespace {

// Stores the record of a player who got to that level by winning.
void PrepareSave(Harness& game, bool challenge, int level) {
  game.LaunchBare();
  DataManager& state = DataManager::Instance();
  state.data = {};
  (challenge ? state.data.challengeData.level : state.data.boxData.level) = level;
  for (Prop& prop : state.data.prop) prop.isGuide = false;
  for (int wins = state.data.boxData.level - 1; (wins -= state.GetRewardBoxGood().total) >= 0;) {
    ++state.data.boxGood.level;
  }
  state.SetData();
}

void Measure(bool challenge, int level, int deals) {
  Harness game;
  std::vector<int> moves;  // of the deals that were won
  int limit = 0;
  for (int deal = 0; deal < deals; ++deal) {
    PrepareSave(game, challenge, level);
    game.seed = static_cast<uint64_t>(level) * 1000 + deal;
    game.LaunchBare();
    DataManager::Instance().SetGameState(challenge ? StateGame::challenge : StateGame::game);
    DataManager::Instance().enterChallengeBool = challenge;
    const GameBox& board = Instantiate(CConst::pathGameBox, Scene::Instance().Root()).Get<GameBox>();
    game.Wait(0.5s);
    EventManager::Instance().Emit(CConst::event_game_start);
    limit = board.Clock().total;

    TestPlayer player(game);
    player.pace = 1.5s;
    const int made = player.Play();
    game.Wait(1s);
    const Data& data = DataManager::Instance().data;
    if ((challenge ? data.challengeData.level : data.boxData.level) > level) moves.push_back(made);
  }
  std::ranges::sort(moves);
  const int typical = moves.empty() ? 0 : moves[moves.size() / 2];
  fmt::print("{} {}: won {} of {}, {} moves, {} s on the clock of {} allowed\n",
             challenge ? "challenge" : "level", level, moves.size(), deals, typical, limit, 60 + 4 * typical);
}

}  // namespace
}  // namespace vq

int main(int argc, char** argv) {
  const std::span<char*> arguments(argv, static_cast<size_t>(argc));
  if (arguments.size() != 5) {
    fmt::print(stderr, "usage: varnoquest-fairness level|challenge FIRST LAST DEALS\n");
    return 2;
  }
  for (int level = std::atoi(arguments[2]); level <= std::atoi(arguments[3]); ++level) {
    vq::Measure(std::string_view(arguments[1]) == "challenge", level, std::atoi(arguments[4]));
  }
  return 0;
}
