#pragma once

#include <functional>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Element.h"

namespace vq {

// Gives the action that an <event> names.
using ClipEventSource = std::function<std::function<void()>(const Element& event)>;

// Gives the player the <clip> children of its node's element. The node's subtree must already stand.
void ReadClips(const Element& owner, ClipPlayer& player, const ClipEventSource& event_source);

}  // namespace vq
