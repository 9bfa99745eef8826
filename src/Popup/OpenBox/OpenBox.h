#pragma once

#include "config/records/Options.h"
#include "engine/anim/ClipPlayer.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// Opens a filled progress box, and pays the row that is owed for it: once on Claim, or twice after a video.
class OpenBox : public PopupBase {
 protected:
  OpenBox(const char* chest_clip, const char* advert_point)
      : chest_clip_(chest_clip), advert_point_(advert_point) {}

 private:
  void Bind(Binder& bind) override;
  void ShowBefore(const std::any& options) override;
  void ShowAfter() override;
  void HideBefore() override;

  void EventBtnOpen();
  void EventBtnVideo();
  void EventBtnClaim();

  void PlayAniOpen();
  void SetReward(int radio);
  void ResetReward();
  void StopAnimation();
  void SpreadRewards();
  void Reveal(Node& node);
  void PayDouble();
  void ShowDouble();
  Task<> PlayAniHide();

  const char* chest_clip_;
  const char* advert_point_;

  Ref<Node> nodeBox_;
  Ref<ClipPlayer> dragon_;  // the chest
  Ref<Node> dragonGet_;     // the banner over the rewards
  Ref<Node> nodeOpen_;      // the hint to tap
  Ref<Node> nodeContinue_;  // the two buttons
  Ref<Node> nodeReward_;

  Params_openBox parameters_;
  JobHandle delayedCallTween_;  // the chest's opening by itself
  bool isVideo_ = false;        // the row has been paid, doubled
};

class OpenBoxLevel : public OpenBox {
 public:
  OpenBoxLevel() : OpenBox("zbaoxiang", "openBox1") {}

 private:
  void HideAfter(bool suspended) override;
};

class OpenBoxXingxing : public OpenBox {
 public:
  OpenBoxXingxing() : OpenBox("hbaoxiang", "openBox2") {}
};

}  // namespace vq
