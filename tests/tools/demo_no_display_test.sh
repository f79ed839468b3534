#!/usr/bin/env bash
# scripts/demo as a user meets it.
#  1. Without a display, as over ssh: one line saying so, the sample result
#     of every category in the terminal, a PDF report it names, and no
#     server left running afterwards.
#  2. With a display (the offscreen platform stands in for it), interrupted
#     by Ctrl-C while the window is open: the window's host and the server
#     both go.
#   demo_no_display_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
run="$build/demo-no-display-test"
rm -rf "$run"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

status=0
env -u DISPLAY -u WAYLAND_DISPLAY STOCKTAKE_BUILD="$build" STOCKTAKE_DEMO_DIR="$run" \
  "$root/scripts/demo" >"$out" 2>"$err" || status=$?
fail() { echo "FAIL: $*" >&2; echo "--- stdout"; cat "$out"; echo "--- stderr"; cat "$err"; exit 1; }

[ "$status" = 0 ] || fail "demo exited with $status"
[ "$(grep -c 'no display' "$err")" = 1 ] || fail "the missing display is not said in one line"
for heading in '按时间类别显示' '按货位显示' '按商品编号显示'; do
  grep -q "== .*($heading)" "$out" || fail "no $heading section"
done
grep -q '^2024-01-0[0-9] *CL[0-9]* ' "$out" || fail "no by-time rows"
grep -q '^HW01 *一号库' "$out" || fail "no by-location rows"
[ "$(grep -c '^2024-' "$out")" = 48 ] || fail "the by-time list is not whole (48 materials moved)"
[ "$(grep -c '^CL00[0-9][0-9] ' "$out")" = 48 ] || fail "the by-goods list is not whole (48 materials)"
pdf="$run/stocktake-report.pdf"
grep -qF "$pdf" "$err" || fail "the PDF's place is not said"
[ "$(head -c 4 "$pdf")" = "%PDF" ] || fail "no PDF at $pdf"
if command -v pdftoppm >/dev/null; then
  pdftoppm -r 40 -f 1 -l 1 -png "$pdf" "$run/page" || fail "the PDF does not render"
fi
pid=$(cat "$run/db/mysqld.pid" 2>/dev/null || true)
if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then fail "the demo's server is still running"; fi
echo "demo without a display: ok"

# 2. Ctrl-C reaches the whole foreground process group. A background job of
# a script starts with SIGINT ignored, so the demo is started in a process
# group of its own with SIGINT back at its default, as a terminal has it.
: >"$out"; : >"$err"
DISPLAY=:stocktake-test QT_QPA_PLATFORM=offscreen STOCKTAKE_BUILD="$build" STOCKTAKE_DEMO_DIR="$run" \
  python3 -c 'import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.setsid()
os.execv(sys.argv[1], sys.argv[1:])' "$root/scripts/demo" >"$out" 2>"$err" &
demo=$!
host=""
for _ in $(seq 1 600); do
  host=$(pgrep -g "$demo" -x stocktake-host || true)
  [ -n "$host" ] && break
  sleep 0.1
done
[ -n "$host" ] || { kill -- -"$demo" 2>/dev/null || true; fail "the window's host did not start"; }
grep -q 'opening the stocktaking window' "$err" || fail "the window path was not taken"
sleep 1
kill -INT -- -"$demo"
status=0
wait "$demo" || status=$?
[ "$status" != 0 ] || fail "an interrupted demo reported success"
kill -0 "$host" 2>/dev/null && fail "stocktake-host is still running"
pid=$(cat "$run/db/mysqld.pid" 2>/dev/null || true)
if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then fail "the server is still running after Ctrl-C"; fi
echo "demo interrupted by Ctrl-C: ok"
