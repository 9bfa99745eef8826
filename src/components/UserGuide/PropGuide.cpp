/*
 * Common part of the overlays that offer a single prop. Offer remembers the prop, leaves its
 * button alone on the bar and fades the content in, after which OnFadedIn adds the pointer. Button
 * and EndTutorial both act on the remembered prop, so Offer has to come first.
 */
#include "components/UserGuide/PropGuide.h"

#include "config/state/DataManager.h"
#include "widgets/CoinOffer.h"

namespace vq {
namespace {

constexpr Vec2 kHandOffset{0, 190};

}  // namespace

void PropGuide::Bind(Binder& bind) {
  bind.Field("content", content_);
  bind.Field("hand", hand_);
  bind.Field("desc", desc_);
  // Each button goes into the slot of its own PropIndex, since Offer finds it by that number.
  bind.Field("uiPropIce", arrProp_[kPropIce]);
  bind.Field("uiPropTip", arrProp_[kPropTip]);
  bind.Field("uiPropRefresh", arrProp_[kPropRefresh]);
  bind.Field("uiPropHammer", arrProp_[kPropHammer]);
  bind.Handler("Button", this, &PropGuide::Button);
}

void PropGuide::Offer(PropIndex prop) {
  offered_ = prop;
  const Ref<PropButton> panel = arrProp_.at(prop);
  for (const Ref<PropButton>& other : arrProp_) other->GetNode().SetActive(false);
  panel->GetNode().SetActive(true);
  // A board can be stuck before the refresh is unlocked on its bar.
  panel->Redraw(prop, /*open=*/true);
  content_->SetOpacity(0);
  Tween(content_).Fade(1, kFadeTime).Ease(Ease::OutQuad).Call([this, panel] { OnFadedIn(panel->GetNode()); });
}

void PropGuide::OnFadedIn(Node& panel) {
  // The button's place is turned into the content's coordinates before the offset is added.
  PointHand(*hand_, content_->ToLocal(panel.WorldPosition()) + kHandOffset);
}

void PropGuide::Button() {
  Close();
  JudgeType(DataManager::Instance().data.prop.at(offered_).type);
}

void PropGuide::EndTutorial() const { DataManager::Instance().data.prop.at(offered_).isGuide = false; }

}  // namespace vq
