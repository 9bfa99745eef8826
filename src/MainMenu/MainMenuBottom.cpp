/*
 * Writes the three tab captions from the texts that DataManager gives, once on Awake and again on
 * each event_refresh_language. Both ways go through the same refresh, so the texts are looked up
 * anew each time.
 */
#include "MainMenu/MainMenuBottom.h"

#include "config/CConst.h"
#include "config/state/DataManager.h"
#include "config/tables/LangChars.h"
#include "kit/manager/EventManager.h"

namespace vq {

void MainMenuBottom::Bind(Binder& bind) {
  bind.Field("itemLabelShop", itemLabelShop_);
  bind.Field("itemLabelHome", itemLabelHome_);
  bind.Field("itemLabelTheme", itemLabelTheme_);
}

void MainMenuBottom::Awake() {
  EventManager::Instance().On(CConst::event_refresh_language, &MainMenuBottom::RefreshLabel_bottom, this);
  // The event only tells of later changes, so the first texts are set here.
  RefreshLabel_bottom();
}

void MainMenuBottom::RefreshLabel_bottom() {
  UpdateLabel(*itemLabelShop_, LangChars::Shop, "Shop");
  UpdateLabel(*itemLabelHome_, LangChars::Home, "Home");
  UpdateLabel(*itemLabelTheme_, LangChars::Theme, "Theme");
}

void MainMenuBottom::UpdateLabel(Text& label, const char* langChar, const char* defaultText) {
  const std::string text = DataManager::Instance().GetString(langChar);
  label.SetText(text.empty() ? defaultText : text);
}

}  // namespace vq
