#pragma once

// The names sent over the event bus. A comment gives the payload; the other events carry none.

namespace vq::CConst {

// --- Start-up, screen layers and home-screen flow ---
inline constexpr const char* event_enter_loading = "event_enter_loading";
inline constexpr const char* event_loading_complete = "event_loading_complete";
inline constexpr const char* event_enter_menu = "event_enter_menu";
inline constexpr const char* event_menu_start = "event_menu_start";
inline constexpr const char* event_enter_game = "event_enter_game";
inline constexpr const char* event_enter_challenge = "event_enter_challenge";
inline constexpr const char* event_enter_menuShop = "event_enter_menuShop";
inline constexpr const char* event_enter_actMain = "event_enter_actMain";
inline constexpr const char* event_enter_springMain = "event_enter_springMain";
inline constexpr const char* event_init_towerType = "event_init_towerType";
inline constexpr const char* event_act_beginGame = "event_act_beginGame";
inline constexpr const char* event_close_spring = "event_close_spring";
// Payload: std::string: the country code.
inline constexpr const char* event_getCountry_succ = "event_getCountry_succ";
// Payload: std::string: a LangChars key.
inline constexpr const char* event_notice = "event_notices";
inline constexpr const char* event_refresh_language = "event_refresh_language";

// --- The level on the board ---
inline constexpr const char* event_game_load = "event_game_load";
inline constexpr const char* event_game_reload = "event_game_reload";
inline constexpr const char* event_game_start = "event_game_start";
inline constexpr const char* event_game_pause = "event_game_pause";
inline constexpr const char* event_game_resume = "event_game_resume";
// Payload: FinishType.
inline constexpr const char* event_game_revive = "event_game_revive";
inline constexpr const char* event_game_fail = "event_game_fail";
// Payload: FinishType.
inline constexpr const char* event_jump_end = "event_jump_end";
inline constexpr const char* event_refresh_prop = "event_refresh_prop";
// Payload: std::string: the lock's name.
inline constexpr const char* event_refresh_box_before = "event_refresh_box_before";
// Payload: std::string: the lock's name.
inline constexpr const char* event_refresh_box = "event_refresh_box";
inline constexpr const char* event_setmask_true = "event_setmask_true";
inline constexpr const char* event_setmask_false = "event_setmask_false";
inline constexpr const char* event_setSc_false = "event_setSc_false";
inline constexpr const char* event_guide_3 = "event_guide_3";
// Payload: false, or std::string "buxiaohao" when free.
inline constexpr const char* event_guide_5 = "event_guide_5";
inline constexpr const char* event_guide_7 = "event_guide_7";
inline constexpr const char* event_guide_9 = "event_guide_9";

// --- Tutorial overlays ---
inline constexpr const char* event_guide_game = "event_guide_game";
inline constexpr const char* event_guide_refresh = "event_guide_refresh";
inline constexpr const char* event_guide_refreshtip = "event_guide_refreshtip";
inline constexpr const char* event_closeGuidr_refreshtip = "event_closeGuidr_refreshtip";
inline constexpr const char* event_guide_before = "event_guide_before";
inline constexpr const char* event_guide_12 = "event_guide_12";
inline constexpr const char* event_guide_15 = "event_guide_15";
// Payload: Params_gdCahllenge.
inline constexpr const char* event_guide_challenge = "event_guide_challenge";
// Payload: Params_gdCahllenge.
inline constexpr const char* event_guide_challenge_show = "event_guide_challenge_show";

// --- Top bar and home-screen refresh ---
inline constexpr const char* event_refresh_coin = "event_refresh_coin";
inline constexpr const char* event_refresh_strength = "event_refresh_strength";
inline constexpr const char* event_refresh_top = "event_refresh_top";
// Payload: float x, float y: where the coins start.
inline constexpr const char* event_scale_coin = "event_scale_coin";
inline constexpr const char* event_scale_strength = "event_scale_strength";
inline constexpr const char* event_scale_prop = "event_scale_prop";
inline constexpr const char* event_refresh_areas = "event_refresh_areas";
inline constexpr const char* event_refresh_point = "event_refresh_point";

// --- Shop and offers ---
// Payload: BuyCfg: the product just bought.
inline constexpr const char* event_refresh_shop = "event_refresh_shop";
// Payload: int: a BuyKey value.
inline constexpr const char* event_goumai_giftPack = "event_goumai_giftPack";
inline constexpr const char* event_goumai_giftPackend = "event_goumai_giftPackend";
// Payload: int: a BuyKey value.
inline constexpr const char* event_goumai_noads = "event_goumai_noads";
inline constexpr const char* event_goumai_noadsEnd = "event_goumai_noadsEnd";
inline constexpr const char* event_close_gameshop = "event_close_gameshop";

// --- Announcements that no screen needs to hear ---
inline constexpr const char* event_getPrize_succ = "event_getPrize_succ";
inline constexpr const char* event_scale_xingxingBox = "event_scale_xingxingBox";

}  // namespace vq::CConst
