#pragma once

#include "config/records/BoxParam.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Binder.h"

namespace vq {

// The banner over a locked shelf. However it breaks, it emits event_refresh_box once and destroys itself.
class locked : public Component {
 public:
  void Init(const BoxParam& shelf);

  // Its name in the payloads of its events.
  [[nodiscard]] const std::string& RelateBox() const { return GetNode().Name(); }
  [[nodiscard]] int Shelf() const { return shelf_; }
  [[nodiscard]] int LockStep() const { return static_cast<int>(planks_.size()); }
  // Nothing can stop it from opening any more.
  [[nodiscard]] bool IsBreaking() const { return breaking_; }

  // Takes one plank, if it has any.
  void CrackPlank();
  // The banner takes a tap only while the mark shows.
  void ShowHammerMark(bool show);

 private:
  void Bind(Binder& bind) override;
  void EventBtn();
  Task<> Strike();
  JobHandle BreakPlank();
  Task<> OpenAfter(JobHandle animation);

  Ref<Node> hammerDragon_;         // the mark that waits for a tap
  Ref<ClipPlayer> hammerDragon2_;  // the striking hammer
  Ref<Node> lock1_;
  Ref<ClipPlayer> lock2_;
  std::vector<Ref<ClipPlayer>> planks_;  // those still whole; the last breaks next
  int shelf_ = 0;
  bool breaking_ = false;
};

}  // namespace vq
