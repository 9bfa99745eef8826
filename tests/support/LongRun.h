#pragma once

#include <cstdlib>
#include <string>

namespace vq {

// The seeded runs are short by default; an environment variable asks for the long form (docs/testing.md).
inline int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::stoi(value) : fallback;
}

}  // namespace vq
