/*
 * Supplies the game with its platform services and lays modal sheets over it. OpenSheet picks the
 * sheet in front, and Handle, Step and Draw all ask it, so input, time and picture agree on which
 * one is active. While a sheet is open the game is still drawn but does not advance.
 */
#include "app/DesktopGame.h"

#include <fmt/core.h>

#include <random>

#include "config/tables/ConfigBuyItemData.h"
#include "engine/assets/Catalogue.h"

namespace vq {
namespace {

// A name that is no known product gives no price. A known key has to be in the table, as at()
// throws otherwise.
std::optional<std::string> PriceOf(const std::string& product) {
  const std::optional<BuyKey> key = ParseBuyKey(product);
  if (!key) return std::nullopt;
  return ConfigBuyItemData::configs().at(*key).money;
}

}  // namespace

DesktopGame::DesktopGame(SqliteStore& store, const std::filesystem::path& asset_folder)
    : java_(PriceOf),
      app_({.store = store,
            .clock = clock_,
            .http = http_,
            .java = java_,
            .adverts = adverts_,
            .attribution = analytics_,
            .analytics = analytics_,
            .audio = audio_,
            .config = BuildConfig::Compiled(),
            .asset_folder = asset_folder,
            .seed = std::random_device()()}),
      save_file_(store.File()),
      painter_(frame_, [](const std::string& address) { return Catalogue::Instance().FindSprite(address); }) {
  if (const auto& damaged = store.DamagedFile()) {
    notice_.emplace(
        "Damaged Save",
        "Your save could not be read, so a new game begins. The old file has been kept here:\n\n" +
            damaged->string());
  }
}

void DesktopGame::Handle(const PointerEvent& event) {
  if (Sheet* sheet = OpenSheet()) {
    Deliver(event, *sheet);
  } else {
    Deliver(event, app_);
  }
}

void DesktopGame::Step() {
  // Only an advert silences the game; the other sheets leave the sound on. Being set on every
  // step, the pause ends by itself once the advert has closed.
  audio_.SetPaused(adverts_.OpenSheet() != nullptr);
  if (Sheet* sheet = OpenSheet()) {
    // The release of a press that began in the game now goes to the sheet.
    app_.PointerCancel();
    sheet->Step();
  } else {
    app_.Step();
    NoticeUnreadableRecord();
  }
}

const DrawList& DesktopGame::Draw() {
  // The painter adds to this same list, so the order of the calls is the order from back to front:
  // game, banner, sheet. The returned reference shows this frame only until the next call.
  frame_.items.clear();
  app_.Draw(frame_);
  adverts_.DrawBanner(painter_);
  if (const Sheet* sheet = OpenSheet()) sheet->Draw(painter_);
  return frame_;
}

// Once: the notice stays in place when it is closed. A damaged file leaves no record to be unreadable.
void DesktopGame::NoticeUnreadableRecord() {
  const std::string& kept = app_.UnreadableRecord();
  if (notice_ || kept.empty()) return;
  notice_.emplace(
      "Damaged Save",
      fmt::format("Your saved game could not be read, so a new game begins. The old one has been kept "
                  "in the setting \"{}\" of this file:\n\n{}",
                  kept, save_file_.string()));
}

Sheet* DesktopGame::OpenSheet() {
  // A closed notice still exists in notice_, so IsOpen has to be asked too. The order sets the
  // precedence: an advert covers a sheet of java_, which comes forward again when the advert
  // closes.
  if (notice_ && notice_->IsOpen()) return &*notice_;
  if (Sheet* advert = adverts_.OpenSheet()) return advert;
  return java_.OpenSheet();
}

}  // namespace vq
