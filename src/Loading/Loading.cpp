/*
 * Runs a timed opening: the logo fades in, then a bar fills by fixed steps, and
 * event_loading_complete goes out once it is full. The fill lives in the bar's own image, which
 * each step reads back and raises. Leaving is a separate call that fades the whole node, then runs
 * the callback.
 */
#include "Loading/Loading.h"

#include <fmt/core.h>

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr Seconds kLogoDelay = 0.55s;
constexpr Seconds kFadeInTime = 0.383s;
constexpr Seconds kStepTime = 0.015s;
constexpr float kStepFill = 0.01f;
constexpr Seconds kLeaveDelay = 0.75s;
constexpr Seconds kLeaveFadeTime = 0.25s;

}  // namespace

void Loading::Bind(Binder& bind) {
  bind.Field("nodeLogo", nodeLogo_);
  bind.Field("nodeProcess", nodeProcess_);
  bind.Field("spriteProcessBar", spriteProcessBar_);
  bind.Field("labelLoading", labelLoading_);
}

void Loading::Start() { Spawn(PlayAniEnter()); }

Task<> Loading::PlayAniEnter() {
  co_await Tween(nodeLogo_).Wait(kLogoDelay).Fade(1, kFadeInTime).Ease(Ease::OutQuad);
  // Not awaited, so the bar starts to fill while it is still fading in.
  Tween(nodeProcess_).Fade(1, kFadeInTime).Ease(Ease::OutQuad);
  ShowProgress(0);
  // From 0 to 1 by 0.01 every 0.015 s takes about 1.5 s.
  while (spriteProcessBar_->Fill() < 1) {
    co_await Delay(kStepTime);
    ShowProgress(spriteProcessBar_->Fill() + kStepFill);
  }
  EventManager::Instance().Emit(CConst::event_loading_complete);
}

void Loading::ShowProgress(float fill) {
  spriteProcessBar_->SetFill(fill);
  const std::string word = DataManager::Instance().GetString(LangChars::loading);
  // The cast drops the fraction: a fill of 0.507 shows as 50%.
  const auto percent = static_cast<int>(spriteProcessBar_->Fill() * 100);
  labelLoading_->SetText(word.empty() ? "Loading..." : fmt::format("{}  {}%", word, percent));
}

void Loading::PlayAniLeave(std::function<void()> callback) {
  Tween(GetNode()).Wait(kLeaveDelay).Fade(0, kLeaveFadeTime).Call([this, callback = std::move(callback)] {
    CancelAll();
    if (callback) callback();
  });
}

}  // namespace vq
