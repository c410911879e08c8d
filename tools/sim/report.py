#!/usr/bin/env python3
"""Charts (PNG) and one HTML page from a pegdrop-sim report.json, written beside it."""
import html
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

GOAL_NAMES = {"coins": "Coins", "dollars": "Dollars", "giftCards": "Gift cards", "fruits": "Fruits (26)"}
FIGURE_NAMES = {
    "coinsPerBall": "Coins per ball",
    "dollarsPerBall": "Dollars per ball",
    "coinsPerAdvert": "Coins per advert",
    "dollarsPerAdvert": "Dollars per advert",
    "returnShare": "Return per ball / mean shown multiplier",
    "ballsSpent": "Balls spent",
    "adverts": "Adverts watched",
    "coin": "Coins at the end",
    "dollar": "Dollars at the end",
    "giftCards": "Gift cards at the end",
    "fruits": "Fruits owned at the end",
}


def bar_chart(path, shares, title, xlabel):
    keys = list(shares.keys())
    values = [shares[k]["share"] * 100 for k in keys]
    fig, ax = plt.subplots(figsize=(7, 3.6))
    ax.bar(keys, values, color="#f0a020", edgecolor="#8a5a00")
    ax.set_title(title)
    ax.set_xlabel(xlabel)
    ax.set_ylabel("share (%)")
    ax.grid(axis="y", alpha=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    plt.close(fig)


def timeline_chart(path, timeline, goals):
    minutes = [row["minutes"] for row in timeline]
    fig, axes = plt.subplots(1, 3, figsize=(12, 3.6))
    for ax, key, label, goal in (
        (axes[0], "dollar", "dollars", goals.get("dollars")),
        (axes[1], "coin", "coins", goals.get("coins")),
        (axes[2], "adsCount", "adverts watched (release row)", None),
    ):
        ax.plot(minutes, [row[key] for row in timeline], marker="o", color="#3070c0")
        if goal is not None:
            ax.axhline(goal, color="#c03030", linestyle="--", label="cash-out target")
            ax.legend(loc="upper left")
        ax.set_xlabel("minutes played")
        ax.set_title("mean " + label)
        ax.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    plt.close(fig)


def interval(figure):
    if figure.get("mean") is None:
        return "–"
    lo, hi = figure["ci95"]
    return f"{figure['mean']:.4g} <small>(95 %: {lo:.4g} … {hi:.4g})</small>"


def main(report_path):
    out = os.path.dirname(os.path.abspath(report_path))
    with open(report_path, encoding="utf-8") as f:
        report = json.load(f)
    run = report["run"]
    targets = report.get("targets") or {}
    bar_chart(os.path.join(out, "wheel_cells.png"), report["wheelCells"], "Wheel cells won", "cell")
    bar_chart(os.path.join(out, "multipliers.png"), report["multipliers"], "Box multipliers paid", "multiplier")
    bar_chart(os.path.join(out, "box_hits.png"), report["boxHits"], "Balls per box", "box")
    timeline_chart(os.path.join(out, "timeline.png"), report["timeline"], targets)

    rows = "".join(
        f"<tr><td>{html.escape(FIGURE_NAMES.get(k, k))}</td><td>{interval(v)}</td></tr>"
        for k, v in report["figures"].items()
    )
    goal_rows = ""
    for key, goal in report["goals"].items():
        verdict = goal.get("verdict", "")
        goal_rows += (
            f"<tr><td>{GOAL_NAMES.get(key, key)}</td><td>{goal['reachedShare'] * 100:.1f} %</td>"
            f"<td>{interval(goal['minutesPlayed'])}</td><td>{interval(goal['advertsWatched'])}</td>"
            f"<td>{html.escape(verdict)}</td></tr>"
        )
    stall = report["dollarStall"]
    stall_text = (
        f"Dollars stall near {stall['dollar']:.2f} (session {stall['session']})"
        if stall.get("stalled")
        else f"Dollars still grow at the horizon (mean {stall['dollar'] or 0:.2f})"
    )
    model = html.escape(json.dumps(run["model"]))
    page = f"""<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>pegdrop economy report</title>
<style>
body {{ font-family: DejaVu Sans, sans-serif; margin: 2em; color: #222; background: #fbf7ef; }}
h1 {{ color: #8a5a00; }} table {{ border-collapse: collapse; margin: 1em 0; }}
td, th {{ border: 1px solid #d8c8a8; padding: 4px 10px; text-align: left; }} th {{ background: #f3e3c0; }}
img {{ max-width: 100%; border: 1px solid #d8c8a8; background: white; margin: 0.5em 0; }}
</style></head><body>
<h1>pegdrop economy report</h1>
<p>{report['players']} players, seed {run['seed']}, tables: {html.escape(str(run['tables']))}.<br>
Player model: <code>{model}</code></p>
<h2>Figures per player</h2><table><tr><th>figure</th><th>mean</th></tr>{rows}</table>
<h2>Cash-out goals</h2>
<table><tr><th>goal</th><th>players who reached it</th><th>minutes played to reach it</th>
<th>adverts watched to reach it</th><th></th></tr>{goal_rows}</table>
<p>{html.escape(stall_text)}</p>
<h2>Over time</h2><img src="timeline.png" alt="balances and release row over time">
<h2>Wheel and boxes</h2>
<img src="wheel_cells.png" alt="wheel cells"><img src="multipliers.png" alt="box multipliers">
<img src="box_hits.png" alt="balls per box">
</body></html>
"""
    with open(os.path.join(out, "report.html"), "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: report.py REPORT.json")
    main(sys.argv[1])
