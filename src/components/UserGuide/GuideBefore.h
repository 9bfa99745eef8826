#pragma once

#include "components/UserGuide/Guide.h"

namespace vq {

// The tutorial of a booster, over the pre-level dialog.
class GuideBefore : public Guide {
 private:
  void Bind(Binder& bind) override;
  void Show() override;
  void Button();

  Ref<Node> mask_;
  Ref<Node> hand_;
  Ref<Node> desc_;
  std::vector<Ref<Node>> arrProp_;  // magnet, clock
};

}  // namespace vq
