#!/usr/bin/python3
"""Spreadsheet bridge: evaluates workbooks in LibreOffice Calc for Celvan.

The program starts this script once and talks to it over stdin/stdout, one
request line and one reply line at a time, fields separated by tabs:

  open <path> [readonly]           -> ok <book> <sheet count>
  exchange <book> <write count> {<sheet> <cell> <n>} {<sheet> <cell>}
                                   -> ok {<kind> <value>}
  save <book>                      -> ok
  close <book>                     -> ok
  quit                             -> ok, then the script ends

An exchange is one step of a table: it writes the numbers into their cells
in order, then reads the cells that follow and gives each read's kind and
value: "empty -", "number <n>", "text <t>", or a failure kind with its
message (the formula in the cell fails, no such cell), so that one bad cell
does not hide the values read before it. A write that fails fails the whole
request. The workbook recomputes what depends on the written cells before
the reads. A workbook opened "readonly" takes writes and recomputes in
memory but is never written back, and neither writes nor heeds a lock file
beside its file (one left by a spreadsheet program that was killed would
otherwise stop the opening).

A failure replies "error <kind> <message>", kind being one of notfound,
unreadable, sheet, cell, value, closed, failed. Sheets count from 1, cells
are in A1 form, numbers are written with a decimal point, texts escape the
backslash, tab, line feed and carriage return. Before the first request
the script starts a headless LibreOffice of its own (a private profile, so
that several programs can run side by side) and says "ready"; on "quit" or
at the end of its input it closes the documents and ends that LibreOffice.
It does the same when a signal ends it: SIGTERM, and the signals a terminal
sends to the program's process group (SIGHUP, SIGINT, SIGQUIT) unless the
program was started to ignore them. Should the script end in any other way,
killed outright at any moment, the guard (spreadsheet_guard.py beside it,
started first) ends that LibreOffice and removes its profile and temporary
files: they live in a folder the guard made, and a LibreOffice starts only
once the guard knows it.

Every call into LibreOffice is a round trip over its pipe, and looking a
cell up by its address is by far the dearest of them; the cells are looked
up once per workbook and kept.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

START_TIMEOUT_SECONDS = 120
START_ATTEMPTS = 3


class BridgeError(Exception):
    def __init__(self, kind, message):
        super().__init__(message)
        self.kind = kind


def escape(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\n", "\\n").replace("\r", "\\r"))


def property_value(name, value):
    prop = PropertyValue()
    prop.Name = name
    prop.Value = value
    return prop


class Guard:
    """The guard process that ends this script's LibreOffice once the script is gone."""

    def __init__(self):
        # The write end of the pipe stays in this process alone (a pipe is
        # not inherited by the processes started here), so the guard reads
        # the pipe's end as soon as this process has ended.
        reading, writing = os.pipe()
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                              "spreadsheet_guard.py")
        self.process = subprocess.Popen(
            [sys.executable, script], stdin=reading,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(reading)
        self.pipe = os.fdopen(writing, "w", encoding="ascii")
        # The guard's first line is the folder it made for the LibreOffice
        # started here, which it removes once this process has ended.
        with self.process.stdout:
            line = self.process.stdout.readline()
        self.folder = os.fsdecode(line.rstrip(b"\n"))
        if not line.endswith(b"\n") or not os.path.isdir(self.folder):
            raise OSError("the spreadsheet guard does not start")

    def launch(self, command, environment):
        """Starts `command` in a session of its own that the guard knows before the command runs."""
        # The session's first process waits for a line from this one before
        # it turns into the command, and this process writes that line once
        # it has told the guard the session. Should this process end before,
        # the waiting process reads the end of its input and ends without
        # running the command.
        waiting, word = os.pipe()
        try:
            process = subprocess.Popen(
                ["/bin/sh", "-c", 'read -r word && exec "$0" "$@" </dev/null']
                + command, stdin=waiting, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True,
                env=environment)
            os.close(waiting)
            waiting = None
            self.pipe.write("%d %d\n" % (process.pid, start_time(process.pid)))
            self.pipe.flush()
            os.write(word, b"go\n")
        finally:
            if waiting is not None:
                os.close(waiting)
            os.close(word)
        return process


def start_time(pid):
    """When the process started, in clock ticks since the system's start."""
    with open("/proc/%d/stat" % pid, "rb") as stat:
        fields = stat.read().rsplit(b")", 1)[1].split()
    return int(fields[19])


class Office:
    """A headless LibreOffice with its own profile, reached over a named pipe."""

    def __init__(self):
        self.guard = Guard()
        # A LibreOffice that ends before it answers (it does so, rarely, on a
        # busy machine) is started again, with a fresh profile and pipe.
        for attempt in range(START_ATTEMPTS):
            try:
                self.start(attempt)
                return
            except NoConnectException:
                ended = self.process.poll() is not None
                self.shut_down()
                if not ended or attempt + 1 == START_ATTEMPTS:
                    raise

    def start(self, attempt):
        self.desktop = None
        self.profile = tempfile.mkdtemp(prefix="profile-", dir=self.guard.folder)
        profile_url = uno.systemPathToFileUrl(self.profile)
        pipe = "celvan-calc-%d-%d" % (os.getpid(), attempt)
        soffice = shutil.which("soffice") or "/usr/lib/libreoffice/program/soffice"
        # No lock files beside the workbooks: a helper that was killed would
        # otherwise leave them behind and the next opening would be read-only.
        # LibreOffice's temporary files go into the guard's folder too.
        environment = dict(os.environ, SAL_ENABLE_FILE_LOCKING="0",
                           TMPDIR=self.guard.folder)
        self.process = self.guard.launch(
            [soffice, "--headless", "--invisible", "--nologo", "--norestore",
             "--nodefault", "--nolockcheck",
             "-env:UserInstallation=" + profile_url,
             "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % pipe],
            environment)
        self.desktop = self.connect(pipe)

    def connect(self, pipe):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe
        deadline = time.monotonic() + START_TIMEOUT_SECONDS
        while True:
            try:
                context = resolver.resolve(url)
                return context.ServiceManager.createInstanceWithContext(
                    "com.sun.star.frame.Desktop", context)
            except NoConnectException:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise
                time.sleep(0.2)

    def shut_down(self):
        try:
            if self.desktop is not None:
                self.desktop.terminate()
        except Exception:
            pass
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except OSError:
            pass
        shutil.rmtree(self.profile, ignore_errors=True)


class Book:
    """An open workbook with the worksheets and cells looked up so far."""

    def __init__(self, doc):
        self.doc = doc
        self.sheets = {}
        self.cells = {}

    def sheet(self, field):
        index = int(field)
        sheet = self.sheets.get(index)
        if sheet is None:
            sheets = self.doc.Sheets
            if not 1 <= index <= sheets.Count:
                raise BridgeError("sheet", "no worksheet %d" % index)
            sheet = self.sheets[index] = sheets.getByIndex(index - 1)
        return sheet

    def cell(self, sheet_field, address):
        key = (sheet_field, address)
        cell = self.cells.get(key)
        if cell is None:
            sheet = self.sheet(sheet_field)
            try:
                cell = sheet.getCellRangeByName(address)
            except Exception:
                raise BridgeError("cell", "no cell " + address)
            if not cell.supportsService("com.sun.star.table.Cell"):
                raise BridgeError("cell", "not one cell: " + address)
            self.cells[key] = cell
        return cell

    def read(self, sheet_field, address):
        """The kind and value of a cell as reply fields."""
        # One call gives a number as a float, a text as a str, a failing
        # formula as None; an empty cell and an empty text both give "".
        value = self.cell(sheet_field, address).getDataArray()[0][0]
        if value is None:
            raise BridgeError("value", "the formula in %s fails" % address)
        if isinstance(value, float):
            return "number", repr(value)
        if value == "" and self.cell(sheet_field, address).Type.value == "EMPTY":
            return "empty", "-"
        return "text", escape(value)


class Bridge:
    def __init__(self, office):
        self.office = office
        self.books = {}
        self.next_book = 1

    def book(self, field):
        book = self.books.get(int(field))
        if book is None:
            raise BridgeError("closed", "the workbook is not open")
        return book

    def open(self, path, read_only):
        if not os.path.isfile(path):
            raise BridgeError("notfound", "no file " + path)
        properties = [property_value("Hidden", True)]
        if read_only:
            properties.append(property_value("ReadOnly", True))
        try:
            doc = self.office.desktop.loadComponentFromURL(
                uno.systemPathToFileUrl(os.path.abspath(path)), "_blank", 0,
                tuple(properties))
        except Exception as error:
            raise BridgeError("unreadable", "cannot open %s: %s" % (path, error))
        if doc is None or not hasattr(doc, "Sheets"):
            if doc is not None:
                doc.close(True)
            raise BridgeError("unreadable", "not a workbook: " + path)
        doc.enableAutomaticCalculation(True)
        doc.calculateAll()
        book = self.next_book
        self.next_book += 1
        self.books[book] = Book(doc)
        return "ok\t%d\t%d" % (book, doc.Sheets.Count)

    def exchange(self, fields):
        book = self.book(fields[0])
        writes = int(fields[1])
        write_fields = fields[2:2 + 3 * writes]
        read_fields = fields[2 + 3 * writes:]
        if writes < 0 or len(write_fields) != 3 * writes or len(read_fields) % 2:
            raise BridgeError("failed", "a malformed exchange")
        for i in range(0, len(write_fields), 3):
            sheet, address, number = write_fields[i:i + 3]
            book.cell(sheet, address).setValue(float(number))
        answer = ["ok"]
        for i in range(0, len(read_fields), 2):
            try:
                answer.extend(book.read(*read_fields[i:i + 2]))
            except BridgeError as error:
                answer.extend((error.kind, escape(str(error))))
        return "\t".join(answer)

    def save(self, fields):
        self.book(fields[0]).doc.store()
        return "ok"

    def close(self, fields):
        book = self.book(fields[0])
        del self.books[int(fields[0])]
        book.doc.close(True)
        return "ok"

    def close_all(self):
        for book in self.books.values():
            try:
                book.doc.close(True)
            except Exception:
                pass
        self.books.clear()

    def answer(self, fields):
        command, args = fields[0], fields[1:]
        if command == "open" and len(args) == 1:
            return self.open(args[0], False)
        if command == "open" and len(args) == 2 and args[1] == "readonly":
            return self.open(args[0], True)
        if command == "exchange" and len(args) >= 2:
            return self.exchange(args)
        if command == "save" and len(args) == 1:
            return self.save(args)
        if command == "close" and len(args) == 1:
            return self.close(args)
        raise BridgeError("failed", "unknown request " + command)


def reply(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def end_on_signals():
    """Ends the script, its LibreOffice first, on the signals that end it from outside."""
    def end(*_):
        sys.exit(1)
    signal.signal(signal.SIGTERM, end)
    # A program started to outlive its terminal (nohup) ignores the
    # terminal's signals, and its helper goes on with it.
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
        if signal.getsignal(number) != signal.SIG_IGN:
            signal.signal(number, end)


def main():
    sys.stdin.reconfigure(encoding="utf-8")
    sys.stdout.reconfigure(encoding="utf-8")
    end_on_signals()
    try:
        office = Office()
    except Exception as error:
        reply("error\tfailed\tLibreOffice does not start: " + escape(str(error)))
        return 1
    bridge = Bridge(office)
    try:
        reply("ready")
        for line in sys.stdin:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "quit":
                break
            try:
                reply(bridge.answer(fields))
            except BridgeError as error:
                reply("error\t%s\t%s" % (error.kind, escape(str(error))))
            except Exception as error:
                reply("error\tfailed\t" + escape(str(error)))
    finally:
        bridge.close_all()
        office.shut_down()
    reply("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
