#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace vq {

// Shows one good. Its node's origin is the good's foot.
class ItemGood : public Component {
 public:
  enum class Look { Lit, Dark, Hidden };

  static constexpr float kScale = 0.92f;

  // Makes it a lit good of that kind at the origin of `parent`, whatever it was before.
  void Init(int keyGood, const Ref<Node>& parent);

  // Stands it in `parent` at once, ending whatever it was doing.
  void Seat(const Ref<Node>& parent, Vec2 foot, Look look);
  // Lights it and shows it over all else in `layer`, where it stands on screen.
  void Lift(const Ref<Node>& layer);

  [[nodiscard]] Look GetLook() const { return look_; }
  // The middle of its picture, in world space.
  [[nodiscard]] Vec2 WorldCentre() const;
  // The ways in which a seated good changes its look.
  void ComeForward(Vec2 foot);
  void PopUp();
  void FadeIn(Seconds time);
  // The little squash of being put down.
  void Land();

 private:
  void Bind(Binder& bind) override;
  void SetLook(Look look);
  void Rest();

  Ref<Node> body_;
  Ref<Image> nodeIcon_;
  Ref<Image> nodeShadow_;
  Ref<Node> propLight_;  // a booster's glow, made when first needed
  Look look_ = Look::Lit;
};

}  // namespace vq
