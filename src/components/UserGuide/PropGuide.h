#pragma once

#include <array>

#include "components/UserGuide/Guide.h"
#include "widgets/PropButton.h"

namespace vq {

// An overlay over the board that offers one prop, on its own copy of the prop bar.
class PropGuide : public Guide {
 protected:
  void Bind(Binder& bind) override;

  // Shows that prop's button alone and fades in; OnFadedIn follows.
  void Offer(PropIndex prop);
  // By default the hand points at the button.
  virtual void OnFadedIn(Node& panel);
  // Closes, and has the board use the offered prop.
  virtual void Button();
  // The player has now met the offered prop.
  void EndTutorial() const;

  Ref<Node> desc_;

 private:
  Ref<Node> content_;
  Ref<Node> hand_;
  std::array<Ref<PropButton>, kPropHammer + 1> arrProp_;  // by PropIndex
  PropIndex offered_ = kPropTip;
};

}  // namespace vq
