#pragma once

#include "engine/scene/Binder.h"

namespace vq {

// Ends the toast when its clip says so.
class aniCtrl : public Component {
 private:
  void Bind(Binder& bind) override {
    bind.Handler("OnAnimationFinished", this, &aniCtrl::OnAnimationFinished);
  }
  void OnAnimationFinished() { GetNode().SetOpacity(0); }
};

}  // namespace vq
