/*
 * Shows one good with its shadow and animates how it is lifted, put down or brought into view. A
 * piece may serve as one kind after another, so Init sets whatever the kind decides and Seat
 * restores a plain standing state. Seat, Lift and ComeForward end running animations through Rest;
 * PopUp, FadeIn and Land do not and expect a seated piece.
 */
#include "games/GameBox/ItemGood.h"

#include "config/tables/GoodsTables.h"
#include "engine/scene/Templates.h"

namespace vq {
namespace {

constexpr const char* kPropLightAddress = "prefabs/games/GameBox/res/prefab/PropLight";
constexpr Color kDarkTint = Color::Hex(0x505050);
constexpr float kShadowX = 15;
constexpr float kLiftedShadowX = 60;
constexpr float kLiftedScale = 1.1f;
constexpr Seconds kLiftTime = 0.1s;
constexpr Seconds kForwardTime = 0.15s;

}  // namespace

void ItemGood::Bind(Binder& bind) {
  bind.Field("body", body_);
  bind.Field("nodeIcon", nodeIcon_);
  bind.Field("nodeShadow", nodeShadow_);
}

void ItemGood::Init(int keyGood, const Ref<Node>& parent) {
  const GoodConfig& config = ConfigGood::byId().at(keyGood);
  for (const Ref<Image>& image : {nodeIcon_, nodeShadow_}) {
    image->SetSprite(GoodPicture(config.name));
    image->GetNode().SetSize({static_cast<float>(config.w), static_cast<float>(config.h)});
  }
  const bool is_booster = keyGood == kClockGoodId || keyGood == kMagnetGoodId;
  // The glow is made once and then kept; if the piece later becomes an ordinary good, it is only
  // switched off.
  if (is_booster && !propLight_) {
    propLight_ = Instantiate(kPropLightAddress, body_);
    propLight_->SetSiblingIndex(0);
  }
  if (propLight_) propLight_->SetActive(is_booster);
  nodeShadow_->GetNode().SetActive(!is_booster);
  Seat(parent, {}, Look::Lit);
}

void ItemGood::Seat(const Ref<Node>& parent, Vec2 foot, Look look) {
  Rest();
  Node& node = GetNode();
  node.SetParent(parent);
  node.SetPosition(foot);
  node.SetScale(kScale);
  node.SetRotation(0);
  SetLook(look);
}

void ItemGood::Lift(const Ref<Node>& layer) {
  Rest();
  SetLook(Look::Lit);
  GetNode().SetParent(layer, Node::Keep::WorldPlace);
  // The body is scaled, not the node, so the node keeps its own kScale: together they give 0.92 *
  // 1.1 = 1.012.
  Tween(body_).Scale(kLiftedScale, kLiftTime).Ease(Ease::OutBack);
  Tween(nodeShadow_->GetNode()).MoveX(kLiftedShadowX, kLiftTime).Ease(Ease::OutQuad);
}

Vec2 ItemGood::WorldCentre() const {
  const Node& icon = nodeIcon_->GetNode();
  // The icon's origin is at its foot, so a picture 160 high has its middle 80 above it.
  return icon.ToWorld({0, icon.Size().y / 2});
}

void ItemGood::ComeForward(Vec2 foot) {
  Rest();
  SetLook(Look::Lit);
  // SetLook has just cleared the tint. It is set dark again so that the piece brightens on its
  // way, though GetLook already says Lit.
  nodeIcon_->SetTint(kDarkTint);
  Tween(GetNode()).Move(foot, kForwardTime).Ease(Ease::OutQuad);
  Tween(nodeIcon_->GetNode()).Tint({}, kForwardTime).Ease(Ease::OutQuad);
}

void ItemGood::PopUp() {
  body_->SetScale(0);
  Tween(body_).Scale(1.1f, 0.2s).Ease(Ease::OutQuad).Scale(1, 0.15s).Ease(Ease::OutQuad);
}

void ItemGood::FadeIn(Seconds time) {
  GetNode().SetOpacity(0);
  Tween(GetNode()).Fade(1, time).Ease(Ease::OutQuad);
}

void ItemGood::Land() {
  body_->SetScale({1.12f, 0.88f});
  Tween(body_).Scale(1, 0.22s).Ease(Ease::OutBack);
}

// Hidden shares the dark tint and layer 0 with Dark; only the active flag sets them apart.
void ItemGood::SetLook(Look look) {
  look_ = look;
  GetNode().SetActive(look != Look::Hidden);
  GetNode().SetLayer(look == Look::Lit ? 1 : 0);
  nodeIcon_->SetTint(look == Look::Lit ? Color{} : kDarkTint);
}

// Clears what an interrupted animation leaves behind, including the glide that GameBox runs on
// this node. The tint is not reset here, so callers follow up with SetLook.
void ItemGood::Rest() {
  CancelAll();
  GetNode().KillTweens();
  GetNode().SetOpacity(1);
  body_->SetScale(1);
  nodeShadow_->GetNode().SetX(kShadowX);
}

}  // namespace vq
