#pragma once

#include <cstdint>

#include "config/records/Data.h"

namespace vq {

// No stamp lies further than this from 0. It is beyond the year 9999 in every unit that the record uses,
// and leaves room to add two stamps or to turn seconds into ms.
inline constexpr std::int64_t kMaxStamp = 500'000'000'000'000;

// Mends the values of a loaded record that would index outside a table, divide by zero or overflow a sum.
// Everything else stays as it was read.
void Sanitize(Data& data);

}  // namespace vq
