#!/usr/bin/env python3
"""Makes the territory engine's check positions with GNU Go as the judge.

Not part of the build: run by hand on a machine with the Debian package gnugo. It plays
GNU Go against itself at a low level (after a few random opening moves, so that the games
differ; a full-strength GNU Go moves in place of a pass until it passes too), keeps the final
position, one a line's length or two before the end ("near") and one half a line to a
line before it ("late"), asks
a full-strength GNU Go for the final status of every point and writes the positions with
the verdicts. Hand-made positions (hand.txt: name, size and the rows of the board) are
judged the same way.

    make_positions.py --games 30 --out positions.txt [--hand hand.txt]

data/positions.txt holds the judged hand.txt followed by 30 games per size (seed 1), three
positions each. GNU Go's verdict on a position that is not over depends on the side to move,
which positions.txt does not record; data/positions-by-side.txt holds every position of it
judged once with each side to move:

    make_positions.py --sides positions.txt --out positions-by-side.txt

Output: for each position a line "position <name> <size>", then one line per row: the
board ('X' black, 'O' white, '.' empty) and, after a space, the owner of every point
('b' black, 'w' white, '.' neither). A stone whose owner is the opponent is dead.
"""

import argparse
import multiprocessing
import random
import subprocess

GNUGO = "/usr/games/gnugo"
LETTERS = "ABCDEFGHJKLMNOPQRST"


class Gtp:
    def __init__(self, *args):
        self.proc = subprocess.Popen([GNUGO, "--mode", "gtp", *args], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise RuntimeError("gnugo ended on " + command)
            if line == "\n" and lines:
                break
            if line != "\n":
                lines.append(line.rstrip("\n"))
        text = "\n".join(lines)
        return text[0] == "=", text[1:].strip()

    def close(self):
        self.send("quit")
        self.proc.wait()


def vertex(x, y, size):
    return LETTERS[x] + str(size - y)


def parse_vertex(v, size):
    return LETTERS.index(v[0].upper()), size - int(v[1:])


def board_of(gtp, size):
    rows = [["."] * size for _ in range(size)]
    for colour, mark in (("black", "X"), ("white", "O")):
        for v in gtp.send("list_stones " + colour)[1].split():
            x, y = parse_vertex(v, size)
            rows[y][x] = mark
    return rows


def verdict(moves, size, setup=None, to_move=None):
    """Board and owner rows of the position after the moves (or of a set-up board); GNU Go's
    verdict depends on the side to move, which is the other side of the last move unless
    to_move is given (then a pass of the other side comes last)."""
    judge = Gtp()
    judge.send("boardsize %d" % size)
    judge.send("clear_board")
    judge.send("komi 6.5")
    if setup:
        for y, row in enumerate(setup):
            for x, c in enumerate(row):
                if c in "XO":
                    ok, _ = judge.send("play %s %s" % ("black" if c == "X" else "white", vertex(x, y, size)))
                    assert ok, (x, y)
    for colour, v in moves:
        judge.send("play %s %s" % (colour, v))
    if to_move:
        judge.send("play %s pass" % ("white" if to_move == "black" else "black"))
    board = board_of(judge, size)
    owner = [["."] * size for _ in range(size)]
    for status in ("alive", "seki", "dead", "black_territory", "white_territory"):
        for v in judge.send("final_status_list " + status)[1].split():
            x, y = parse_vertex(v, size)
            stone = board[y][x]
            if status in ("alive", "seki"):
                owner[y][x] = "b" if stone == "X" else "w"
            elif status == "dead":
                owner[y][x] = "w" if stone == "X" else "b"
            elif stone == ".":
                owner[y][x] = "b" if status == "black_territory" else "w"
    judge.close()
    return board, owner


def self_play(job):
    size, seed = job
    rng = random.Random(seed)
    level = rng.choice([0, 1, 2])
    player = Gtp("--level", str(level), "--seed", str(seed))
    player.send("boardsize %d" % size)
    player.send("clear_board")
    player.send("komi 6.5")
    moves = []
    colour = "black"
    for _ in range(rng.randint(2, 4 if size == 9 else 8)):
        x, y = rng.randrange(size), rng.randrange(size)
        if player.send("play %s %s" % (colour, vertex(x, y, size)))[0]:
            moves.append((colour, vertex(x, y, size)))
            colour = "white" if colour == "black" else "black"
    # When the weak player passes, a full-strength one moves in its place: the game ends
    # when that one passes for both sides, so that it is really over.
    finisher = Gtp()
    finisher.send("boardsize %d" % size)
    finisher.send("clear_board")
    finisher.send("komi 6.5")
    for c, v in moves:
        finisher.send("play %s %s" % (c, v))
    passes = 0
    while passes < 2 and len(moves) < 3 * size * size:
        ok, v = player.send("genmove " + colour)
        if not ok or v.lower() == "resign":
            break
        if v.lower() == "pass":
            player.send("undo")
            ok, v = finisher.send("genmove " + colour)
            if not ok or v.lower() == "resign":
                break
            player.send("play %s %s" % (colour, v))
        else:
            finisher.send("play %s %s" % (colour, v))
        passes = passes + 1 if v.lower() == "pass" else 0
        moves.append((colour, v))
        colour = "white" if colour == "black" else "black"
    player.close()
    finisher.close()
    name = "selfplay-%d-%d-L%d" % (size, seed, level)
    early = max(0, len(moves) - rng.randint(size, 2 * size))
    # The last few moves (a half to a whole line's length) before the end: only boundary
    # and neutral points are left to play.
    late = max(0, len(moves) - rng.randint(size // 2, size))
    return [(name + "-end", size, *verdict(moves, size)),
            (name + "-near", size, *verdict(moves[:early], size)),
            (name + "-late", size, *verdict(moves[:late], size))]


def hand_positions(path):
    result = []
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
    i = 0
    while i < len(lines):
        _, name, size = lines[i].split()
        size = int(size)
        result.append((name, size, [r.split()[0] for r in lines[i + 1:i + 1 + size]]))
        i += 1 + size
    return result


def judge_hand(item):
    name, size, rows = item
    return [(name, size, *verdict([], size, rows))]


def read_judged(path):
    """The positions of a check set: name, size and the rows of the board."""
    result = []
    with open(path) as f:
        lines = [l.rstrip("\n") for l in f]
    for i, line in enumerate(lines):
        if line.startswith("position "):
            _, name, size = line.split()[:3]
            size = int(size)
            result.append((name, size, [r.split()[0] for r in lines[i + 1:i + 1 + size]]))
    return result


def judge_both_sides(item):
    name, size, rows = item
    return [(name, size, *verdict([], size, rows, side), side) for side in ("black", "white")]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--games", type=int, default=30, help="games per size")
    ap.add_argument("--sizes", default="9,13,19")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--hand")
    ap.add_argument("--sides", help="judge the positions of this check set with each side to move")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    if args.sides:
        with multiprocessing.Pool(args.jobs) as pool:
            results = pool.map(judge_both_sides, read_judged(args.sides))
        with open(args.out, "w") as out:
            out.write("# Made by make_positions.py --sides; owners as GNU Go 3.8 judges them with the\n"
                      "# side to move that ends the position line.\n")
            for group in results:
                for name, size, board, owner, side in group:
                    out.write("position %s %d %s\n" % (name, size, side))
                    for b, o in zip(board, owner):
                        out.write("%s %s\n" % ("".join(b), "".join(o)))
        return
    jobs = [(int(s), args.seed * 1000 + g) for s in args.sizes.split(",") for g in range(args.games)]
    with multiprocessing.Pool(args.jobs) as pool:
        results = []
        if args.hand:
            results += pool.map(judge_hand, hand_positions(args.hand))
        if args.games:
            results += pool.map(self_play, jobs)
    with open(args.out, "w") as out:
        out.write("# Made by make_positions.py; owners as GNU Go 3.8 judges them.\n")
        for group in results:
            for name, size, board, owner in group:
                out.write("position %s %d\n" % (name, size))
                for b, o in zip(board, owner):
                    out.write("%s %s\n" % ("".join(b), "".join(o)))


if __name__ == "__main__":
    main()
