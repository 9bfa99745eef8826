#pragma once

#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace vq {

// A place between two characters, from the least welcome for the start of a line to the most.
enum class Break {
  InWord,
  Tolerated,  // allowed by the rules of Japanese and Chinese, but it trips the reader
  Word,
  Phrase,
};

// The place before each character of one paragraph.
std::vector<Break> FindBreaks(std::u32string_view text, CjkFace face);

}  // namespace vq
