/*
 * Runs a timed offer that closes on its button or on the event named by end_event_. A resumed
 * dialog emits that event itself, so the handler set in Awake() closes it through the same path.
 */
#include "widgets/OfferDialog.h"

#include <fmt/core.h>

#include "config/state/DataManager.h"
#include "kit/manager/AudioManager.h"
#include "kit/manager/EventManager.h"

namespace vq {

void OfferDialog::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Field("timeLabel", timeLabel_);
  bind.Handler("Close", this, &OfferDialog::Close);
}

void OfferDialog::Awake() {
  PopupBase::Awake();
  EventManager::Instance().On(end_event_, &OfferDialog::Close, this);
}

void OfferDialog::ShowBefore(const std::any& /*options*/) {
  GetNode().SetScale(1);
  if (!IsResumed()) return InitOffer();
  GetNode().SetOpacity(0);
  EventManager::Instance().Emit(end_event_);
}

void OfferDialog::Update() {
  // Exactly at midnight this is 86400 seconds, which the % 24 below shows as 00:00:00. Thirty
  // seconds earlier it shows 00:00:30.
  const std::int64_t seconds = (kMsPerDay - DataManager::Instance().LocalMsSinceYear1() % kMsPerDay) / 1000;
  timeLabel_->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60));
}

void OfferDialog::Close() {
  PlayClick();
  Hide();
}

}  // namespace vq
