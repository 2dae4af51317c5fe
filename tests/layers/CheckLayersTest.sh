#!/usr/bin/env bash
# The layer check judges by the USES lists of the layers' CMakeLists: an edit there changes what
# it allows. Each case copies the tree, makes one edit and expects the check's verdict and words.
set -uo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# case NAME EXPECTED_STATUS EXPECTED_WORDS EDIT
case_() {
  local name=$1 want=$2 words=$3 edit=$4 out status
  rm -rf "$work/tree" && mkdir "$work/tree"
  cp -r "$source_root"/{src,tests,tools,bench,fuzz,python} "$work/tree/"
  (cd "$work/tree" && eval "$edit")
  out=$(bash "$work/tree/tools/check-layers.sh" "$work/tree" 2>&1)
  status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$words" <<<"$out"; then
    echo "FAIL $name: status $status, output:"; echo "$out"; failed=1
  else
    echo "ok   $name"
  fi
}

case_ "an undeclared layer is refused" 1 "src/analysis may not include plot/" \
  'echo "#include \"plot/Colors.h\"" >>src/analysis/peak/PeakSummary.cpp'
case_ "declaring it in USES allows it" 0 "every include stays within its layer" \
  'echo "#include \"plot/Colors.h\"" >>src/analysis/peak/PeakSummary.cpp
   sed -i "s/orivane_layer(analysis USES /orivane_layer(analysis USES plot /" src/analysis/CMakeLists.txt'
case_ "a layer linked by hand over several lines counts" 0 "every include stays within its layer" \
  'echo "#include \"plot/Colors.h\"" >>src/analysis/peak/PeakSummary.cpp
   printf "target_link_libraries(orivane_analysis\n  PUBLIC Orivane::plot)\n" >>src/analysis/CMakeLists.txt'
case_ "a layer's own uses are not its users'" 1 "src/numerics may not include readers/" \
  'echo "#include \"readers/RasFormat.h\"" >>src/numerics/ArrayCopy.cpp'
case_ "a folder without a CMakeLists is no layer" 1 "src/extra: a folder that is no layer" \
  'mkdir src/extra && echo "#include \"text/X.h\"" >src/extra/A.cpp'
exit $failed
