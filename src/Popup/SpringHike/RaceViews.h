#pragma once

// What the race's page and dialogs share.

#include <string_view>

#include "engine/scene/Node.h"

namespace vq::Race {

// The children of `coinNumParent` are the pictures of the ordinary pool and of the larger one.
void ShowPool(const Node& coinNumParent);

// A copy of `model` behind those already in `parent`, with a random picture in its child "face".
Node& AddRunner(const Node& model, Node& parent);

// Returns to the failure or the pause that `marker`, a value of giveUpType_spring, names.
void HandBackLevel(std::string_view marker);

}  // namespace vq::Race
