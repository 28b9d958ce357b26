#!/usr/bin/env python3
"""Side-by-side figures from Google Benchmark JSON (--benchmark_format=json).

  side_by_side.py table BEFORE.json[,BEFORE2.json...] AFTER.json[,AFTER2.json...]
      prints a Markdown table: each benchmark's median real time before and after
      (medians over every run and repetition given, so interleaved runs can be pooled).
  side_by_side.py plot BEFORE.json[,...] AFTER.json[,...] OUT.svg
      draws frame time against total parts for BM_ArenaFrameStress500Parts/N (N snakes of
      500 parts), before and after, as a self-contained SVG (no plotting library needed).
"""
import json
import re
import statistics
import sys

UNIT_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def load(paths):
    """Benchmark name -> list of real times in ms, and name -> counters of the last run."""
    times, counters = {}, {}
    for path in paths.split(","):
        with open(path) as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            if b.get("run_type") == "aggregate" or "error_occurred" in b:
                continue
            name = b.get("run_name", b["name"])
            times.setdefault(name, []).append(b["real_time"] * UNIT_TO_MS[b["time_unit"]])
            counters[name] = {k: v for k, v in b.items() if isinstance(v, (int, float))}
    return times, counters


def fmt(ms):
    if ms < 0.1:
        return f"{ms * 1000:.1f} µs"
    return f"{ms:.2f} ms"


def table(before_paths, after_paths):
    before, _ = load(before_paths)
    after, counters = load(after_paths)
    print("| benchmark | before | after | ratio | allocs/frame after |")
    print("|---|---|---|---|---|")
    for name in sorted(set(before) | set(after)):
        b = statistics.median(before[name]) if name in before else None
        a = statistics.median(after[name]) if name in after else None
        ratio = f"{b / a:.2f}×" if a and b else "–"
        allocs = counters.get(name, {}).get("allocs_per_frame")
        allocs = f"{allocs:g}" if allocs is not None else ""
        print(f"| {name} | {fmt(b) if b else '–'} | {fmt(a) if a else '–'} | {ratio} | {allocs} |")


def series(times):
    points = []
    for name, values in times.items():
        m = re.fullmatch(r"BM_ArenaFrameStress500Parts/(\d+)", name)
        if m:
            points.append((int(m.group(1)) * 500, statistics.median(values)))
    return sorted(points)


def plot(before_paths, after_paths, out):
    lines = {"before": series(load(before_paths)[0]), "now": series(load(after_paths)[0])}
    colors = {"before": "#c0392b", "now": "#2471a3"}
    w, h, left, right, top, bottom = 640, 400, 70, 20, 30, 50
    max_parts = max(p for pts in lines.values() for p, _ in pts)
    max_ms = max(t for pts in lines.values() for _, t in pts) * 1.1

    def x(parts):
        return left + (w - left - right) * parts / max_parts

    def y(ms):
        return h - bottom - (h - top - bottom) * ms / max_ms

    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" font-family="sans-serif" font-size="12">',
           f'<rect width="{w}" height="{h}" fill="white"/>',
           f'<text x="{w / 2}" y="18" text-anchor="middle" font-size="14">One frame (1/60 s) of the stress arena: snakes of 500 parts, 2,000 orbs</text>']
    for ms in (8.3, 16.7):
        if ms < max_ms:
            svg.append(f'<line x1="{left}" y1="{y(ms):.1f}" x2="{w - right}" y2="{y(ms):.1f}" stroke="#999" stroke-dasharray="4 3"/>')
            svg.append(f'<text x="{w - right - 4}" y="{y(ms) - 4:.1f}" text-anchor="end" fill="#666">{ms} ms</text>')
    svg.append(f'<line x1="{left}" y1="{h - bottom}" x2="{w - right}" y2="{h - bottom}" stroke="black"/>')
    svg.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{h - bottom}" stroke="black"/>')
    step = 5 if max_ms < 30 else 10
    for t in range(0, int(max_ms) + 1, step):
        svg.append(f'<text x="{left - 6}" y="{y(t) + 4:.1f}" text-anchor="end">{t}</text>')
    for parts in range(0, max_parts + 1, 20000):
        svg.append(f'<text x="{x(parts):.1f}" y="{h - bottom + 16}" text-anchor="middle">{parts // 1000}k</text>')
    svg.append(f'<text x="{(left + w - right) / 2}" y="{h - 12}" text-anchor="middle">total body parts</text>')
    svg.append(f'<text x="16" y="{(top + h - bottom) / 2}" text-anchor="middle" transform="rotate(-90 16 {(top + h - bottom) / 2})">frame time (ms)</text>')
    for i, (label, pts) in enumerate(lines.items()):
        path = " ".join(f"{x(p):.1f},{y(t):.1f}" for p, t in pts)
        svg.append(f'<polyline points="{path}" fill="none" stroke="{colors[label]}" stroke-width="2"/>')
        for p, t in pts:
            svg.append(f'<circle cx="{x(p):.1f}" cy="{y(t):.1f}" r="3" fill="{colors[label]}"/>')
        svg.append(f'<rect x="{left + 16}" y="{top + 10 + 18 * i}" width="14" height="3" fill="{colors[label]}"/>')
        svg.append(f'<text x="{left + 36}" y="{top + 15 + 18 * i}">{label}</text>')
    svg.append("</svg>")
    with open(out, "w") as f:
        f.write("\n".join(svg) + "\n")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "table":
        table(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 5 and sys.argv[1] == "plot":
        plot(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.exit(__doc__)
