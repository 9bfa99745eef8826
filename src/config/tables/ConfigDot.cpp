/*
 * Translates analytics keys into the event names of the log server. The rows pair the constants of
 * ConfigDot.h with literal names, and ServerEvent searches them from top to bottom. A key without
 * a row yields no name, so a new constant in the header has no effect here until it gets a row.
 */
#include "config/tables/ConfigDot.h"

namespace vq::ConfigDot {
namespace {

struct DotEvent {
  std::string_view key;
  std::string_view event;
};

// The event name cannot be derived from the key by a rule. Many rows just drop "dot_", but the
// guide rows also gain a number, as in "101_Guide_adventure_01", and dot_levelStart_one becomes
// plain "levelStart".
constexpr DotEvent DotEvents[] = {
    {dot_reqPlayAds, "reqPlayAds"},
    {dot_levelPass, "levelPass"},
    {dot_levelOver, "levelOver"},
    {dot_levelRestart, "levelRestart"},
    {dot_levelRelive, "levelRelive"},
    {dot_daoju_buy, "daoju_buy"},
    {dot_daoju_consume, "daoju_consume"},
    {dot_daoju_free, "daoju_free"},
    {dot_adnetrax_cpe, "adnetrax_cpe"},
    {dot_duorenhuodong3_kaishi, "duorenhuodong3_kaishi"},
    {dot_duorenhuodong3_pipeiOK, "duorenhuodong3_pipeiOK"},
    {dot_duorenhuodong3_jiesuan1st, "duorenhuodong3_jiesuan1st"},
    {dot_duorenhuodong3_jiesuan2nd, "duorenhuodong3_jiesuan2nd"},
    {dot_duorenhuodong3_jiesuan3rd, "duorenhuodong3_jiesuan3rd"},
    {dot_duorenhuodong3_jiesuan4th, "duorenhuodong3_jiesuan4th"},
    {dot_tianti3_pipeiOK, "tianti3_pipeiOK"},
    {dot_tianti3_shengli, "tianti3_shengli"},
    {dot_tianti3_chaoshi, "tianti3_chaoshi"},
    {dot_Ta_get_reward_30, "Ta_get_reward_30"},
    {dot_Ta_get_reward_otherDay, "Ta_get_reward_otherDay"},
    {dot_Ta_this_reward_otherDay, "Ta_this_reward_otherDay"},
    {dot_huodong_start, "huodong_start"},
    {dot_huodong_end, "huodong_end"},
    {dot_huodong_over, "huodong_over"},
    {dot_coinGet, "coinGet"},
    {dot_coinConsume, "coinConsume"},
    {iap_revenue, "iap_revenue"},
    {dot_guide_adventure_01, "101_Guide_adventure_01"},
    {dot_guide_adventure_02, "102_Guide_adventure_02"},
    {dot_guide_adventure_03, "103_Guide_adventure_03"},
    {dot_guide_adventure_04, "104_Guide_adventure_04"},
    {dot_guide_adventure_05, "105_Guide_adventure_05"},
    {dot_guide_adventure_06, "106_Guide_adventure_06"},
    {dot_guide_adventure_07, "107_Guide_adventure_07"},
    {dot_guide_adventure_08, "108_Guide_adventure_08"},
    {dot_guide_adventure_09, "109_Guide_adventure_09"},
    {dot_guide_adventure_10, "110_Guide_adventure_10"},
    {dot_guide_adventure_11, "111_Guide_adventure_11"},
    {dot_ads_debug_all_impression, "119_Debug_all_ad_impression"},
    {dot_ad_revenue_track_flag_20, "227_Ad_revenue_track_flag"},
    {dot_ad_revenue_track_flag_30, "228_Ad_revenue_track_flag_30"},
    {dot_ad_revenue_track_flag_40, "229_Ad_revenue_track_flag_40"},
    {dot_ad_revenue_track_flag_50, "230_Ad_revenue_track_flag_50"},
    {dot_ad_revenue_track_flag_70, "232_Ad_revenue_track_flag_70"},
    {dot_levelStart_one, "levelStart"},
};

}  // namespace

// Compares the characters and not the pointers, so a key built at run time matches too. The match
// is exact, including case. The view returned points to a string literal and stays valid for the
// whole run.
std::optional<std::string_view> ServerEvent(std::string_view key) {
  for (const DotEvent& row : DotEvents) {
    if (row.key == key) return row.event;
  }
  return std::nullopt;
}

}  // namespace vq::ConfigDot
