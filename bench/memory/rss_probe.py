#!/usr/bin/env python3
"""Plays bench/memory/visit.txt in the game's window and reads its memory as it goes.

Run by bench/memory/run.sh under Xvfb. At each "mark" line of the script it reads the game's
resident set (VmRSS), its peak so far (VmHWM) and its threads from /proc; in between it samples
the resident set ten times a second for the highest figure seen. Prints one table row per mark.
"""
import os
import subprocess
import sys
import tempfile
import threading
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
SIZE = sys.argv[2] if len(sys.argv) > 2 else "720x1280"
HERE = os.path.dirname(os.path.abspath(__file__))


def status(pid):
    out = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            out[key] = value.strip()
    return out


def mb(kb_text):
    return int(kb_text.split()[0]) / 1024.0


def main():
    data = tempfile.mkdtemp(prefix="catcorp-memory-")
    game = subprocess.Popen(
        [os.path.join(BUILD, "src", "catcorp"), "--size", SIZE, "--lang", "ko",
         "--data-dir", data, "--script", os.path.join(HERE, "visit.txt")],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    highest = [0.0]
    done = threading.Event()

    def sample():
        while not done.is_set():
            try:
                highest[0] = max(highest[0], mb(status(game.pid)["VmRSS"]))
            except (OSError, KeyError):
                pass
            time.sleep(0.1)

    threading.Thread(target=sample, daemon=True).start()
    start = time.monotonic()
    rows = []
    renderer = "?"
    for line in game.stderr:
        if "display: window" in line:
            renderer = line.strip().split("renderer ")[-1]
        if "script: mark " in line:
            s = status(game.pid)
            rows.append((line.split("script: mark ", 1)[1].strip(), mb(s["VmRSS"]),
                         mb(s["VmHWM"]), int(s["Threads"]), time.monotonic() - start))
    code = game.wait()
    done.set()
    print(f"window {SIZE}, renderer {renderer}, exit status {code}")
    print("| Mark | RSS MB | Peak so far MB | Threads | Seconds |")
    print("|---|---:|---:|---:|---:|")
    for name, rss, peak, threads, at in rows:
        print(f"| {name} | {rss:.1f} | {peak:.1f} | {threads} | {at:.0f} |")
    print(f"highest RSS sampled: {highest[0]:.1f} MB")
    subprocess.run(["rm", "-rf", data])
    return code


if __name__ == "__main__":
    sys.exit(main())
