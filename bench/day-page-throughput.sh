#!/usr/bin/env bash
# How fast the day page reads its data files, against grep -c on the same
# bytes, and the program's peak memory.
#
# Usage: bench/day-page-throughput.sh [path of krantel, default build/krantel]
#
# Generates a large data set in a temporary folder (the 84 month files and
# both supplements, CP437 lines with CR LF, few records of the day), runs
# the day page of 19 March with standard output to a file, and counts every
# file pass: each of the seven categories reads its month file and then
# AANVUL.DAG and PRIVE.DAG again.
set -euo pipefail

krantel=$(realpath "${1:-build/krantel}")
day=0319
month_ext=.MRT
runs=10
bases=(VERJAAR ALGEMEEN SPORT FILM MUZIEK MOP SPREUK)

[ -x "$krantel" ] || { echo "no krantel at $krantel" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: run scripts/install-deps" >&2; exit 1; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

python3 - "$data" <<'EOF'
import os, random, sys

folder = sys.argv[1]
rng = random.Random(1)
months = ["JAN", "FEB", "MRT", "APR", "MEI", "JUN", "JUL", "AUG", "SEP", "OKT", "NOV", "DEC"]
bases = ["VERJAAR", "ALGEMEEN", "SPORT", "FILM", "MUZIEK", "MOP", "SPREUK"]
kinds = b"VASFMWvasfmw"
words = [w.encode("cp437") for w in (
    "de het een van en in op met voor door bij over naar wordt werd geboren "
    "kampioen wedstrijd première film plaat hit zanger zangeres ploeg wereld "
    "record eerste keer opening brug stad koning koningin prijs beroemd café "
    "geëerd naïef financiën tweeëntwintig Amsterdam Rotterdam Utrecht").split()]

def text():
    line = b" ".join(rng.choice(words) for _ in range(rng.randint(3, 14)))
    if rng.random() < 0.03:  # now and then a line past column 83
        line += b" " + b" ".join(rng.choice(words) for _ in range(12))
    return line

texts = [text() for _ in range(4000)]

def record(month, day, kind):
    return b"%02d%02d%04d%c%s\r\n" % (month, day, rng.randint(1800, 2025), kind, rng.choice(texts))

def other_day():  # every day but the 19th
    return rng.choice([d for d in range(1, 32) if d != 19])

def write(name, lines):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(b"".join(lines))

month_lines = 7000  # about 0.5 MB a file
for base in bases:
    for number, ext in enumerate(months, 1):
        lines = [record(number, other_day(), ord(" ")) for _ in range(month_lines)]
        if number == 3:
            for at in (1000, 5000):
                lines[at] = b"03191999 BENCH-TREFFER %s\r\n" % base.encode()
        write(base + "." + ext, lines)

for name in ("AANVUL.DAG", "PRIVE.DAG"):
    lines = [b"*** records of every month and kind\r\n"]
    lines += [record(rng.randint(1, 12), other_day(), rng.choice(kinds)) for _ in range(40000)]
    for at, kind in ((9000, b"V"), (20000, b"s"), (31000, b"W")):
        lines[at] = b"03192001" + kind + b"BENCH-TREFFER " + name.encode() + b"\r\n"
    write(name, lines)
EOF

# The files in the order of the day page's passes.
passes=()
for base in "${bases[@]}"; do passes+=("$base$month_ext" AANVUL.DAG PRIVE.DAG); done
cd "$data"
bytes=$(cat "${passes[@]}" | wc -c)

# The best of a few runs, in microseconds, of the command given.
best_time() {
  local best="" start end elapsed
  for _ in $(seq "$runs"); do
    start=${EPOCHREALTIME/./}
    "$@"
    end=${EPOCHREALTIME/./}
    elapsed=$((end - start))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  echo "$best"
}

# Both write to a file: GNU grep stops at the first match when its output
# is /dev/null, and krantel's output is the plain page.
run_krantel() { "$krantel" "$day" >"$data/page.txt" </dev/null; }
run_grep() { LC_ALL=C grep -c -- "^$day" "${passes[@]}" >"$data/counts.txt"; }

# Warm the page cache, and check the page lists the day's records.
run_krantel || { echo "krantel ended with exit code $?" >&2; exit 1; }
run_grep
listed=$(grep -c BENCH-TREFFER "$data/page.txt" || true)

krantel_us=$(best_time run_krantel)
grep_us=$(best_time run_grep)
rss_kb=$(/usr/bin/time -v "$krantel" "$day" 2>&1 >"$data/page.txt" </dev/null |
           sed -n 's/.*Maximum resident set size (kbytes): //p')

awk -v bytes="$bytes" -v k="$krantel_us" -v g="$grep_us" -v rss="$rss_kb" \
    -v listed="$listed" -v runs="$runs" -v files="${#passes[@]}" 'BEGIN {
  expected = 7 * 2 + 2 * 3  # two in each month file of March, three in each supplement
  printf "bytes read         %d (%d file passes)\n", bytes, files
  printf "krantel            %8.1f MB/s  (%.1f ms, best of %d runs)\n", bytes / k, k / 1000, runs
  printf "grep -c            %8.1f MB/s  (%.1f ms)\n", bytes / g, g / 1000
  printf "ratio krantel/grep %8.2f\n", g / k
  printf "peak memory        %d kB (maximum resident set size)\n", rss
  printf "records of the day listed: %d of %d\n", listed, expected
  if (listed != expected) print "warning: the page does not list the day'\''s records" > "/dev/stderr"
}'
