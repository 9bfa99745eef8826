/*
 * Shows the costs of leaving as a strip of pages that slides sideways under a row of dots. Show()
 * must come first: it places the pages that have an amount, counts them and goes back to the
 * first. Confirm() then steps through that count.
 */
#include "widgets/LossPages.h"

#include "engine/ui/Text.h"

namespace vq {
namespace {

constexpr float kPageWidth = 444;
constexpr Seconds kSlideTime = 0.3s;
constexpr float kIdleDotOpacity = 0.3f;

}  // namespace

void LossPages::Bind(Binder& bind) {
  bind.Field("pageView", pageView_);
  bind.Field("page", pages_);
  bind.Field("dot", dots_);
}

void LossPages::Show(const Amounts& amounts) {
  // A slide still running would go on moving the view after the reset below.
  slide_.Cancel();
  pageView_->SetX(0);
  page_count_ = current_ = 0;
  const std::array labels{amounts.fragments, amounts.life, amounts.streak, amounts.race};
  for (size_t i = 0; i < labels.size(); ++i) {
    Node& page = *pages_.at(i);
    page.SetActive(!labels[i].empty());
    if (!page.IsActive()) continue;
    // Counting only the pages shown leaves no gap: with just the first and third amounts given,
    // they stand at 0 and 444.
    page.SetX(kPageWidth * static_cast<float>(page_count_++));
    page.At("label").Get<Text>().SetText(labels[i]);
  }
  RefreshDots();
}

bool LossPages::Confirm() {
  if (slide_.IsActive()) return false;
  if (current_ + 1 >= page_count_) return true;
  ++current_;
  slide_ = Tween(pageView_).MoveX(-kPageWidth * static_cast<float>(current_), kSlideTime).Ease(Ease::OutQuad);
  RefreshDots();
  return false;
}

void LossPages::RefreshDots() {
  // Dots go by position in the strip, not by kind of page, and a single page shows none.
  for (int i = 0; i < std::ssize(dots_); ++i) {
    dots_[i]->SetActive(page_count_ > 1 && i < page_count_);
    dots_[i]->SetOpacity(i == current_ ? 1 : kIdleDotOpacity);
  }
}

}  // namespace vq
