/*
 * Hints at a prop: the tip if the player owns one, otherwise the refresh. In place of the pointing
 * hand, the offered button pulses and the bubble's tail is lined up with it. Two events close it
 * from outside, and its button ends the prop's tutorial before using the prop.
 */
#include "components/UserGuide/GuideRefreshtip.h"

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

// The bubble speaks only to a player who is past one of these.
constexpr int kQuietLevels = 20;
constexpr int kQuietPropUses = 10;
constexpr Seconds kPulseTime = 0.7s;

}  // namespace

void GuideRefreshtip::Bind(Binder& bind) {
  PropGuide::Bind(bind);
  bind.Handler("CloseLab", this, &GuideRefreshtip::CloseLab);
}

void GuideRefreshtip::Show() {
  for (const char* event : {CConst::event_closeGuidr_refreshtip, CConst::event_guide_refresh}) {
    EventManager::Instance().On(event, [this] { Close(); }, this);
  }
  const Data& data = DataManager::Instance().data;
  const bool has_tip = data.prop[kPropTip].count > 0;
  // At level 21 the bubble shows whatever the use count; at level 20 it takes at least 11 uses.
  desc_->SetActive(data.boxData.level > kQuietLevels || data.usePropNum > kQuietPropUses);
  Say(*desc_, has_tip ? LangChars::tip_tip : LangChars::tip_refresh);
  Offer(has_tip ? kPropTip : kPropRefresh);
}

void GuideRefreshtip::OnFadedIn(Node& panel) {
  Node& tail = desc_->At("tail");
  // The button and the tail have different parents, so the position goes through world space; only
  // x is taken.
  tail.SetX(desc_->ToLocal(panel.WorldPosition()).x);
  tail.SetActive(true);
  for (const auto& [path, scale] : {std::pair{"button/guang", 1.1f}, std::pair{"button/icon", 0.9f}}) {
    Node& node = panel.At(path);
    node.SetActive(true);
    // One round lasts 1.4 seconds: 0.7 to reach the scale and 0.7 to return to 1.
    Tween(node).Scale(scale, kPulseTime).Ease(Ease::OutQuad).Scale(1, kPulseTime).Ease(Ease::OutQuad).Loop();
  }
}

void GuideRefreshtip::Button() {
  EndTutorial();
  PropGuide::Button();
}

}  // namespace vq
