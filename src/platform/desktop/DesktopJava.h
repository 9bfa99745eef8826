#pragma once

#include <functional>
#include <string_view>

#include "platform/JavaSide.h"
#include "platform/desktop/PurchaseSheet.h"

namespace vq {

// "JP" for "ja_JP.UTF-8"; empty when the name has no territory.
std::string CountryOfLocale(std::string_view locale);

// Plays the Java side on the desktop.
class DesktopJava final : public JavaSide {
 public:
  // The price as the shop shows it; nothing for a product that is not sold.
  using PriceList = std::function<std::optional<std::string>(const std::string& product)>;

  explicit DesktopJava(PriceList prices) : prices_(std::move(prices)) {}

  void Init() override {}
  // No stand-in needs a network, so none is refused for the lack of one.
  bool IsNetworkAvailable() override { return true; }
  std::string GetCountry() override;
  void BuyItem(const std::string& product) override;
  void ReportInstall2(const std::string& /*count*/) override {}
  // Throws for anything but an http or https address.
  void OpenUrl(const std::string& url) override;
  void OnCreateReview() override {}
  void ShowComment() override {}
  void Vibrate(int /*milliseconds*/, int /*amplitude*/) override {}
  std::vector<Message> TakeMessages() override;

  // The purchase sheet, while it is open.
  [[nodiscard]] Sheet* OpenSheet() { return sheet_ && sheet_->IsOpen() ? &*sheet_ : nullptr; }

 private:
  PriceList prices_;
  std::optional<PurchaseSheet> sheet_;
  std::vector<Message> messages_;
};

}  // namespace vq
