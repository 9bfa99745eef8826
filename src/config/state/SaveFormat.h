#pragma once

// The three JSON texts in which the record is stored.
//
// A reader lays the text over `data`: a field that is missing or of the wrong type keeps its value, and
// unknown keys are ignored. It gives false, and changes nothing, when the text is not a JSON object. What
// was read must pass through Sanitize before it is used.

#include <string>
#include <string_view>

#include "config/records/Data.h"

namespace vq::SaveFormat {

// "gameData". Its keys, their order and their value forms are fixed.
std::string WriteGameData(const Data& data);
bool ReadGameData(std::string_view text, Data& data);

// "gameData_challenge": the challenge record with its calendars. Reading replaces that record whole.
std::string WriteChallenge(const Data& data);
bool ReadChallenge(std::string_view text, Data& data);

// "gameData_extra": whatever else must survive a restart.
std::string WriteExtra(const Data& data);
bool ReadExtra(std::string_view text, Data& data);

}  // namespace vq::SaveFormat
