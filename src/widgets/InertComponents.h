#pragma once

// Components that templates may name, and that do nothing.

#include "engine/scene/Component.h"

namespace vq {

class OpenBoxAreas : public Component {};
class img : public Component {};
class multiPlayerAct : public Component {};
class match : public Component {};
class mainAct : public Component {};
class introduce_act : public Component {};
class introduce_tower : public Component {};

}  // namespace vq
