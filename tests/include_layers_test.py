#!/usr/bin/env python3
"""scripts/include-layers over scratch copies of src/: each include the documented layers forbid, planted
in a copy, makes it fail and name the edge; the copy as it is passes.

Usage: include_layers_test.py REPOSITORY
"""
import os
import shutil
import subprocess
import sys
import tempfile

repo = os.path.abspath(sys.argv[1])
script = os.path.join(repo, "scripts", "include-layers")
doc = os.path.join(repo, "docs", "architecture.md")

# (file to plant in, include line, what the failure names); None: the copy as it is passes.
CASES = [
    (None, None, None),
    ("solver/solver.cpp", '#include "records/game_records.h"', "solver may not include records"),
    ("io/binary_io.cpp", '#include "platform/clock.h"', "io may not include platform"),
    ("games/families/klondike.cpp", '#include "config/settings.h"', "games/families may not include config"),
    ("engine/card.h", '#include "games/builders.h"', "engine may not include games"),
    ("games/builders.cpp", '#include "shell/paths.h"', "games may not include shell"),
    ("gadgets/gadget.cpp", '#include "engine/card.h"', "folder gadgets is not in the layers"),
]

failures = 0
for path, line, expected in CASES:
    with tempfile.TemporaryDirectory() as scratch:
        src = os.path.join(scratch, "src")
        shutil.copytree(os.path.join(repo, "src"), src)
        if path:
            target = os.path.join(src, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            old = open(target, encoding="utf-8").read() if os.path.exists(target) else ""
            with open(target, "w", encoding="utf-8") as f:
                f.write(line + "\n" + old)
        run = subprocess.run([sys.executable, script, src, doc], capture_output=True, text=True)
        name = path or "the copy as it is"
        if expected is None:
            ok = run.returncode == 0 and run.stderr == ""
        else:
            ok = run.returncode != 0 and expected in run.stderr and (path in run.stderr or "folder" in expected)
        if not ok:
            failures += 1
            print(f"FAIL {name}: exit {run.returncode}, stderr:\n{run.stderr}")
        else:
            print(f"ok   {name}")
sys.exit(1 if failures else 0)
