/*
 * Turns pointer events into moves of goods. A press lifts a piece and records it in hold_, a drag
 * carries it, and a release puts it into a slot or lets it glide back. The board data stays as it
 * was until PutDown, which both ways reach and which clears hold_.
 */
#include "config/CConst.h"
#include "games/GameBox/BoardLayout.h"
#include "games/GameBox/GameBox.h"
#include "kit/manager/AudioManager.h"

namespace vq {
namespace {

constexpr Seconds kClickDelay = 0.5s;  // the least time between two presses
constexpr Seconds kRestAfterPutDown = 100ms;
constexpr Seconds kGlideTime = 0.1s;

void PlayPutDown() { AudioManager::Instance().PlayEffect(CConst::sound_removeGood); }

}  // namespace

bool GameBox::TakesPress() const { return !IsFinished() && !hold_ && HasElapsed(Now(), pressesFrom_); }

void GameBox::BlockPresses(Seconds time) { pressesFrom_ = std::max(pressesFrom_, Now() + time); }

void GameBox::OnPointerDown(Vec2 at) {
  if (!TakesPress()) return;
  // The wait starts before a good is looked for, so a press that misses uses it up too.
  BlockPresses(kClickDelay);
  SetScFalse();
  ShowTouchSpark(at);

  const GoodParam* good = PickableGoodAt(board_, nodeMain_->ToLocal(at));
  if (good == nullptr) return;
  PlayClick();
  HideHand();
  ItemGood& piece = Piece(*good);
  piece.Lift(nodeHeld_);
  // The grip keeps the piece from jumping to the finger. A piece at (100, 50) touched at (110, 70)
  // has the grip (-10, -20), so a drag to (210, 70) puts it at (200, 50).
  hold_ = Hold{.good = *good, .grip = piece.GetNode().WorldPosition() - at};
}

void GameBox::OnPointerDrag(Vec2 at) {
  if (hold_ && !hold_->released) Piece(hold_->good).GetNode().SetWorldPosition(at + hold_->grip);
}

void GameBox::OnPointerUp(Vec2 at) {
  LongTImeTip();
  if (!hold_ || hold_->released) return;
  const Slot from = hold_->good.slot;
  const std::optional<Slot> aim = ShelfSlotAt(board_, nodeMain_->ToLocal(at));
  if (!aim) return GlideBack(true);
  // Over a closed shelf the good lands in its old slot at once. On an open shelf without a slot
  // for it, it glides back.
  const std::optional<Slot> slot =
      IsOpenShelf(board_.boxes.at(aim->box)) ? DropSlot(board_, from, *aim) : from;
  if (!slot) return GlideBack(true);
  PlayPutDown();
  PutDown(*slot);
}

void GameBox::OnPointerCancel() {
  LongTImeTip();
  if (hold_ && !hold_->released) GlideBack(false);
}

// Seating the piece ends the glide, should anything put it back sooner.
void GameBox::GlideBack(bool with_sound) {
  // Needs a held good. From here on drags and releases pass it over, while hold_ stays set and
  // keeps new presses out until it lands.
  hold_->released = true;
  const Slot slot = hold_->good.slot;
  const BoxParam& box = board_.boxes.at(slot.box);
  const Vec2 foot = nodeMain_->ToWorld(box.position + FootInBox(box, slot));
  deal_.Tween(Piece(hold_->good).GetNode())
      .Move(nodeHeld_->ToLocal(foot), kGlideTime)
      .Ease(Ease::OutQuad)
      .Call([this, with_sound] {
        if (with_sound) PlayPutDown();
        PutBackHeldGood();
      });
}

void GameBox::PutDown(Slot slot) {
  GoodParam good = std::exchange(hold_, std::nullopt)->good;
  MoveGood(board_, good.slot, slot);
  good.slot = slot;
  SeatGood(good);
  Piece(good).Land();
  BlockPresses(kRestAfterPutDown);
  CheckRetSoon();
}

void GameBox::PutBackHeldGood() {
  if (hold_) PutDown(hold_->good.slot);
}

}  // namespace vq
