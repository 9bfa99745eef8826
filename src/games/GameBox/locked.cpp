/*
 * Runs the lock over a shelf, which opens in one of two ways: CrackPlank takes its planks one at a
 * time, or a tap has the hammer break it at once. Both end in OpenAfter, which waits for the
 * animation, destroys the banner and reports the opening by event. Once breaking_ is set, neither
 * way can start again.
 */
#include "games/GameBox/locked.h"

#include "config/CConst.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr const char* kBreakClip = "mutiaoduan";
constexpr const char* kStrikeClip = "qiaochuizi";

}  // namespace

void locked::Bind(Binder& bind) {
  bind.Field("hammerDragon", hammerDragon_);
  bind.Field("hammerDragon2", hammerDragon2_);
  bind.Field("lock1", lock1_);
  bind.Field("lock2", lock2_);
  bind.Field("plank", planks_);
  bind.Handler("EventBtn", this, &locked::EventBtn);
}

void locked::Init(const BoxParam& shelf) {
  shelf_ = shelf.index;
  GetNode().SetName("locked_" + std::to_string(shelf.index));
  GetNode().SetPosition(shelf.position + Vec2{0, shelf.size.y / 2});
  lock1_->SetActive(shelf.locked == LockType::Planks);
  lock2_->GetNode().SetActive(shelf.locked == LockType::Box);
  // With its plank list empty, a box lock is passed over by CrackPlank and opens only by the
  // hammer.
  if (shelf.locked != LockType::Planks) planks_.clear();
}

void locked::ShowHammerMark(bool show) { hammerDragon_->SetActive(show && !breaking_); }

void locked::CrackPlank() {
  if (breaking_ || planks_.empty()) return;
  const JobHandle crack = BreakPlank();
  if (planks_.empty()) Spawn(OpenAfter(crack));
}

void locked::EventBtn() {
  if (breaking_) return;
  Spawn(OpenAfter(Spawn(Strike())));
  EventManager::Instance().Emit(CConst::event_refresh_box_before, RelateBox());
}

Task<> locked::Strike() {
  hammerDragon2_->GetNode().SetActive(true);
  co_await hammerDragon2_->Play(kStrikeClip);
  hammerDragon2_->GetNode().SetActive(false);

  // A box lock plays its own clip. Planks all start to break together, and the wait is for the
  // last one started.
  JobHandle fall = lock1_->IsActive() ? JobHandle() : lock2_->Play(kBreakClip);
  while (!planks_.empty()) fall = BreakPlank();
  co_await fall;
}

JobHandle locked::BreakPlank() {
  const Ref<ClipPlayer> plank = planks_.back();
  // The plank leaves the list as its clip starts, so the next call takes another one even while
  // this one still plays.
  planks_.pop_back();
  return plank->Play(kBreakClip);
}

Task<> locked::OpenAfter(JobHandle animation) {
  breaking_ = true;
  ShowHammerMark(false);
  co_await animation;
  if (GetNode().IsDestroying()) co_return;  // a new deal has cleared the board
  GetNode().Destroy();
  EventManager::Instance().Emit(CConst::event_refresh_box, RelateBox());
}

}  // namespace vq
