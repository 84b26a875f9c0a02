#!/usr/bin/env python3
"""Whether the drawn ratios of several runs of the benchmarks agree.

Give it the printed output of two or more runs (`./check --benchmark > run1.txt`, at different loads). For every drawn
figure and number of rasteriser threads, each pair of runs whose times differ by more than half is held to the test:
its two ratios to the floor, by the wall's clock and by the process's (the one in brackets), agree when the larger is
within 15% of the smaller. Prints each such pair, then how many agree by each clock, and exits 1 if a run's table
could not be read.
"""

import re
import sys

TIME_APART = 0.5
AGREE_WITHIN = 0.15

ROW = re.compile(r"(.+?)\s{2,}\d+\s+\d+\s+\d+\s+"
                 r"([\d.]+) ms ([\d.]+)x \(([\d.]+)x\)\s+([\d.]+) ms ([\d.]+)x \(([\d.]+)x\)")
ESCAPE = re.compile(r"\x1b\[[0-9;]*m")


def drawn_rows(path):
    """Figure name -> {threads: (ms, wall ratio, process ratio)} from one run's table."""
    rows, threads, inside = {}, None, False
    with open(path, encoding="utf-8", errors="replace") as run:
        for line in run:
            line = ESCAPE.sub("", line.rstrip("\n"))
            header = re.search(r"(\d+) threads: ms, ratio.*?(\d+) threads: ms, ratio", line)
            if header:
                threads, inside = (int(header.group(1)), int(header.group(2))), True
                continue
            if not inside:
                continue
            if line.startswith("The floor"):
                break
            match = ROW.match(line)
            if match:
                values = [float(v) for v in match.groups()[1:]]
                rows[match.group(1)] = {threads[0]: tuple(values[:3]), threads[1]: tuple(values[3:])}
    return rows


def spread(a, b):
    return max(a, b) / min(a, b) - 1


def main(paths):
    if len(paths) < 2:
        print(__doc__.strip())
        return 2
    runs = [drawn_rows(path) for path in paths]
    for path, rows in zip(paths, runs):
        if not rows:
            print(f"{path}: no table of drawn figures")
            return 1
    held = wall_agree = process_agree = 0
    for figure in runs[0]:
        for threads in runs[0][figure]:
            for i in range(len(runs)):
                for j in range(i + 1, len(runs)):
                    a = runs[i].get(figure, {}).get(threads)
                    b = runs[j].get(figure, {}).get(threads)
                    if not a or not b or spread(a[0], b[0]) <= TIME_APART:
                        continue
                    held += 1
                    wall, process = spread(a[1], b[1]), spread(a[2], b[2])
                    wall_agree += wall <= AGREE_WITHIN
                    process_agree += process <= AGREE_WITHIN
                    print(f"{figure}, {threads} threads, runs {i + 1} and {j + 1}: {a[0]:g} and {b[0]:g} ms; "
                          f"wall {a[1]:.2f}x and {b[1]:.2f}x, {100 * wall:.0f}% apart; "
                          f"process {a[2]:.2f}x and {b[2]:.2f}x, {100 * process:.0f}% apart")
    print(f"{held} pairs of runs whose times differ by more than {100 * TIME_APART:.0f}%: "
          f"by the wall {wall_agree} agree within {100 * AGREE_WITHIN:.0f}%, by the process {process_agree}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
