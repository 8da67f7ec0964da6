#!/bin/sh
# Keeps the tests to their own home folder. `before FILE` lists what lies in the home folder and
# in its folders of settings, caches and data; `after FILE` fails, naming them, if the tests have
# left anything new there.
set -eu
[ -n "${HOME:-}" ] && [ -d "$HOME" ] || exit 0
list() {
  find "$HOME" -mindepth 1 -maxdepth 1
  for folder in .config .cache .local; do
    [ -d "$HOME/$folder" ] && find "$HOME/$folder" -mindepth 1 -maxdepth 2
  done
  true
}
case $1 in
before) list | sort >"$2" ;;
after)
  new=$(list | sort | comm -13 "$2" -)
  [ -z "$new" ] && exit 0
  echo "The tests left these in $HOME, which their own home folder should have held:"
  echo "$new"
  exit 1
  ;;
esac
