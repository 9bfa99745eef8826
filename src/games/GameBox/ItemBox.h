#pragma once

#include "config/records/BoxParam.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

// Shows a shelf, or a frame box with the count of its stack.
class ItemBox : public Component {
 public:
  // `total` is the number of goods that it starts with.
  void Init(const BoxParam& param, int total);
  void SetCount(int count);

  // The parent of its goods.
  [[nodiscard]] Node& NodeMain() const { return *nodeMain_; }

 private:
  void Bind(Binder& bind) override;

  Ref<Node> itemIcon_;
  Ref<Node> itemKuang_;
  Ref<Node> nodeMain_;
  Ref<Node> line_;  // the model of the bar's separators
  Ref<Image> bar_;
  Ref<Text> label_;
  int total_ = 1;
};

}  // namespace vq
