#!/usr/bin/env bash
# Rebuilds src/codec/CKQIlbcLsfCodebook.cpp: speaks a training text with many espeak-ng
# voices, resamples it to 8000 Hz and trains the split LSF codebook on it.
#   src/codec/tools/train_lsf_codebook.sh <build folder>
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=${1:?build folder}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target kq_lsf_trainer
cat > "$work/en.txt" <<'TEXT'
The quick brown fox jumps over the lazy dog while the children watch from the garden gate.
In the opening of a game of Go, players usually take the corners first, then the sides, and only later the centre.
She sells sea shells by the sea shore, and the shells she sells are surely seashells.
Please remember to save your work before the evening lesson begins; the teacher will review yesterday's game.
A strong player reads many moves ahead, weighing territory against influence and thickness against speed.
Numbers like seven hundred and forty two, or three point one four one five nine, are read aloud slowly.
Why did the bishop move to the long diagonal? Because the knight could no longer defend the king's pawn.
Rain fell steadily on the old stone bridge, and the river rose higher than anyone in the village could recall.
Hello, is anyone there? I can hear you, but your voice is breaking up. Could you speak a little louder please?
Thank you all for joining the broadcast this afternoon; today we look at a famous professional match from nineteen sixty.
TEXT
cat > "$work/other.txt" <<'TEXT'
de:Guten Morgen, heute spielen wir eine Partie und besprechen danach die wichtigsten Züge.
fr:Bonjour à tous, nous allons analyser cette partie ensemble et chercher les meilleurs coups.
es:Buenas tardes, el maestro explicará la apertura y después jugaremos una partida rápida.
it:Il giocatore bianco ha sacrificato una pietra per ottenere un vantaggio nel centro.
ru:Добрый вечер, сегодня мы разберём интересную партию двух сильных игроков.
cmn:大家好，今天我们一起来复习昨天的对局，看看哪里下得不好。
ja:こんにちは、今日は囲碁の基本的な手筋を勉強しましょう。
TEXT
i=0
for v in en+m1 en+m3 en+m5 en+m7 en+f1 en+f2 en+f3 en+f4 en-us+m2 en-us+f5 en-gb-scotland en-029; do
  for p in 30 50 70; do
    i=$((i + 1))
    espeak-ng -v "$v" -p "$p" -s $((140 + i % 4 * 15)) -f "$work/en.txt" -w "$work/w$i.wav"
  done
done
while IFS=: read -r lang txt; do
  for v in "" +f2 +m4; do
    i=$((i + 1))
    espeak-ng -v "$lang$v" -w "$work/w$i.wav" "$txt"
  done
done < "$work/other.txt"
for f in "$work"/w*.wav; do
  sox "$f" -r 8000 -b 16 -c 1 -e signed -t raw "${f%.wav}.raw" gain -n -6
done
"$build/tools/kq_lsf_trainer" "$work"/w*.raw > "$top/src/codec/CKQIlbcLsfCodebook.cpp"
