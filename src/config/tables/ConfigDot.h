/*
 * Declares the analytics keys as named constants, together with the lookup that turns a key into
 * its server name. Callers use the constants instead of writing the strings out, so a misspelt key
 * fails to compile. The lookup goes by the text of a key, which therefore has to stay unique among
 * the constants. Adding a key takes two steps: a constant here and a row in the table of
 * ConfigDot.cpp.
 */
#pragma once

#include <optional>
#include <string_view>

// The analytics keys, for NativeCall::LogEvent.
namespace vq::ConfigDot {

// The name under which the event-log server knows `key`; none for a key that it does not take.
std::optional<std::string_view> ServerEvent(std::string_view key);

// The constants are plain C strings, so == between two of them compares addresses; convert one to
// std::string_view to compare the text.
inline constexpr const char* dot_reqPlayAds = "dot_reqPlayAds";
inline constexpr const char* dot_levelPass = "dot_levelPass";
inline constexpr const char* dot_levelOver = "dot_levelOver";
inline constexpr const char* dot_levelRestart = "dot_levelRestart";
inline constexpr const char* dot_levelRelive = "dot_levelRelive";
inline constexpr const char* dot_daoju_buy = "dot_daoju_buy";
inline constexpr const char* dot_daoju_consume = "dot_daoju_consume";
inline constexpr const char* dot_daoju_free = "dot_daoju_free";
inline constexpr const char* dot_adnetrax_cpe = "dot_adnetrax_cpe";
inline constexpr const char* dot_duorenhuodong3_kaishi = "dot_duorenhuodong3_kaishi";
inline constexpr const char* dot_duorenhuodong3_pipeiOK = "dot_duorenhuodong3_pipeiOK";
inline constexpr const char* dot_duorenhuodong3_jiesuan1st = "dot_duorenhuodong3_jiesuan1st";
inline constexpr const char* dot_duorenhuodong3_jiesuan2nd = "dot_duorenhuodong3_jiesuan2nd";
inline constexpr const char* dot_duorenhuodong3_jiesuan3rd = "dot_duorenhuodong3_jiesuan3rd";
inline constexpr const char* dot_duorenhuodong3_jiesuan4th = "dot_duorenhuodong3_jiesuan4th";
inline constexpr const char* dot_tianti3_pipeiOK = "dot_tianti3_pipeiOK";
inline constexpr const char* dot_tianti3_shengli = "dot_tianti3_shengli";
inline constexpr const char* dot_tianti3_chaoshi = "dot_tianti3_chaoshi";
inline constexpr const char* dot_Ta_get_reward_30 = "dot_Ta_get_reward_30";
inline constexpr const char* dot_Ta_get_reward_otherDay = "dot_Ta_get_reward_otherDay";
inline constexpr const char* dot_Ta_this_reward_otherDay = "dot_Ta_this_reward_otherDay";
inline constexpr const char* dot_huodong_start = "dot_huodong_start";
inline constexpr const char* dot_huodong_end = "dot_huodong_end";
inline constexpr const char* dot_huodong_over = "dot_huodong_over";
inline constexpr const char* dot_coinGet = "dot_coinGet";
inline constexpr const char* dot_coinConsume = "dot_coinConsume";
// The one key without the "dot_" prefix, in its name as well as in its text. Code that strips or
// tests for that prefix must allow for it.
inline constexpr const char* iap_revenue = "iap_revenue";
// The eleven guide keys map to server names numbered from 101 to 111, so step 01 is sent as
// "101_Guide_adventure_01" and step 11 as "111_Guide_adventure_11".
inline constexpr const char* dot_guide_adventure_01 = "dot_guide_adventure_01";
inline constexpr const char* dot_guide_adventure_02 = "dot_guide_adventure_02";
inline constexpr const char* dot_guide_adventure_03 = "dot_guide_adventure_03";
inline constexpr const char* dot_guide_adventure_04 = "dot_guide_adventure_04";
inline constexpr const char* dot_guide_adventure_05 = "dot_guide_adventure_05";
inline constexpr const char* dot_guide_adventure_06 = "dot_guide_adventure_06";
inline constexpr const char* dot_guide_adventure_07 = "dot_guide_adventure_07";
inline constexpr const char* dot_guide_adventure_08 = "dot_guide_adventure_08";
inline constexpr const char* dot_guide_adventure_09 = "dot_guide_adventure_09";
inline constexpr const char* dot_guide_adventure_10 = "dot_guide_adventure_10";
inline constexpr const char* dot_guide_adventure_11 = "dot_guide_adventure_11";
inline constexpr const char* dot_ads_debug_all_impression = "dot_ads_debug_all_impression";
// The server name of this key carries no 20 at its end, "227_Ad_revenue_track_flag", whereas the
// four keys below keep their number, as in "228_Ad_revenue_track_flag_30".
inline constexpr const char* dot_ad_revenue_track_flag_20 = "dot_ad_revenue_track_flag_20";
inline constexpr const char* dot_ad_revenue_track_flag_30 = "dot_ad_revenue_track_flag_30";
inline constexpr const char* dot_ad_revenue_track_flag_40 = "dot_ad_revenue_track_flag_40";
inline constexpr const char* dot_ad_revenue_track_flag_50 = "dot_ad_revenue_track_flag_50";
inline constexpr const char* dot_ad_revenue_track_flag_70 = "dot_ad_revenue_track_flag_70";
// The server knows this key as "levelStart", without the "_one".
inline constexpr const char* dot_levelStart_one = "dot_levelStart_one";

}  // namespace vq::ConfigDot
