#pragma once

#include <span>

#include "engine/scene/Templates.h"

namespace vq {

// Every class that a template may name in component="...".
std::span<const ComponentType> GameComponents();

}  // namespace vq
