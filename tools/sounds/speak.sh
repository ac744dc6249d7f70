#!/usr/bin/env bash
# Makes the spoken sounds of the sound pack with espeak-ng and sox and writes them
# into assets/sounds/ (16 kHz mono, 16 bit). Run it again after changing a word; the
# build uses the committed files and does not need espeak-ng.
set -euo pipefail
for tool in espeak-ng sox; do
  command -v "$tool" >/dev/null || {
    echo "speak.sh: needs $tool (Debian packages: apt-get install espeak-ng sox)" >&2
    exit 1
  }
done
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$top/assets/sounds
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

say() { # <file name> <text>
  espeak-ng -v en-us -s 150 -p 45 -a 110 -w "$tmp/raw.wav" "$2"
  # 16 kHz mono, silence trimmed at both ends, a short fade out
  sox -D "$tmp/raw.wav" -r 16000 -c 1 -b 16 "$tmp/trim.wav" \
      silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
  sox -D "$tmp/trim.wav" "$out/$1.wav" fade t 0.005 0 0.03
}

for n in 1 2 3 4 5 6 7 8 9 10 20 25 28 30 40 50 55 58; do
  say "s$n" "$n"
done
say ct4 "four periods"
say ct3 "three periods"
say ct2 "two periods"
say ct1 "last period"
say bgsct "byo-yomi"
say check "check"
echo "spoken sounds written to $out"
