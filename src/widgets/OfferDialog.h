#pragma once

#include "engine/ui/Text.h"
#include "kit/manager/popupManager/PopupBase.h"

namespace vq {

// An offer of the home screen, with a countdown to midnight. The shop page makes its purchases. The result
// of one suspends the offer, which on its return tells the home screen and closes unseen.
class OfferDialog : public PopupBase {
 protected:
  explicit OfferDialog(const char* end_event) : end_event_(end_event) {}

  void Bind(Binder& bind) override;
  virtual void InitOffer() = 0;

 private:
  void Awake() override;
  void ShowBefore(const std::any& options) override;
  void Update() override;

  void Close();

  const char* end_event_;
  Ref<Text> timeLabel_;
};

}  // namespace vq
