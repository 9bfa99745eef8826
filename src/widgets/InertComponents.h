#pragma once

// Components that templates may name, and that do nothing.

#include "engine/scene/Component.h"

namespace vq {

class img : public Component {};

}  // namespace vq
