#!/usr/bin/python3
"""Spreadsheet guard: ends the bridge's LibreOffice once the bridge is gone.

spreadsheet_bridge.py starts this script with a pipe as its stdin that only
the bridge writes to. The guard makes a folder in the temporary folder for
the bridge's LibreOffice (its profiles and temporary files go below it) and
writes its path as the first line of its stdout. Before a LibreOffice starts,
the bridge writes a line naming its session: the process id of its first
process, which leads the session, and that process's start time in clock
ticks. The pipe comes to its end when the bridge has ended, however it ended
(killed outright too). Then every process of those sessions is killed and
the folder removed. A bridge that ended its LibreOffice itself leaves the
guard nothing but the folder to remove.

A LibreOffice is told by its session, which every one of its processes
keeps through each program it runs and passes on to the processes it
starts; its command line would not do, for it is empty while a process
turns into another program. The start time tells the session from a later
one that a number freed by the end of all its processes was given to.

The guard runs in a session of its own, so that the signals a terminal sends
to the program's process group do not end it before the bridge.
"""
import os
import shutil
import signal
import sys
import tempfile
import time

END_TIMEOUT_SECONDS = 10


def stat_fields(path):
    """The fields of a /proc stat file after the command name (the state
    first), or None when the process or thread has gone."""
    try:
        with open(path, "rb") as stat:
            return stat.read().rsplit(b")", 1)[1].split()
    except (OSError, IndexError):
        return None


def start_time(pid):
    fields = stat_fields("/proc/%d/stat" % pid)
    return None if fields is None else int(fields[19])


def in_session(session):
    """The processes of the session, ended ones (zombies) too."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        fields = stat_fields("/proc/%s/stat" % name)
        if fields is not None and int(fields[3]) == session:
            found.append(int(name))
    return found


def still_running(pid):
    """Whether a thread of the process still runs; a killed process may end
    its first thread before the others."""
    try:
        threads = os.listdir("/proc/%d/task" % pid)
    except OSError:
        return False
    for thread in threads:
        fields = stat_fields("/proc/%d/task/%s/stat" % (pid, thread))
        if fields is not None and fields[0] not in (b"Z", b"X"):
            return True
    return False


def end_session(leader, started):
    """Kills every process of the session that `leader`, started at clock
    tick `started`, began."""
    # A process of the session may start another between a look and the
    # kill, so the look is repeated until none of them runs any more.
    deadline = time.monotonic() + END_TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        now = start_time(leader)
        if now is not None and now != started:
            return
        running = [pid for pid in in_session(leader) if still_running(pid)]
        if not running:
            return
        for pid in running:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        time.sleep(0.05)


def sessions_told():
    """The (leader, start time) of each session the bridge named, once the
    bridge has ended."""
    sessions = []
    for line in sys.stdin.buffer:
        fields = line.split()
        if len(fields) == 2 and all(field.isdigit() for field in fields):
            sessions.append((int(fields[0]), int(fields[1])))
    return sessions


def main():
    folder = tempfile.mkdtemp(prefix="celvan-calc-")
    try:
        os.write(sys.stdout.fileno(), os.fsencode(folder) + b"\n")
    except OSError:
        pass  # the bridge has gone already
    for session in sessions_told():
        end_session(*session)
    shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
