/*
 * Answers the game's Java calls on the desktop, with locale variables for the country, SDL for web
 * addresses and a sheet for purchases. Purchase results queue up until TakeMessages empties the
 * queue.
 */
#include "platform/desktop/DesktopJava.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace vq {

std::string CountryOfLocale(std::string_view locale) {
  // Encoding and modifier go first: "de_DE@euro" becomes "de_DE" and yields "DE", while "C.UTF-8"
  // becomes "C" and yields nothing.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t separator = locale.find('_');
  return separator == std::string_view::npos ? "" : std::string(locale.substr(separator + 1));
}

std::string DesktopJava::GetCountry() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set decides, even without a territory: LC_ALL=C hides LANG=ja_JP.
    if (locale != nullptr && *locale != '\0') return CountryOfLocale(locale);
  }
  return {};
}

void DesktopJava::BuyItem(const std::string& product) {
  const std::optional<std::string> price = prices_(product);
  // A second purchase fails rather than replace the sheet that is open.
  if (!price || OpenSheet() != nullptr) {
    messages_.push_back({"BuyFail", product});
    return;
  }
  sheet_.emplace(*price, [this, product](bool bought) {
    messages_.push_back({bought ? "BuySucc" : "BuyCancle", product});
    if (bought) messages_.push_back({"BuySuccEvent", product});
  });
}

void DesktopJava::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    throw std::invalid_argument("not a web address: " + url);
  }
  // The address reaches the system's opener as one argument, never as a command line.
  if (SDL_OpenURL(url.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

std::vector<JavaSide::Message> DesktopJava::TakeMessages() { return std::exchange(messages_, {}); }

}  // namespace vq
