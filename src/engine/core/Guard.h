#pragma once

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace vq {

// Runs game code for `owner`. An exception is logged under the owner's name and gives false.
template <class Action>
bool Guarded(const Object& owner, Action&& action) {
  const Ref<const Object> name_holder(owner);
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", name_holder ? name_holder->DebugName() : "(gone)", error.what());
    return false;
  }
}

}  // namespace vq
