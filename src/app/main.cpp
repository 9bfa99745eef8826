/*
 * Starts the desktop game: it finds the assets, opens a window, opens the store in the save folder
 * and runs the main loop on the game. If opening the store throws a runtime error, the same window
 * shows a refusal screen instead and the process exits with failure.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/DesktopGame.h"
#include "app/RefusalScreen.h"
#include "platform/desktop/AssetFolder.h"

namespace vq {
namespace {

std::filesystem::path FindSaveFolder() {
  const auto folder_in = [](const char* variable) {
    const char* value = std::getenv(variable);
    return std::filesystem::path(value != nullptr ? value : "");
  };
  // An empty variable counts as unset. With XDG_DATA_HOME empty and HOME at /home/p, the folder is
  // /home/p/.local/share/varnoquest.
  if (const auto data = folder_in("XDG_DATA_HOME"); !data.empty()) return data / "varnoquest";
  if (const auto home = folder_in("HOME"); !home.empty()) return home / ".local/share/varnoquest";
  throw std::runtime_error("Varnoquest has nowhere to save: neither XDG_DATA_HOME nor HOME is set.");
}

int Play() {
  const std::filesystem::path asset_folder = FindAssetFolder();
  Window window(asset_folder);

  // Declared before the game, which is built on a reference to it, so that it is destroyed after
  // the game.
  std::optional<SqliteStore> store;
  try {
    store.emplace(FindSaveFolder());
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    RefusalScreen refusal(asset_folder, error.what());
    RunMainLoop(window, refusal);
    return EXIT_FAILURE;
  }

  DesktopGame game(*store, asset_folder);
  RunMainLoop(window, game);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vq

int main() {
  try {
    return vq::Play();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
