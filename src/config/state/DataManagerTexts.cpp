/*
 * Settles which language the game is shown in and serves texts and a shop picture for it.
 * InitLanguage and SetLanguage both fix data.langCur first and then call ApplyLanguage, which
 * hands Language a font face and a lookup that leads back to GetString. Paths are built from
 * data.langCur at the moment of each call, so later lookups follow a change of language by
 * themselves.
 */
#include <algorithm>
#include <cctype>

#include "config/CConst.h"
#include "config/bridge/NativeCall.h"
#include "config/state/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Language.h"

namespace vq {
namespace {

LangFile LanguageOf(std::string code) {
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char can hold.
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
  if (code == "ko" || code == "kr") return LangFile::kr;
  if (code == "ja" || code == "jp") return LangFile::jp;
  if (code == "zh" || code == "tw" || code == "cn") return LangFile::zh;
  return LangFile::en;
}

CjkFace FaceOf(LangFile language) {
  if (language == LangFile::jp) return CjkFace::Japanese;
  if (language == LangFile::kr) return CjkFace::Korean;
  return CjkFace::Chinese;
}

}  // namespace

std::string DataManager::GetString(std::string_view key) {
  // A missing text becomes an empty string here, while SetString hands its callback the empty
  // optional.
  return texts_.Find(GetCurrentJsonPath(), key).value_or("");
}

void DataManager::SetString(std::string_view key,
                            const std::function<void(std::optional<std::string>)>& callback) {
  std::optional<std::string> text = texts_.Find(GetCurrentJsonPath(), key);
  if (callback) callback(std::move(text));
}

std::string DataManager::GetCurrentJsonPath() const {
  return fmt::format("{}{}{}.json", CConst::bundleCommon, CConst::pathLanguage, LangFileName(data.langCur));
}

void DataManager::SetLocalImg(const Ref<Node>& img) const {
  Image* image = img ? img->TryGet<Image>() : nullptr;
  if (image == nullptr) {
    Log::Warning("SetLocalImg needs a node with a picture.");
    return;
  }
  image->SetSprite(
      fmt::format("{}{}shop-{}", CConst::bundleCommon, CConst::pathImage, LangFileName(data.langCur)));
  image->FitNodeToSprite();
}

void DataManager::SetLanguage(LangFile language) {
  data.langCur = language;
  ApplyLanguage();
  SetData();
}

void DataManager::InitLanguage() {
  // A language that is already set wins over the device's. Unlike SetLanguage, this does not call
  // SetData.
  if (data.langCur == LangFile::no) data.langCur = LanguageOf(NativeCall::Instance().CheckLang("en"));
  ApplyLanguage();
}

void DataManager::ApplyLanguage() {
  // The lookup holds `this`, so it must not be called once this object is gone.
  Language::Instance().Set(FaceOf(data.langCur), [this](std::string_view key) { return GetString(key); });
}

}  // namespace vq
