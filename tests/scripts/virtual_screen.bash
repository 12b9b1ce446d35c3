# shellcheck shell=bash
# Sourced by the scripts here that play the real program on a virtual screen of their own.
# on_virtual_screen SCREEN TOOL... -- ARGUMENT...: fails, naming it, when Xvfb or a TOOL is
# missing; else runs the script again, with the ARGUMENTs, on a virtual screen of SCREEN
# (WIDTHxHEIGHTxDEPTH). There the call returns, and the program shows its windows on that
# screen rather than off-screen.
on_virtual_screen() {
  local screen=$1 tools=(Xvfb) tool
  shift
  while [ "$1" != -- ]; do tools+=("$1"); shift; done
  shift
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (tools/deps.sh test installs it)"; exit 1; }
  done
  if [ -z "${QUELLMOOR_IN_XVFB:-}" ]; then
    export QUELLMOOR_IN_XVFB=1
    exec "$(dirname "${BASH_SOURCE[0]}")/../../tools/xvfb_run.sh" "-screen 0 $screen" bash "$0" "$@"
  fi
  unset QT_QPA_PLATFORM
}
