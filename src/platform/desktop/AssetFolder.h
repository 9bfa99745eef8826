#pragma once

#include <filesystem>

namespace vq {

// The assets of the running executable, in a build folder or an installed tree. Throws when there are none.
std::filesystem::path FindAssetFolder();

}  // namespace vq
