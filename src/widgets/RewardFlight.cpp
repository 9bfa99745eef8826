/*
 * Draws rewards on a row of icons and flies them to the counters of the home screen. FlyRewards()
 * starts one flight for each reward through Fly(), which picks the target by type and emits an
 * event for the counter. The row needs a child "prop0", "prop1" and so on for each reward, in the
 * same order.
 */
#include "widgets/RewardFlight.h"

#include <fmt/format.h>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/Common.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr float kFlightSpeed = 1250;  // units a second
constexpr float kLandingScale = 0.5f;
constexpr int kSecondsPerMinute = 60;

JobHandle Fly(Actor& owner, Node& prop, PropType type, const Params_openBox& targets) {
  const bool coins = type == PropType::coin;
  const bool lives = type == PropType::strength || type == PropType::tStrengthInfinite;
  // The targets are world points, while Move() works in the space of the prop's parent.
  const Vec2 goal = prop.Parent()->ToLocal(coins ? targets.pCoin : lives ? targets.pStrength : targets.pProp);
  const Seconds time = Common::GetMoveTime(prop.Position(), goal, 1s, kFlightSpeed);

  if (coins) {
    // The top bar flies coins of its own from here.
    prop.SetOpacity(0);
    // The event carries a world point as the start. The handle returned below only waits for the
    // flight time, as this icon itself does not move.
    const Vec2 start = prop.WorldPosition();
    EventManager::Instance().Emit(CConst::event_scale_coin, start.x, start.y);
    return owner.Tween().Wait(time);
  }
  // The amount would trail across the counter that it is about to change.
  owner.Tween(prop.At("label")).Fade(0, time / 2);
  // The zero-length fade hides the icon on landing, and only then does the counter get its event.
  return owner.Tween(prop)
      .Move(goal, time)
      .Ease(Ease::InOutCubic)
      .And()
      .Scale(kLandingScale, time)
      .Ease(Ease::InCubic)
      .Fade(0, 0s)
      .Call([lives] {
        EventManager::Instance().Emit(lives ? CConst::event_scale_strength : CConst::event_scale_prop);
      });
}

}  // namespace

Node& RewardProp(const Node& row, int index) { return row.At(fmt::format("prop{}", index)); }

void DrawReward(const Node& prop, const PropRewardType& reward, int radio) {
  const int amount = reward.number * radio;
  prop.At("icon").Get<Image>().SetSprite(DataManager::GetRewardIcon(reward.type));
  // An earlier flight may have faded the label out.
  prop.At("label").SetOpacity(1);
  // A timed amount is in seconds and loses any part of a minute: 1800 with a radio of 2 gives
  // "+60m", and 90 with a radio of 1 gives "+1m".
  prop.At("label").Get<Text>().SetText(IsTimed(reward.type) ? fmt::format("+{}m", amount / kSecondsPerMinute)
                                                            : fmt::format("x{}", amount));
}

// The parameters are taken by value because the coroutine still uses them after its caller has
// moved on.
Task<> FlyRewards(Ref<Actor> owner, Ref<Node> row, Params_openBox options) {
  std::vector<JobHandle> flights;
  flights.reserve(options.rewards.reward.size());
  for (int index = 0; const PropRewardType& reward : options.rewards.reward) {
    flights.push_back(Fly(*owner, RewardProp(*row, index++), reward.type, options));
  }
  // All flights are already under way, so waiting for them in turn takes as long as the longest,
  // not the sum.
  for (const JobHandle& flight : flights) co_await flight;
}

}  // namespace vq
