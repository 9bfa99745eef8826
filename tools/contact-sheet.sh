#!/usr/bin/env bash
# Draws every good at play size, grouped by collection, to check that no two can be confused.
#
# Usage: tools/contact-sheet.sh [lit|dimmed|grey] [OUTPUT.png]
#   lit     as in a shelf's front row; written to docs/goods.png unless OUTPUT is given
#   dimmed  as in the row behind
#   grey    without colour
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly root
readonly font=DejaVu-Sans-Bold
readonly shelf_inside='#9A5A26' wall='#FFF6DF' ink='#5A3416'
readonly dark_tint=0.314 # 80/255, the tint of the row behind

# "Title:goods", in the order of ConfigAchieve.
readonly groups=(
  'Drinks:0001 0002 0003 0032 0033 0034 0041 0072 0073'
  'Toys:0006 0007 0008 0009 0010 0011 0012 0013 0014'
  'Dairy:0004 0005 0030 0031 0097'
  'Garden:0015 0016 0026 0027 0028 0029'
  'Bakery:0017 0074 0075'
  'Sweets:0018 0019 0020 0035 0040 0053 0057'
  'Beauty:0021 0022 0023 0024 0025 0095 0096'
  'Stationery:0036 0043 0044 0047 0048 0049'
  'Music:0037 0038 0039 0090'
  'Harvest:0042 0045 0054 0055 0056 0063 0081 0093 0094'
  'Pantry:0046 0050 0051 0052 0091 0092 0098 0099 0100'
  'Home:0058 0059 0060 0061 0076 0077 0078 0079 0080'
  'Plushies:0062 0064 0065 0066 0067 0068 0069 0070 0071'
  'Sports:0082 0083 0084 0085 0086 0087 0088 0089'
  'Boosters:miaoBiao_daoji_86_181 ciTie_daoju_86_181'
)

view=${1:-lit}
output=${2:-goods-$view.png}
good_effect=()
sheet_effect=()
case $view in
  lit) output=${2:-$root/docs/goods.png} ;;
  dimmed) good_effect=(-channel RGB -evaluate multiply "$dark_tint" +channel) ;;
  grey) sheet_effect=(-colorspace Gray) ;;
  *)
    echo "usage: $0 [lit|dimmed|grey] [OUTPUT.png]" >&2
    exit 2
    ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shelves=()
for group in "${groups[@]}"; do
  title=${group%%:*}
  pictures=()
  for name in ${group#*:}; do
    rsvg-convert "$root/assets/common/game/good/$name.svg" |
      convert - "${good_effect[@]}" "PNG32:$work/$name.png"
    pictures+=("$work/$name.png")
  done
  montage -font "$font" "${pictures[@]}" -background "$shelf_inside" -tile x1 -geometry +4+8 \
    "$work/$title.png"
  shelves+=(-label "$title" "$work/$title.png")
done

montage -font "$font" -pointsize 18 -fill "$ink" "${shelves[@]}" -background "$wall" -tile 3x \
  -geometry +12+8 miff:- | convert - "${sheet_effect[@]}" -alpha off -depth 8 -strip \
  -quality 90 "$output"
