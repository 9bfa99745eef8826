/*
 * Drives the chain of passes that follows each change of the board. CheckRet clears triples, then
 * UpdateEmptyArr refills the boxes and decides whether the level is won, needs another check or is
 * stuck. SchedulePass delays the passes and counts those still due, so that a board about to
 * change is not judged as stuck. The board data changes at once, while PlayClear animates and
 * recycles the removed pieces afterwards.
 */
#include "config/CConst.h"
#include "games/GameBox/GameBox.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr Seconds kCheckDelay = 0.05s;
constexpr Seconds kRefillDelay = 0.15s;
constexpr Seconds kRestAfterRefill = 0.05s;
constexpr Seconds kArrivalTime = 0.15s;  // of a row that comes forward
constexpr Seconds kMeetTime = 0.1s;
constexpr Seconds kHandDelay = 0.1s;
constexpr int kShakeMilliseconds = 20;
constexpr int kShakeAmplitude = 50;

}  // namespace

void GameBox::SchedulePass(Seconds delay, void (GameBox::*pass)()) {
  // The count drops again before the pass runs, so that UpdateEmptyArr does not take itself for a
  // coming change and can still find the board stuck.
  ++passesDue_;
  deal_.After(delay, [this, pass] {
    --passesDue_;
    (this->*pass)();
  });
}

void GameBox::CheckRetSoon() { SchedulePass(kCheckDelay, &GameBox::CheckRet); }

void GameBox::CheckRet() {
  if (IsFinished()) return;
  for (const BoxParam& box : board_.boxes) {
    // Until PutDown, the board data still has the held good in its old slot, so that box is
    // neither refilled nor matched.
    if (hold_ && hold_->good.slot.box == box.index) continue;
    if (box.isFrame) RefillBox(box);
    const std::optional<int> kind = TripleOn(board_, box.index);
    if (!kind) continue;
    // TakeKind removes the goods from the board before the animation starts, so later passes
    // cannot match them again. The job keeps the pieces until it recycles them.
    deal_.Spawn(PlayClear(TakeKind(*kind), WorldPoint({box.index, kMiddleColumn})));
    SetUIProcess();
    CrackPlanks();
    Shake();
    CloseOffers();
  }
  // This runs even when nothing matched, since a moved good may leave a row to refill. If a good
  // is held by then, UpdateEmptyArr does nothing, and PutDown starts the chain again.
  SchedulePass(kRefillDelay, &GameBox::UpdateEmptyArr);
}

Task<> GameBox::PlayClear(std::vector<Ref<ItemGood>> pieces, Vec2 centre) {
  for (const Ref<ItemGood>& piece : pieces)
    deal_.Tween(piece->GetNode()).MoveX(0, kMeetTime).Ease(Ease::OutQuad);
  co_await Delay(kMeetTime);
  for (const Ref<ItemGood>& piece : pieces) RecycleGood(piece);
  AudioManager::Instance().PlayEffect(CConst::sound_removeGood);
  ShowClearBurst(centre);
  co_await Delay(kHandDelay);
  ShowHand();
}

void GameBox::UpdateEmptyArr() {
  if (hold_ || IsFinished()) return;
  if (board_.goods.empty()) return WinLevel();
  BlockPresses(kRestAfterRefill);
  for (const BoxParam& box : board_.boxes) RefillBox(box);

  // A refill can bring a new triple forward. The check waits kArrivalTime so that the row is seen
  // to arrive before it clears.
  if (std::ranges::any_of(board_.boxes,
                          [this](const BoxParam& box) { return TripleOn(board_, box.index).has_value(); })) {
    SchedulePass(kArrivalTime, &GameBox::CheckRet);
  } else if (IsStuck(board_) && !IsAboutToChange() && (!isLock_ || Rules().IsTutorial())) {
    SetScFalse();
    EventManager::Instance().Emit(CConst::event_guide_refresh);
  }
}

// Each of these ends in another call of UpdateEmptyArr.
bool GameBox::IsAboutToChange() const {
  return passesDue_ > 0 || std::ranges::any_of(boxLockedBanner_, &locked::IsBreaking);
}

bool GameBox::IsSettled() const { return !hold_ && !IsAboutToChange(); }

std::vector<Ref<ItemGood>> GameBox::TakeKind(int keyGood) {
  // A held good of this kind is seated first, as hold_ would otherwise outlive the good that it
  // names.
  if (hold_ && hold_->good.keyGood == keyGood) PutBackHeldGood();
  std::vector<Ref<ItemGood>> taken;
  for (const GoodParam& good : RemoveKind(board_, keyGood))
    taken.push_back(pieces_.extract(good.index).mapped());
  return taken;
}

void GameBox::CrackPlanks() {
  for (const Ref<locked>& banner : boxLockedBanner_) banner->CrackPlank();
}

void GameBox::Shake() { AudioManager::Instance().PlayShake(kShakeMilliseconds, kShakeAmplitude); }

void GameBox::EventBoxRefreshPropBefore() {
  for (const Ref<locked>& banner : boxLockedBanner_) banner->ShowHammerMark(false);
}

void GameBox::EventBoxRefreshProp(const std::string& relateBox) {
  const auto banner = std::ranges::find(boxLockedBanner_, relateBox, &locked::RelateBox);
  if (banner == boxLockedBanner_.end()) return;
  // The shelf must be open in the board data, and its number read from the banner, before the
  // banner leaves the list.
  board_.boxes.at((*banner)->Shelf()).locked = LockType::None;
  boxLockedBanner_.erase(banner);
  SetHammerArmed(false);
  SetUIProp();
  CheckRetSoon();
}

void GameBox::SetHammerArmed(bool armed) {
  isHammerLock_ = armed;
  for (const Ref<locked>& banner : boxLockedBanner_) banner->ShowHammerMark(armed);
}

}  // namespace vq
