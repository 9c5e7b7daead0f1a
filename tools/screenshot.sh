#!/usr/bin/env bash
# Remakes the README's pictures, offscreen: the main window, and the snow window of the first job
# the README walks through (Chicago's ground snow load, importance 1.0, exposure 0.7, a flat roof).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target grab-window >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/tools/grab-window docs/main_window.png MAIN
QT_QPA_PLATFORM=offscreen build/tools/grab-window docs/first_job.png SNOW MAIN:Command3D3 \
  SNOW:Command3D1 "SNOW1:SiteBox=60601" SNOW1:SiteButton SNOW1:Command3D1 \
  SNOW:Command3D2 "SNOW:List1#0" SNOW:Command3D4 "SNOW:List1#2" SNOW:Command3D3 "SNOW:List1#1"
echo "wrote docs/main_window.png and docs/first_job.png"
