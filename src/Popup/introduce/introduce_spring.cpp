/*
 * Opens a page at scale 1 whose Close handler plays the click sound and hides it again.
 */
#include "Popup/introduce/introduce_spring.h"

#include "kit/manager/AudioManager.h"

namespace vq {

void introduce_spring::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  bind.Handler("Close", this, &introduce_spring::Close);
}

void introduce_spring::ShowBefore(const std::any& /*options*/) { GetNode().SetScale(1); }

void introduce_spring::Close() {
  PlayClick();
  Hide();
}

}  // namespace vq
