/*
 * Looks for sprites.tsv in the assets folder beside the executable first, then in the share folder
 * one level up, so a build's own assets win.
 */
#include "platform/desktop/AssetFolder.h"

#include <stdexcept>

namespace vq {

std::filesystem::path FindAssetFolder() {
  const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const auto& folder : {home / "assets", home.parent_path() / "share/varnoquest/assets"}) {
    if (std::filesystem::exists(folder / "sprites.tsv")) return folder;
  }
  throw std::runtime_error("the game's assets were not found near " + home.string());
}

}  // namespace vq
