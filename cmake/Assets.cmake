# Makes <build>/assets, the folder that the programs load from, out of assets/ and tests/assets/.

find_program(PYTHON python3 REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(VARNOQUEST_LATIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis REQUIRED)
find_file(VARNOQUEST_CJK_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto REQUIRED)

# Optimised in every preset: it renders the whole of the music during the build.
add_executable(varnoquest-synth tools/assets/synth.cpp)
target_compile_options(varnoquest-synth PRIVATE -O2)

pkg_check_modules(PackLibraries REQUIRED IMPORTED_TARGET libpng libzstd)
add_executable(varnoquest-pack tools/assets/pack.cpp src/engine/render/Bitmap.cpp src/engine/render/PackedBitmap.cpp)
target_include_directories(varnoquest-pack PRIVATE src)
target_link_libraries(varnoquest-pack PRIVATE PkgConfig::PackLibraries)
target_compile_options(varnoquest-pack PRIVATE -O2)

set(asset_folder ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL
  COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build_assets.py
    --project ${PROJECT_SOURCE_DIR} --output ${asset_folder}
    --rsvg-convert ${RSVG_CONVERT} --pack $<TARGET_FILE:varnoquest-pack> --synth $<TARGET_FILE:varnoquest-synth>
    --latin-font ${VARNOQUEST_LATIN_FONT} --cjk-font ${VARNOQUEST_CJK_FONT}
  DEPENDS varnoquest-pack varnoquest-synth
  COMMENT "Updating the assets"
  VERBATIM)
