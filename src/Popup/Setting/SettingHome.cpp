/*
 * Drives a settings dialog made of two panels, the switches and the language list, of which one is
 * visible at a time. Each showing starts on the switches. The handlers that change panel, hide the
 * dialog or pick a language first ask AcceptTap, and a refusal leaves everything as it is. Picking
 * a language stores it, redraws the list and then tells the listeners by event.
 */
#include "Popup/Setting/SettingHome.h"

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/manager/EventManager.h"

namespace vq {
namespace {

// In the order of the buttons.
constexpr std::pair<LangFile, const char*> kLanguages[] = {{LangFile::en, "EventLanguageBtnEN"},
                                                           {LangFile::jp, "EventLanguageBtnJP"},
                                                           {LangFile::kr, "EventLanguageBtnKR"},
                                                           {LangFile::zh, "EventLanguageBtnZH"}};

}  // namespace

void SettingHome::Bind(Binder& bind) {
  PopupBase::Bind(bind);
  BindSwitches(bind, "EventSettingBtn");
  bind.Field("nodeSetting", nodeSetting_);
  bind.Field("nodeLanguage", nodeLanguage_);
  bind.Field("arrLanguageNode", arrLanguageNode_);
  bind.Field("btnService", btnService_);
  bind.Field("btnPolicy", btnPolicy_);
  bind.Handler("EventSettingBtnLanguage", this, &SettingHome::EventSettingBtnLanguage);
  bind.Handler("EventSettingBtnExit", this, &SettingHome::EventSettingBtnExit);
  bind.Handler("EventLanguageBtnExit", this, &SettingHome::EventLanguageBtnExit);
  // The lambda captures its language by value, so every button keeps its own choice after the loop
  // has moved on.
  for (const auto& [language, handler] : kLanguages) {
    bind.Handler(handler, this, [language](SettingHome* self) { self->ChangeLanguage(language); });
  }
  bind.Handler("EventBtnService", this,
               [](SettingHome*) { NativeCall::Instance().OpenServiceAndPolicy(NativeCall::kServicePage); });
  bind.Handler("EventBtnPolicy", this,
               [](SettingHome*) { NativeCall::Instance().OpenServiceAndPolicy(NativeCall::kPolicyPage); });
}

void SettingHome::ShowBefore(const std::any& /*options*/) {
  // A build that does not know the maker's site has no pages to open.
  const bool has_site = NativeCall::Instance().HasSite();
  // Both buttons are set on every showing, in either direction, so neither depends on how an
  // earlier showing left it.
  for (const Ref<Node>& button : {btnService_, btnPolicy_}) {
    button->Get<Button>().SetInteractable(has_site);
    button->Get<Image>().SetTint(has_site ? Color{} : kGreyed);
  }
  SettingUI();
}

void SettingHome::EventSettingBtnLanguage() {
  if (AcceptTap()) SetLanguageUI();
}

void SettingHome::EventSettingBtnExit() {
  if (AcceptTap()) Hide();
}

void SettingHome::EventLanguageBtnExit() {
  if (AcceptTap()) SettingUI();
}

void SettingHome::SettingUI() {
  nodeSetting_->SetActive(true);
  nodeLanguage_->SetActive(false);
  DrawSwitches();
}

void SettingHome::SetLanguageUI() {
  nodeSetting_->SetActive(false);
  nodeLanguage_->SetActive(true);
  // Row i of kLanguages belongs to node i of arrLanguageNode_, and at() throws if the list has
  // fewer nodes than the table. With jp current, node 1 shows "backY" and the other three show
  // "backN".
  for (size_t i = 0; i < std::size(kLanguages); ++i) {
    const bool chosen = DataManager::Instance().data.langCur == kLanguages[i].first;
    arrLanguageNode_.at(i)->At("backY").SetActive(chosen);
    arrLanguageNode_.at(i)->At("backN").SetActive(!chosen);
  }
}

void SettingHome::ChangeLanguage(LangFile language) {
  if (!AcceptTap()) return;
  // The language goes in before the redraw because SetLanguageUI marks the row that equals
  // langCur.
  DataManager::Instance().SetLanguage(language);
  SetLanguageUI();
  EventManager::Instance().Emit(CConst::event_refresh_language);
}

}  // namespace vq
