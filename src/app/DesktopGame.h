#pragma once

#include <filesystem>
#include <optional>

#include "app/App.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/DesktopJava.h"
#include "platform/desktop/LoggedAnalytics.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/NoticeSheet.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/desktop/SystemClock.h"

namespace vq {

// The App on the desktop's services. It stands still under an advert, a purchase or a notice.
class DesktopGame final : public WindowContent {
 public:
  DesktopGame(SqliteStore& store, const std::filesystem::path& asset_folder);

  void Handle(const PointerEvent& event) override;
  void Step() override;
  const DrawList& Draw() override;
  void Suspend() override { audio_.SetPaused(true); }

 private:
  Sheet* OpenSheet();
  // The record is read during the first frames, after the notice of a damaged file would have been raised.
  void NoticeUnreadableRecord();

  SystemClock clock_;
  CurlHttpClient http_;
  DesktopJava java_;
  DesktopAdverts adverts_;
  LoggedAnalytics analytics_;
  MixerAudio audio_;
  App app_;

  std::filesystem::path save_file_;
  std::optional<NoticeSheet> notice_;
  DrawList frame_;
  Painter painter_;
};

}  // namespace vq
