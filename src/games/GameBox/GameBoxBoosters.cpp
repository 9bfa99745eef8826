/*
 * Applies the boosters chosen before a level and the reward for a win streak. UseBoosters starts
 * the magnet, which takes whole kinds off the board, and the clock, which adds seconds;
 * UsePropWins sends one clock for each win of the streak. The magnet changes the board at once and
 * lets CarryOff animate the pieces, while FinishMagnet is timed to follow the animation. The clock
 * adds its time only when its piece has reached the display.
 */
#include "config/bridge/NativeCall.h"
#include "config/tables/GoodsTables.h"
#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "games/GameBox/GameBox.h"
#include "kit/Common.h"
#include "kit/manager/AudioManager.h"

namespace vq {
namespace {

constexpr const char* kMagnetAddress = "prefabs/games/GameBox/res/prefab/Magnet";
constexpr int kMagnetKinds = 3;
constexpr float kMagnetOffScreen = 450;
constexpr Seconds kPullTime = 0.25s;
constexpr Seconds kBurstAt = 0.8s;
constexpr Seconds kLeaveAt = 1s;
constexpr Seconds kLeaveTime = 0.35s;
constexpr float kMaxTilt = 15;  // degrees

constexpr int kClockSeconds = 20;
constexpr Seconds kClockHoldTime = 0.4s;
constexpr float kClockSpeed = 1500;  // design units a second
constexpr float kClockSwell = 1.1f;
constexpr Seconds kSwellTime = 0.1s;
constexpr Seconds kShrinkTime = 0.15s;
constexpr Seconds kStreakInterval = 0.5s;

// Whether the booster acts in this level. A chosen one costs a unit; unlimited time costs nothing.
bool SpendBooster(PropIndex index, const char* analytics_name) {
  DataManager& state = DataManager::Instance();
  Prop& booster = state.data.prop.at(index);
  // A booster that is not chosen, or has no units left, still acts while tInfinite lies ahead, and
  // then neither the count nor the log changes.
  if (booster.state != BeforePropState::choose || booster.count <= 0)
    return state.NowSeconds() < booster.tInfinite;
  --booster.count;
  GameBox::LogEvent(ConfigDot::dot_daoju_consume, analytics_name, 1);
  return true;
}

// Every three goods form a fan under the magnet.
Vec2 FanPoint(int number, Random& random) {
  // By remainder: goods 0, 3 and 6 go to the left at a random distance, 1, 4 and 7 to the raised
  // middle, and 2, 5 and 8 to the right.
  if (number % kGoodsPerKind == 1) return {0, 10};
  return {number % kGoodsPerKind == 0 ? random.Between(-35, -15) : random.Between(15, 35), -10};
}

}  // namespace

void GameBox::UseBoosters() {
  if (!TakesProps()) return;
  if (SpendBooster(kPropMagnet, "magnet")) UsePropMagnet();
  if (SpendBooster(kPropClock, "addTime")) deal_.Spawn(UsePropClock());
  DataManager::Instance().SetData();
}

// The goods leave play at once, so nothing else can take them while they ride on the magnet.
void GameBox::UsePropMagnet() {
  PlayClick();
  // A held good might be of a kind that is about to be taken, so the hold has to end before
  // TakeKind runs.
  PutBackHeldGood();
  std::vector<Ref<ItemGood>> taken;
  for (const int kind : DrawLitKinds(board_, kMagnetKinds, Engine::Instance().Rng())) {
    std::ranges::copy(TakeKind(kind), std::back_inserter(taken));
  }
  deal_.Spawn(CarryOff(std::move(taken)));
  // Only the frame boxes refill now. The shelves wait for the pass that FinishMagnet starts.
  for (const BoxParam& box : board_.boxes) {
    if (box.isFrame) RefillBox(box);
  }
  // 1 s + 0.35 s = 1.35 s, the length of the magnet's stay and exit in CarryOff, so a win or the
  // next check waits until the goods have left the screen.
  SchedulePass(kLeaveAt + kLeaveTime, &GameBox::FinishMagnet);
}

// Takes the pieces by value: the coroutine outlives the call that spawned it and needs its own
// list.
Task<> GameBox::CarryOff(std::vector<Ref<ItemGood>> pieces) {
  const Ref<Node> magnet = Instantiate(kMagnetAddress, uiParticle_);
  Node& icon = magnet->At("icon");
  icon.SetX(-kMagnetOffScreen);
  deal_.Tween(icon).MoveX(0, kPullTime).Ease(Ease::InOutSine);

  Random& random = Engine::Instance().Rng();
  for (int number = 0; const Ref<ItemGood>& piece : pieces) {
    piece->Lift(magnet->At("main"));
    // The steps add up to kBurstAt: 0.25 s of flight, 0.8 - 0.5 = 0.3 s of waiting and 0.25 s of
    // scaling end at 0.8 s, before the magnet leaves at 1 s. `stood` is read while the chain is
    // built, so the spark starts from the good's old place and not from the magnet.
    deal_.Tween(piece->GetNode())
        .Move(FanPoint(number++, random), kPullTime)
        .Ease(Ease::InOutSine)
        .And()
        .Rotate(random.Between(-kMaxTilt, kMaxTilt), kPullTime)
        .Ease(Ease::InOutSine)
        .Wait(kBurstAt - 2 * kPullTime)
        .Scale(1, kPullTime)
        .Ease(Ease::InOutSine)
        .Call([this, stood = piece->WorldCentre()] { EffectExpShow(stood); });
  }

  co_await deal_.Tween(magnet).Wait(kLeaveAt).MoveX(kMagnetOffScreen, kLeaveTime).Ease(Ease::InOutSine);
  // The pieces hang under the magnet, so they must go back to the pool before it is destroyed.
  for (const Ref<ItemGood>& piece : pieces) RecycleGood(piece);
  magnet->Destroy();
}

void GameBox::FinishMagnet() {
  SetUIProcess();
  board_.goods.empty() ? WinLevel() : CheckRet();
}

Task<> GameBox::UsePropClock() {
  PlayClick();
  const Ref<ItemGood> piece = AddGood(kClockGoodId, uiParticle_);
  Node& node = piece->GetNode();
  // Subtracts the distance from the node's origin to the good's centre, so that the centre lands
  // on the time display.
  const Vec2 to =
      uiParticle_->ToLocal(uiTopTime_->WorldPosition() - (piece->WorldCentre() - node.WorldPosition()));
  piece->PopUp();
  co_await Tween(node).Wait(kClockHoldTime).Move(to, Common::GetMoveTime({}, to, 1s, kClockSpeed));
  RecycleGood(piece);

  // The swell is not the deal's, so that a new deal cannot leave the display swollen.
  Tween(uiTopTime_).Scale(kClockSwell, kSwellTime).Scale(1, kShrinkTime);
  co_await Delay(kSwellTime);
  // Raises only the time left; `total` keeps the level's planned time.
  timeGame_.count += kClockSeconds;
  SetUITime();
}

void GameBox::UsePropWins() {
  const int streak = DataManager::Instance().data.wins.Streak();
  if (isLock_ || Rules().isChallenge || streak <= 0) return;
  isLock_ = true;
  PlayClick();
  for (int step = 0; step < streak; ++step) {
    // With a streak of 3 the clocks start at 0, 0.5 and 1 s, and add 60 s in all.
    deal_.After(kStreakInterval * step, [this] { deal_.Spawn(UsePropClock()); });
  }
  // Play resumes as the last clock starts, at 1 s for a streak of 3. The handle is kept so that
  // GamePause can call this off.
  streakUnlock_ = deal_.After(kStreakInterval * (streak - 1), [this] { GameResume(); });
}

}  // namespace vq
