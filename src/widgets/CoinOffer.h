#pragma once

// What the dialogs that sell something for coins or a video have in common.

#include <functional>
#include <string_view>

#include "config/records/Data.h"
#include "engine/ui/Text.h"

namespace vq {

// Writes how many of the day's videos are left, and dims the video button when there are none.
void ShowVideoAllowance(const Times& allowance, Text& label, Node& button);

// Plays a rewarded video, or says that none is ready. `pay` runs as the video closes, so that ending the game
// in the pause after it loses nothing; `proceed` runs after that pause.
void OfferVideo(Actor& owner, std::string_view eventPoint, std::function<void()> pay,
                std::function<void()> proceed);

// Takes the price if the player has it, without saving. Otherwise says so and puts up the coins dialog.
[[nodiscard]] bool SpendOrOfferCoins(int price);

// Presses again, on the board, the prop that had run short of coins. Any other type does nothing.
void JudgeType(PropType type);

}  // namespace vq
