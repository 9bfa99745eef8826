/*
 * Plays the board's short-lived visuals: touch sparks, clear bursts, sparks that fly to the
 * progress bar, and the tutorial hand. Both kinds of spark are borrowed from pools and go back
 * when their animation ends, while a burst is a clone that destroys itself. The hand moves in an
 * endless job, so its handle is kept for HideHand to cancel.
 */
#include "games/GameBox/GameBox.h"

namespace vq {
namespace {

constexpr const char* kEffectClip = "animation";
constexpr float kSparkSpeed = 1500;  // design units a second
constexpr Seconds kSparkStagger = 0.05s;
constexpr Seconds kSparkFadeTime = 0.1s;
constexpr Seconds kHandBeat = 0.5s;

Node& TakeSpark(const Ref<Node>& model, ObjectPoolInfo& pool, const Ref<Node>& layer, Vec2 at) {
  Node& spark = DataManager::PoolGet(model, pool);
  spark.SetParent(layer);
  spark.SetWorldPosition(at);
  return spark;
}

void ReturnSpark(Node& spark, const Ref<Node>& model, ObjectPoolInfo& pool) {
  spark.SetParent(model->Parent());
  DataManager::PoolPut(spark, pool);
}

}  // namespace

void GameBox::ShowTouchSpark(Vec2 at) {
  Node& spark = TakeSpark(preTouchSpark_, effectTouchPool_, uiParticle_, at);
  // A spark that is already being destroyed when the clip ends must not go back into the pool.
  spark.Get<ClipPlayer>().Play(kEffectClip, 1, [this, &spark] {
    if (!spark.IsDestroying()) ReturnSpark(spark, preTouchSpark_, effectTouchPool_);
  });
}

void GameBox::ShowClearBurst(Vec2 at) {
  Node& burst = preClear_->Clone(uiParticle_);
  burst.SetWorldPosition(at);
  burst.Get<ClipPlayer>().Play(kEffectClip, 1, [&burst] { burst.Destroy(); });
}

void GameBox::EffectExpShow(Vec2 from) {
  Node& spark = TakeSpark(preExpSpark_, effectExpPool_, uiParticle_, from);
  const Vec2 start = spark.Position();
  const Vec2 goal = uiParticle_->ToLocal(processBar_->GetNode().WorldPosition());
  // The bend lies level with the goal in x and halfway in y. From (0, 0) to (300, 400) it is (300,
  // 200), so the legs are about 361 and 200 units and the flight takes about 0.37 s.
  const Vec2 bend{goal.x, (start.y + goal.y) / 2};
  spark.SetOpacity(0);
  // TakeSpark has already added this spark to the layer, so it counts itself: as the third child
  // it waits 0.15 s.
  deal_.Tween(spark)
      .Wait(kSparkStagger * uiParticle_->ChildCount())
      .Fade(1, kSparkFadeTime)
      .Path({bend, goal}, Seconds((Distance(start, bend) + Distance(bend, goal)) / kSparkSpeed))
      .Call([this, &spark] { ReturnSpark(spark, preExpSpark_, effectExpPool_); });
}

void GameBox::ShowHand() {
  HideHand();
  const std::optional<GoodMove> move = FindMatchingMove(board_);
  if (!move || hold_ || !Rules().IsTutorial()) return;
  handAnimation_ = deal_.Spawn(
      HandAnimation(GetNode().ToLocal(WorldPoint(move->from)), GetNode().ToLocal(WorldPoint(move->to))));
}

void GameBox::HideHand() {
  handAnimation_.Cancel();
  hand_->KillTweens();
  hand_->SetActive(false);
}

Task<> GameBox::HandAnimation(Vec2 start, Vec2 end) {
  hand_->SetPosition(start);
  hand_->SetActive(true);
  auto& finger = hand_->Get<ClipPlayer>();
  for (;;) {
    finger.Play("press");
    co_await Tween(hand_).Wait(kHandBeat).Move(end, kHandBeat);
    finger.Play("release");
    co_await Tween(hand_).Wait(kHandBeat).Move(start, kHandBeat);
  }
}

}  // namespace vq
