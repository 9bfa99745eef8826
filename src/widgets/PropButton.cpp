/*
 * Draws a prop's button from the saved record and looks up its price. Redraw() decides whether the
 * prop is open and hands that on to the overload that sets the nodes. It must be called again
 * after the record changes, since nothing here watches it.
 */
#include "widgets/PropButton.h"

#include "config/state/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vq {
namespace {

// By PropIndex.
constexpr std::array kPrices{50, 50, 20, 50};
// Same order as kPrices; PropPrice() indexes either table with at(), which throws for an index
// past the end.
constexpr std::array kAlternativePrices{60, 90, 90, 60};

}  // namespace

int PropPrice(const Data& data, PropIndex prop) {
  return (DataManager::IsAlternativeCountry(data.countryKey_data) ? kAlternativePrices : kPrices).at(prop);
}

void PropButton::Bind(Binder& bind) {
  bind.Field("button", button_);
  bind.Field("locked", locked_);
  bind.Field("nodeY", nodeY_);
  bind.Field("nodeN", nodeN_);
  bind.Field("count", count_);
  bind.Field("price", price_);
  bind.Field("unlock", unlock_);
}

void PropButton::Redraw(PropIndex prop) {
  const DataManager& state = DataManager::Instance();
  // A challenge opens each prop, whatever the player's level.
  Redraw(prop, state.enterChallengeBool || state.data.boxData.level >= state.data.prop.at(prop).unlock);
}

void PropButton::Redraw(PropIndex prop, bool open) {
  const DataManager& state = DataManager::Instance();
  const Prop& record = state.data.prop.at(prop);
  button_->SetActive(open);
  locked_->SetActive(!open);
  // Of the lock, the count's badge and the price's badge exactly one shows. A count of zero or
  // less brings up the price.
  nodeY_->SetActive(open && record.count > 0);
  nodeN_->SetActive(open && record.count <= 0);
  count_->SetNumber(record.count);
  price_->SetNumber(PropPrice(state.data, prop));
  unlock_->SetText("Lv." + std::to_string(record.unlock));
}

void PropButton::SetUsable(bool usable) {
  // The Button may be absent; the pictures are tinted all the same.
  if (auto* button = button_->TryGet<Button>()) button->SetInteractable(usable);
  for (const char* picture : {"back", "icon"})
    button_->At(picture).Get<Image>().SetTint(usable ? Color{} : kGreyed);
}

}  // namespace vq
