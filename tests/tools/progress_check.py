"""kel-trips shows its progress on standard error only when that is a terminal, and the
rows are the same either way.

usage: progress_check.py KEL_TRIPS

A matrix of 1,500 zones (2,248,500 pairs) on one thread takes more than a second: under a
pseudo-terminal its standard error shows the progress line, redrawn in place ("\\r") with
the total and the time left, and cleared at the end; through a pipe standard error stays
empty; --progress shows it through a pipe too, --no-progress hides it on the terminal.
The rows written to standard output are byte for byte the same in every case.
"""

import hashlib
import os
import pty
import random
import subprocess
import sys
import tempfile


def zone_file(folder):
    path = os.path.join(folder, "zones.csv")
    rng = random.Random(1)
    with open(path, "w", encoding="utf-8") as zones:
        zones.write("id,x,y\n")
        for k in range(1500):
            zones.write(f"zone {k},{rng.randrange(904)},{rng.randrange(722)}\n")
    return path


def run(kel_trips, args, folder, terminal):
    """The digest of standard output and what standard error received."""
    out_path = os.path.join(folder, "rows")
    with open(out_path, "wb") as out:
        if terminal:
            master, slave = pty.openpty()
            process = subprocess.Popen([kel_trips, *args], stdout=out, stderr=slave, stdin=subprocess.DEVNULL)
            os.close(slave)
            received = b""
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                received += chunk
            process.wait()
            os.close(master)
        else:
            process = subprocess.run([kel_trips, *args], stdout=out, stderr=subprocess.PIPE, check=False)
            received = process.stderr
    assert process.returncode == 0, (args, process.returncode, received)
    with open(out_path, "rb") as rows:
        return hashlib.sha256(rows.read()).hexdigest(), received.decode()


def main():
    kel_trips = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        args = ["--matrix", zone_file(folder), "--jobs", "1"]
        rows, shown = run(kel_trips, args, folder, terminal=True)
        assert "\r" in shown and " of 2,248,500 pairs" in shown and " left" in shown, repr(shown[:300])
        assert shown.endswith("\r"), "the line is cleared at the end"
        last = shown.rstrip("\r").split("\r")[-1]
        assert last.strip() == "", f"the line is cleared at the end: {last!r}"
        piped_rows, piped = run(kel_trips, args, folder, terminal=False)
        assert piped == "", f"progress through a pipe: {piped[:200]!r}"
        forced_rows, forced = run(kel_trips, [*args, "--progress"], folder, terminal=False)
        assert " pairs" in forced, "--progress shows it through a pipe"
        quiet_rows, quiet = run(kel_trips, [*args, "--no-progress"], folder, terminal=True)
        assert quiet == "", f"--no-progress on a terminal: {quiet[:200]!r}"
        assert rows == piped_rows == forced_rows == quiet_rows, "the rows differ"
        print("progress line shown on a terminal and with --progress only; rows unchanged")
    return 0


if __name__ == "__main__":
    sys.exit(main())
