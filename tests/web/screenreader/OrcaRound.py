#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A blind player's round, heard through a real screen reader: Orca reads the page in a browser under
an X server of its own, the round is played from the menu to the result by keys alone (a capital and a
miss among the guesses), and what Orca said, read back from its debug log, must hold the round's start
with the word's length, each guess's result, and the result with the word.

    OrcaRound.py --browser firefox|chromium --site build-web/site --program build/hangman

Everything it starts (Xvfb, a D-Bus session, the accessibility bus, a null audio sink, speech-dispatcher
with espeak-ng, Orca, the page's server, the browser) is its own, in a folder of its own, and is ended
when it ends; every wait has a time limit. A start that does not come up is tried again. Without Orca
installed it is skipped, unless HANGMAN_REQUIRE_WEB is set.
"""

import argparse
import html
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SEED = 63  # an English letter round whose word has a capital: "Riesling"
MISS = "x"
STARTS = 3
START_SECONDS = 40
HEARD_SECONDS = 15
NEEDED = ["orca", "Xvfb", "dbus-launch", "speech-dispatcher", "pulseaudio", "xdotool", "espeak-ng"]
BROWSERS = {"firefox": "/usr/bin/firefox-esr", "chromium": "/usr/bin/chromium"}
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Failure(Exception):
    pass


def skip_or_fail(why):
    if os.environ.get("HANGMAN_REQUIRE_WEB"):
        print(f"missing: {why}", file=sys.stderr)
        sys.exit(1)
    print(f"SKIPPED: {why}")
    sys.exit(0)


def round_word(program):
    """The word the page's English letter round draws with this seed, as the program draws it."""
    script = "press EnglishButton\npress EnglishLetterButton\ndump\n"
    done = subprocess.run([program, "--headless", "--seed", str(SEED), "--script", "-"], input=script,
                          capture_output=True, text=True, timeout=30, check=True)
    return json.loads(done.stdout.strip().splitlines()[-1])["round"]["answer"]


def spoken(line):
    """What one of Orca's speech lines says, without its speech mark-up."""
    text = line.split("Speaking '", 1)[1].rsplit("'", 1)[0]
    return html.unescape(re.sub(r"<[^>]*>", "", text)).strip()


class Session:
    """One start of everything, in its own folder and on its own display."""

    def __init__(self, browser, site, folder):
        self.browser = browser
        self.site = site
        self.folder = folder
        self.children = []
        self.env = dict(os.environ)
        for name in ("home", "run", "speechd", "profile"):
            os.makedirs(os.path.join(folder, name), mode=0o700, exist_ok=True)
        self.env.update(HOME=os.path.join(folder, "home"), XDG_RUNTIME_DIR=os.path.join(folder, "run"),
                        GNOME_ACCESSIBILITY="1", ACCESSIBILITY_ENABLED="1", NO_AT_BRIDGE="0",
                        MOZ_CRASHREPORTER_DISABLE="1")
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.log = os.path.join(folder, "orca.log")
        self.read = 0

    def start(self, command, **options):
        child = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                 stdout=options.pop("stdout", subprocess.DEVNULL),
                                 stderr=options.pop("stderr", subprocess.DEVNULL), start_new_session=True, **options)
        self.children.append(child)
        return child

    def run(self, command, seconds=20):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=seconds, check=False)

    def up(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x960x24", "-nolisten", "tcp"],
                   pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as displayed:
            number = displayed.readline().strip()
        if not number.isdigit():
            raise Failure("Xvfb gave no display")
        self.env["DISPLAY"] = f":{number}"
        bus = self.run(["dbus-launch", "--sh-syntax"]).stdout
        address = re.search(r"DBUS_SESSION_BUS_ADDRESS='([^']+)'", bus)
        pid = re.search(r"DBUS_SESSION_BUS_PID=(\d+)", bus)
        if not address or not pid:
            raise Failure(f"no D-Bus session: {bus}")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address.group(1)
        self.bus_pid = int(pid.group(1))
        self.start([AT_SPI_LAUNCHER, "--launch-immediately"])
        deadline = time.monotonic() + 15
        while True:
            states = [self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", f"string:{p}",
                                "variant:boolean:true"]) for p in ("IsEnabled", "ScreenReaderEnabled")]
            if all(state.returncode == 0 for state in states):
                break
            if time.monotonic() > deadline:
                raise Failure("the accessibility bus did not come up")
            time.sleep(0.3)
        self.start(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                    "--load=module-null-sink sink_name=null", "--load=module-native-protocol-unix"])
        self.start(["speech-dispatcher", "-s", "-t", "0", "-l", "4", "-L", os.path.join(self.folder, "speechd")])
        self.start(["/usr/bin/python3", self.orca_launcher(), f"--debug-file={self.log}"])
        self.wait_for_log("Startup complete", START_SECONDS)
        served = self.start(["/usr/bin/python3", os.path.join(ROOT, "scripts", "web-serve.py"), self.site, "0"],
                            stdout=subprocess.PIPE, text=True)
        url = None
        deadline = time.monotonic() + 15
        while url is None and time.monotonic() < deadline:
            line = served.stdout.readline()
            found = re.search(r"http://127\.0\.0\.1:\d+/", line)
            url = found.group(0) if found else None
        if url is None:
            raise Failure("the page's server did not start")
        address = f"{url}?seed={SEED}&mute"
        profile = os.path.join(self.folder, "profile")
        if self.browser == "firefox":
            with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as f:
                for pref in ('"browser.shell.checkDefaultBrowser", false', '"browser.aboutwelcome.enabled", false',
                             '"browser.startup.homepage_override.mstone", "ignore"',
                             '"datareporting.policy.dataSubmissionEnabled", false',
                             '"toolkit.telemetry.reportingpolicy.firstRun", false',
                             '"browser.startup.page", 0', '"app.update.enabled", false'):
                    f.write(f"user_pref({pref});\n")
            self.start([BROWSERS["firefox"], "--no-remote", "--profile", profile, address])
            window = "firefox"
        else:
            sandbox = ["--no-sandbox"] if os.getuid() == 0 else []
            self.start([BROWSERS["chromium"], *sandbox, "--force-renderer-accessibility", "--no-first-run",
                        "--no-default-browser-check", "--disable-gpu", "--password-store=basic",
                        f"--user-data-dir={profile}", address])
            window = "chromium"
        self.wait_heard(lambda said: "Finished loading Hangman" in said, START_SECONDS, "the page to load")
        deadline = time.monotonic() + 15
        while True:
            found = self.run(["xdotool", "search", "--onlyvisible", "--class", window]).stdout.split()
            if found:
                # No window manager: the window takes the keys once focused.
                self.run(["xdotool", "windowfocus", found[0]])
                break
            if time.monotonic() > deadline:
                raise Failure("no browser window")
            time.sleep(0.3)
        time.sleep(1.5)

    def orca_launcher(self):
        """A copy of Orca's launcher that writes its debug file line by line (the launcher opens it with a
        block buffer), and that lives beside any other Orca of this user: the launcher refuses to start
        while one runs (or, told to replace it, kills it), and finds them by their process name."""
        changes = {"open(args.debug_file, 'w')": "open(args.debug_file, 'w', buffering=1)",
                   "setProcessName('orca')": "setProcessName('orca-round')",
                   "    orcas = [int(p) for p in pids.split()]": "    orcas = []"}
        with open(shutil.which("orca"), encoding="utf-8") as f:
            orca = f.read()
        for old, new in changes.items():
            if old not in orca:
                raise Failure(f"Orca's launcher has no {old!r} to change")
            orca = orca.replace(old, new)
        launcher = os.path.join(self.folder, "orca-launcher")
        with open(launcher, "w", encoding="utf-8") as f:
            f.write(orca)
        return launcher

    def down(self):
        for child in reversed(self.children):
            try:
                os.killpg(child.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for child in reversed(self.children):
            try:
                child.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(child.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                child.wait(timeout=5)
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass

    def wait_for_log(self, text, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if os.path.exists(self.log):
                with open(self.log, encoding="utf-8", errors="replace") as f:
                    if text in f.read():
                        return
            time.sleep(0.3)
        raise Failure(f"Orca's log never said '{text}'")

    def heard(self):
        """Everything Orca has spoken since the last call."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            f.seek(self.read)
            text = f.read()
        complete = text.rfind("\n") + 1
        self.read += len(text[:complete].encode("utf-8"))
        return [spoken(line) for line in text[:complete].splitlines() if "SPEECH DISPATCHER: Speaking '" in line]

    def wait_heard(self, wanted, seconds, what):
        """Waits until Orca says something that `wanted` takes; returns it with all said meanwhile."""
        said = []
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for line in self.heard():
                said.append(line)
                if wanted(line):
                    self.transcript += said
                    return line
            time.sleep(0.2)
        self.transcript += said
        raise Failure(f"Orca never said {what}; it said: {said[-12:]}")

    def key(self, key):
        self.run(["xdotool", "key", "--delay", "0", key])


def play(session, word):
    """The round, by keys alone, with what Orca must say at each step."""
    session.transcript = []
    # As a player finds their way on a new page: H to its heading, which the game has focused. Orca's
    # reading position may have stayed on the first control it read as the page loaded (Chromium), and
    # Enter there would press that one.
    session.key("h")
    session.wait_heard(lambda line: "heading level 1" in line or "No more headings" in line, HEARD_SECONDS,
                       "the page's heading")
    # The first Tab may come before the game runs, or go from the browser's own bar to the page.
    for _ in range(8):
        session.key("Tab")
        try:
            said = session.wait_heard(lambda line: "push button" in line or "toggle button" in line, 4,
                                      "a control after Tab")
        except Failure:
            continue
        if said.startswith("English"):
            break
    else:
        raise Failure("Tab never reached the English button")
    session.key("Return")
    time.sleep(1)
    session.key("Tab")
    session.wait_heard(lambda line: line.startswith("Letters push button"), HEARD_SECONDS,
                       "the Letters button of the panel the English button opened")
    session.key("Return")
    start = session.wait_heard(lambda line: "6 wrong guesses left" in line, HEARD_SECONDS, "the round's start")
    length = re.search(r"Word, (\d+) letters", start)
    if not length or int(length.group(1)) != len(word) or not start.startswith("English, Letters."):
        raise Failure(f"the round's start did not say the word's length ({len(word)}): {start}")
    if any(c.isupper() for c in word) and "capital blank" not in start:
        raise Failure(f"the round's start did not say the capital: {start}")
    letters = list(dict.fromkeys(word))
    guesses = letters[:1] + [MISS] + letters[1:]
    for i, letter in enumerate(guesses):
        session.key(letter)
        session.key("Return")
        if i == len(guesses) - 1:
            result = session.wait_heard(lambda line: "dialog" in line, HEARD_SECONDS, "the result")
            if f"You win! The word was {word}." not in result:
                raise Failure(f"the result did not say the word: {result}")
        else:
            reading = f"capital {letter}" if letter.isupper() else letter
            hit = letter.lower() in word.lower()
            expected = f"{reading}: in the word." if hit else f"{reading}: not in the word. 5 wrong guesses left."
            session.wait_heard(lambda line, e=expected: line.startswith(e), HEARD_SECONDS, f"'{expected}'")
    if not any(letter.isupper() for letter in guesses):
        raise Failure(f"the word {word} has no capital to type")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--browser", choices=sorted(BROWSERS), required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--keep", help="a folder to keep the logs in")
    options = parser.parse_args()
    missing = [name for name in NEEDED if shutil.which(name) is None]
    missing += [path for path in (AT_SPI_LAUNCHER, BROWSERS[options.browser]) if not os.path.exists(path)]
    if not os.path.exists(os.path.join(options.site, "index.html")):
        missing.append(f"{options.site} (bash scripts/web.sh --build)")
    if missing:
        skip_or_fail(", ".join(missing))
    word = round_word(options.program)
    failure = None
    for attempt in range(1, STARTS + 1):
        folder = tempfile.mkdtemp(prefix="hangman-orca-")
        session = Session(options.browser, options.site, folder)
        session.transcript = []
        try:
            try:
                session.up()
            except (Failure, subprocess.TimeoutExpired) as error:
                failure = f"start {attempt}: {error}"
                print(failure, file=sys.stderr)
                continue
            try:
                play(session, word)
            except Failure as error:
                failure = f"{error}"
                break
            failure = None
            print(f"Orca in {options.browser}, a round of '{word}':")
            for line in session.transcript:
                print(f"  {line}")
            break
        finally:
            session.down()
            if options.keep:
                kept = os.path.join(options.keep, f"{options.browser}-{attempt}")
                shutil.copytree(folder, kept, dirs_exist_ok=True,
                                ignore=shutil.ignore_patterns("run", "profile", "home", "orca-launcher"))
            shutil.rmtree(folder, ignore_errors=True)
    if failure:
        print(f"the round with Orca in {options.browser} failed: {failure}", file=sys.stderr)
        for line in session.transcript[-30:]:
            print(f"  heard: {line}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
