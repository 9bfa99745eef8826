# The maker's own values, compiled in as BuildConfig::Compiled().

set(VARNOQUEST_SDK_KEY "" CACHE STRING "Key of the advert mediation SDK")
set(VARNOQUEST_INTERSTITIAL_UNIT "interstitial" CACHE STRING "Ad unit of interstitial adverts")
set(VARNOQUEST_REWARDED_UNIT "rewarded" CACHE STRING "Ad unit of rewarded videos")
set(VARNOQUEST_BANNER_UNIT "banner" CACHE STRING "Ad unit of the banner")
set(VARNOQUEST_ATTRIBUTION_APP_TOKEN "" CACHE STRING "App token of the attribution service")
set(VARNOQUEST_ATTRIBUTION_REVENUE_TOKEN "" CACHE STRING "Token of the attribution service's revenue event")
set(VARNOQUEST_EVENT_LOG_HOST "" CACHE STRING "Event-log server; empty sends no event")
set(VARNOQUEST_SITE_ADDRESS "" CACHE STRING "Site of the terms and privacy pages; empty opens neither")

set(settings_source ${PROJECT_BINARY_DIR}/BuildConfig.cpp)
configure_file(src/platform/BuildConfig.cpp.in ${settings_source} @ONLY)
