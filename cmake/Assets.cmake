# Makes <build>/assets, the folder that the programs load from, out of assets/ and tests/assets/.

find_program(PYTHON python3 REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(VARNOQUEST_LATIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis REQUIRED)
find_file(VARNOQUEST_CJK_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto REQUIRED)

# Optimised in every preset: it renders the whole of the music during the build.
add_executable(varnoquest-synth tools/assets/synth.cpp)
target_compile_options(varnoquest-synth PRIVATE -O2)

set(asset_folder ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build_assets.py
    --project ${PROJECT_SOURCE_DIR} --output ${asset_folder}
    --rsvg-convert ${RSVG_CONVERT} --synth $<TARGET_FILE:varnoquest-synth>
    --latin-font ${VARNOQUEST_LATIN_FONT} --cjk-font ${VARNOQUEST_CJK_FONT}
  DEPENDS varnoquest-synth
  COMMENT "Updating the assets"
  VERBATIM)
