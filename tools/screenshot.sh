#!/usr/bin/env bash
# Remakes the README's screenshot of the main window, offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target grab-window >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/tools/grab-window docs/main_window.png MAIN
echo "wrote docs/main_window.png"
