/*
 * Draws a shelf or a frame box. Only a frame box gets a bar, which Init divides into one part per
 * good and SetCount fills.
 */
#include "games/GameBox/ItemBox.h"

namespace vq {

void ItemBox::Bind(Binder& bind) {
  bind.Field("itemIcon", itemIcon_);
  bind.Field("itemKuang", itemKuang_);
  bind.Field("main", nodeMain_);
  bind.Field("line", line_);
  bind.Field("bar", bar_);
  bind.Field("label", label_);
}

void ItemBox::Init(const BoxParam& param, int total) {
  GetNode().SetName("box_" + std::to_string(param.index));
  GetNode().SetPosition(param.position);
  itemIcon_->SetActive(!param.isFrame);
  itemIcon_->SetSize(param.size);
  itemKuang_->SetActive(param.isFrame);
  if (!param.isFrame) return;

  // At least 1, because the separators and the fill divide by it.
  total_ = std::max(total, 1);
  const float width = bar_->GetNode().Size().x;
  // The positions count from the bar's middle: a width of 120 and 4 goods give -30, 0 and 30.
  for (int i = 1; i < total_; ++i) {
    Node& line = line_->Clone(line_->Parent());
    line.SetX(width * static_cast<float>(i) / static_cast<float>(total_) - width / 2);
    line.SetActive(true);
  }
  SetCount(total);
}

void ItemBox::SetCount(int count) {
  bar_->SetFill(static_cast<float>(count) / static_cast<float>(total_));
  label_->SetNumber(count);
}

}  // namespace vq
