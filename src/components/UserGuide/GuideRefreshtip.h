#pragma once

#include "components/UserGuide/PropGuide.h"

namespace vq {

// The hint for a player who has been idle. Play goes on under it.
class GuideRefreshtip : public PropGuide {
 private:
  void Bind(Binder& bind) override;
  void Show() override;
  void OnFadedIn(Node& panel) override;
  void Button() override;
  void CloseLab() { desc_->SetActive(false); }
};

}  // namespace vq
