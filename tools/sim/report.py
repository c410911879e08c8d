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
    "coinsPerSession": "Coins per session",
    "dollarsPerSession": "Dollars per session",
    "coinsPerAdvert": "Coins per advert",
    "dollarsPerAdvert": "Dollars per advert",
    "returnShare": "Return per ball / mean shown multiplier",
    "ballsPerSpin": "Balls per wheel spin (hit frequency)",
    "spinsPerSession": "Wheel spins per session",
    "advertsPerDay": "Adverts per day",
    "ballsSpent": "Balls spent",
    "adverts": "Adverts watched",
    "coin": "Coins at the end",
    "dollar": "Dollars at the end",
    "giftCards": "Gift cards at the end",
    "fruits": "Fruits owned at the end",
}


def bar_chart(path, shares, title, xlabel):
    keys = list(shares.keys())
    labels = [f"{k} {shares[k]['name']}" if "name" in shares[k] else k for k in keys]
    values = [shares[k]["share"] * 100 for k in keys]
    fig, ax = plt.subplots(figsize=(9 if any("name" in v for v in shares.values()) else 7, 3.6))
    ax.bar(labels, values, color="#f0a020", edgecolor="#8a5a00")
    if any("name" in v for v in shares.values()):
        ax.tick_params(axis="x", labelrotation=40, labelsize=7)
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


def survival_chart(path, goals):
    fig, ax = plt.subplots(figsize=(7, 3.6))
    for key, goal in goals.items():
        steps = goal.get("survival") or []
        if not steps:
            continue
        xs, ys = [0], [0]
        for step in steps:
            xs += [step["minutes"], step["minutes"]]
            ys += [ys[-1], (1 - step["notYet"]) * 100]
        ax.plot(xs, ys, label=GOAL_NAMES.get(key, key))
    ax.set_title("Players who reached each goal (Kaplan-Meier, censored at the horizon)")
    ax.set_xlabel("minutes played")
    ax.set_ylabel("reached (%)")
    ax.set_ylim(0, 100)
    ax.grid(alpha=0.3)
    if ax.lines:
        ax.legend(loc="upper left")
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    plt.close(fig)


def number(value):
    return "–" if value is None else f"{value:.4g}"


def interval(figure):
    if figure.get("mean") is None:
        return "–"
    lo, hi = figure["ci95"]
    return f"{figure['mean']:.4g} <small>(95 %: {lo:.4g} … {hi:.4g})</small>"


def bounds(pair, scale=1, unit=""):
    lo, hi = pair
    show = lambda v: "beyond the horizon" if v is None else f"{v * scale:.4g}{unit}"
    return f"<small>(95 %: {show(lo)} … {show(hi)})</small>"


def spread(figure):
    return "".join(f"<td>{number(figure.get(k))}</td>" for k in ("sd", "p10", "p50", "p90"))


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
    survival_chart(os.path.join(out, "survival.png"), report["goals"])

    rows = "".join(
        f"<tr><td>{html.escape(FIGURE_NAMES.get(k, k))}</td><td>{interval(v)}</td>{spread(v)}</tr>"
        for k, v in report["figures"].items()
    )
    goal_rows = ""
    for key, goal in report["goals"].items():
        verdict = goal.get("verdict", "")
        median = goal.get("medianMinutes")
        median_text = "not reached by half" if median is None else f"{median:.4g}"
        goal_rows += (
            f"<tr><td>{GOAL_NAMES.get(key, key)}</td>"
            f"<td>{goal['reachedShare'] * 100:.1f} % {bounds(goal['reachedShareCi95'], 100, ' %')}</td>"
            f"<td>{median_text} {bounds(goal['medianMinutesCi95'])}</td>"
            f"<td>{interval(goal['minutesPlayed'])}</td><td>{interval(goal['advertsWatched'])}</td>"
            f"<td>{html.escape(verdict)}</td></tr>"
        )
    warnings = list(report.get("reachability") or [])
    if report.get("frozenPlayers"):
        warnings.insert(0, f"{report['frozenPlayers']} players had a session whose balls never landed")
    warning_html = "".join(f"<li>{html.escape(w)}</li>" for w in warnings)
    warning_html = f"<h2>Warnings</h2><ul class='warn'>{warning_html}</ul>" if warnings else ""
    adverts = report.get("adverts") or {}
    advert_text = ""
    if adverts:
        advert_text = (
            f"<p>Adverts per player per day: {interval(report['figures']['advertsPerDay'])}. "
            f"At an eCPM of {adverts['ecpm']:.4g} dollars, advert revenue per player "
            f"{interval(adverts['revenuePerPlayer'])}, beside the cash value each holds "
            f"{interval(adverts['cashHeldPerPlayer'])} dollars.</p>"
        )
    view_rows = "".join(
        f"<tr><td>{html.escape(k)}</td><td>{v['count']:.0f}</td><td>{v['share'] * 100:.1f} %</td></tr>"
        for k, v in report["views"].items()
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
h1 {{ color: #8a5a00; }} ul.warn {{ color: #a02000; font-weight: bold; }} table {{ border-collapse: collapse; margin: 1em 0; }}
td, th {{ border: 1px solid #d8c8a8; padding: 4px 10px; text-align: left; }} th {{ background: #f3e3c0; }}
img {{ max-width: 100%; border: 1px solid #d8c8a8; background: white; margin: 0.5em 0; }}
</style></head><body>
<h1>pegdrop economy report</h1>
<p>{report['players']} players, seed {run['seed']}, tables: {html.escape(str(run['tables']))}
(<code>{html.escape(str(run.get('tablesDigest', '')))}</code>), program {html.escape(str(run.get('program', '')))}.<br>
Player model: <code>{model}</code></p>
{warning_html}
<h2>Cash-out goals</h2>
<table><tr><th>goal</th><th>players who reached it by the horizon</th><th>median minutes to reach it</th>
<th>minutes of those who reached it</th><th>adverts watched to reach it</th><th></th></tr>{goal_rows}</table>
<p>Times to a goal count the players who have not reached it yet as still on their way (censored);
the median's interval is a bootstrap of the players, the share's a Wilson interval.</p>
<img src="survival.png" alt="share of players who reached each goal over minutes played">
<p>{html.escape(stall_text)}</p>
<h2>Figures per player</h2><table><tr><th>figure</th><th>mean</th><th>sd</th><th>p10</th><th>p50</th><th>p90</th></tr>{rows}</table>
<h2>Adverts</h2>{advert_text}
<h2>Over time</h2><img src="timeline.png" alt="balances and release row over time">
<h2>Wheel and boxes</h2>
<img src="wheel_cells.png" alt="wheel cells"><img src="multipliers.png" alt="box multipliers">
<img src="box_hits.png" alt="balls per box">
<h2>Views opened</h2><table><tr><th>view</th><th>opened</th><th>share</th></tr>{view_rows}</table>
</body></html>
"""
    with open(os.path.join(out, "report.html"), "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: report.py REPORT.json")
    main(sys.argv[1])
