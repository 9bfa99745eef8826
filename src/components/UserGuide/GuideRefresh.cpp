/*
 * Offers the refresh prop and closes on its button, on the close button or on a closing event. The
 * close button also fails the level, and a press elsewhere fades the overlay out until it is
 * released.
 */
#include "components/UserGuide/GuideRefresh.h"

#include "config/CConst.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

constexpr Seconds kPeekTime = 0.5s;

}  // namespace

void GuideRefresh::Bind(Binder& bind) {
  PropGuide::Bind(bind);
  bind.Handler("CloseBtn", this, &GuideRefresh::CloseBtn);
}

void GuideRefresh::Show() {
  EventManager& bus = EventManager::Instance();
  bus.On(CConst::event_closeGuidr_refreshtip, [this] { Close(); }, this);
  bus.Emit(CConst::event_setSc_false);
  Offer(kPropRefresh);
}

void GuideRefresh::CloseBtn() {
  Close();
  EventManager::Instance().Emit(CConst::event_game_fail);
}

void GuideRefresh::FadeTo(float opacity) {
  // A quick release would otherwise leave the fade out running against the fade in.
  GetNode().KillTweens();
  Tween(GetNode()).Fade(opacity, kPeekTime).Ease(Ease::OutQuad);
}

}  // namespace vq
