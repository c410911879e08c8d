#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with; skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
  libspdlog-dev libcli11-dev libtweeny-dev libcairo2-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core fonts-droid-fallback fonts-thai-tlwg xdg-utils ca-certificates
  clang libclang-rt-14-dev llvm
  python3-matplotlib
  libnotify-dev
  libpng-dev libjpeg62-turbo-dev
  dbus-daemon xvfb xauth x11-utils xdotool openbox
  help2man desktop-file-utils appstream file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
