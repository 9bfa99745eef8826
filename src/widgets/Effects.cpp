#include "widgets/Effects.h"

#include <charconv>

#include "config/state/DataManager.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/Common.h"

namespace vq {
namespace {

constexpr int kCoinCount = 20;
constexpr float kCoinScale = 0.75f;
constexpr float kScatter = 50;
constexpr Seconds kCoinStagger = 0.02s;
constexpr float kGatherSpeed = 1250;  // units per second
constexpr float kBurstSpeed = 1500;
constexpr Vec2 kWindUp{50, -50};

// One flight's coins, and the counter that takes them.
class CoinSwarm {
 public:
  CoinSwarm(Node& icon, Text& label, Vec2 pWorld)
      : icon_(icon.Get<ClipPlayer>()),
        label_(label),
        start_(icon.Parent()->ToLocal(pWorld)),
        target_(icon.Position()) {
    const std::string shown = label.GetText();
    std::from_chars(shown.data(), shown.data() + shown.size(), first_shown_);
    for (Ref<Node>& coin : coins_) {
      coin = icon.Clone(icon.Parent());
      coin->SetActive(true);
      coin->SetScale(kCoinScale);
      coin->SetPosition(start_);
    }
  }

  Task<> Gather() {
    Random& rng = Engine::Instance().Rng();
    Seconds spill_time{};
    Seconds way{};  // all take as long as the last coin to settle needs
    for (int i = 0; i < kCoinCount; ++i) {
      const Vec2 rest = start_ + Vec2{rng.Between(-kScatter, kScatter), rng.Between(-40, 0)};
      const Seconds time(rng.Between(0.4f, 0.6f));
      icon_->Tween(coins_[i]).Wait(i * kCoinStagger).Move(rest, time).Ease(Ease::InOutCubic);
      if (i * kCoinStagger + time < spill_time) continue;
      spill_time = i * kCoinStagger + time;
      way = Common::GetMoveTime(rest, target_, 1s, kGatherSpeed);
    }
    co_await Delay(spill_time + 0.01s);

    for (int i = 0; i < kCoinCount; ++i) {
      Timeline flight = icon_->Tween(coins_[i]).Wait(i * kCoinStagger);
      flight.MoveBy(kWindUp, way / 2).Ease(Ease::InOutCubic).Move(target_, way).Ease(Ease::InOutCubic);
      flight.Call([this, i] { Land(i); });
    }
  }

  void Burst() {
    Random& rng = Engine::Instance().Rng();
    const Seconds way = Common::GetMoveTime(start_, target_, 1s, kBurstSpeed);
    for (int i = 0; i < kCoinCount; ++i) {
      const Vec2 aside{rng.Between(-kScatter, kScatter), rng.Between(-kScatter, kScatter)};
      Timeline flight = icon_->Tween(coins_[i]);
      flight.MoveBy(aside, Seconds(rng.Between(0.1f, 0.3f))).Ease(Ease::InOutQuad);
      flight.Move(target_, way).Ease(Ease::InOutQuad).And().Scale(1, way).Ease(Ease::InOutQuad);
      flight.Call([this, i] { Land(i); });
    }
  }

  [[nodiscard]] bool HasLanded() const { return landed_ == kCoinCount; }

 private:
  // Counts towards the coins of the moment, so a purchase during the flight leaves no stale number.
  void Land(int index) {
    ++landed_;
    coins_[index]->Destroy();
    const int64_t gain = DataManager::Instance().data.numCoin - first_shown_;
    label_->SetNumber(first_shown_ + gain * landed_ / kCoinCount);
    icon_->Play("ani_scale");
  }

  Ref<ClipPlayer> icon_;
  Ref<Text> label_;
  Vec2 start_;  // this and the target are in the space of the icon's parent
  Vec2 target_;
  std::array<Ref<Node>, kCoinCount> coins_;
  int64_t first_shown_ = 0;
  int landed_ = 0;
};

// The swarm lives here, and has the same owner as the tweens that point at it.
Task<> Fly(CoinSwarm swarm, CoinFlight flight) {
  if (flight == CoinFlight::Gather) {
    co_await swarm.Gather();
  } else {
    swarm.Burst();
  }
  co_await WaitUntil([&swarm] { return swarm.HasLanded(); });
}

Task<> Watch(JobHandle job) { co_await job; }

}  // namespace

JobHandle PlayAniGetCoin(Node& icon, Text& label, Vec2 pWorld, CoinFlight flight) {
  ClipPlayer& owner = icon.Get<ClipPlayer>();
  // The caller gets a watcher, so that cancelling the handle cannot pull the swarm from under its tweens.
  return owner.Spawn(Watch(owner.Spawn(Fly(CoinSwarm(icon, label, pWorld), flight))));
}

JobHandle PlayAniXingxing(Actor& owner, Node& star, Vec2 pStart, Vec2 pGoal) {
  const auto along = [&](float share, float height) {
    return Vec2{Lerp(pStart.x, pGoal.x, share), pGoal.y + height};
  };
  Timeline hop = owner.Tween(star);
  const auto step = [&hop](Vec2 to, Vec2 scale, Seconds time, Ease ease) {
    hop.Move(to, time).Ease(ease).And().Scale(scale, time).Ease(Ease::OutQuad);
  };
  star.SetPosition(pStart);
  step(along(0.2f, 50), {1, 1}, 0.35s, Ease::InOutQuad);
  hop.Wait(0.2s);
  step(along(0.3f, 50), {1, 0.5f}, 0.15s, Ease::OutQuad);
  step(along(0.8f, 150), {0.5f, 1}, 0.25s, Ease::InOutQuad);
  step(pGoal, {1.1f, 1.1f}, 0.25s, Ease::InOutQuad);
  return hop.Call([&star] { star.SetActive(false); });
}

}  // namespace vq
