#!/usr/bin/python3
"""Spreadsheet guard: ends the bridge's LibreOffice once the bridge is gone.

spreadsheet_bridge.py starts this script with a pipe as its stdin that only
the bridge writes to, and before each LibreOffice it starts writes a line:
the profile folder of that LibreOffice, a tab, and the folder's URL as it
stands on the LibreOffice command line. The pipe comes to its end when the
bridge has ended, however it ended (killed outright too). Then every process
whose command line names one of those profiles is killed and the profile
folder removed. A bridge that ended its LibreOffice itself leaves nothing for
the guard to do.

The guard runs in a session of its own, so that the signals a terminal sends
to the program's process group do not end it before the bridge.
"""
import os
import shutil
import signal
import sys
import time

END_TIMEOUT_SECONDS = 10


def processes_naming(argument):
    """The processes that have `argument` (bytes) among their arguments."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % name, "rb") as cmdline:
                arguments = cmdline.read().split(b"\0")
        except OSError:
            continue
        if argument in arguments:
            found.append(int(name))
    return found


def end_office(profile, url):
    """Kills the LibreOffice that uses `profile`, then removes the folder."""
    # oosplash may start a new soffice.bin between a look and the kill, so
    # the look is repeated until nothing names the profile any more; a
    # process that has ended keeps no command line.
    argument = os.fsencode("-env:UserInstallation=" + url)
    deadline = time.monotonic() + END_TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        running = processes_naming(argument)
        if not running:
            break
        for pid in running:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        time.sleep(0.05)
    shutil.rmtree(profile, ignore_errors=True)


def main():
    sys.stdin.reconfigure(encoding="utf-8", errors="surrogateescape")
    profiles = [line.rstrip("\n").split("\t") for line in sys.stdin]
    for fields in profiles:
        if len(fields) == 2:
            end_office(*fields)
    return 0


if __name__ == "__main__":
    sys.exit(main())
