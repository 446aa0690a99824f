#!/usr/bin/env python3
"""A family's whole journey through the real window, checked against the headless screen.

The steps (journey.steps) are played twice from the build's distribution folder, each time in a fresh
home whose profile prints to PDF: first headless, as UI scripts, which photograph the screen at each
`photo`; then in real SDL2 windows at scale 1 on a private Xvfb, driven by xdotool's mouse and keys.
Before each action and photograph the real run waits until the program is idle (the `idle` events of
its transcript); each photograph of the real window must equal the headless one pixel for pixel. At
the end the `check` lines run in both data folders.

The steps, one a line (# starts a comment):
  start install             the installer, started in the distribution folder
  start tjr YYYY-MM-DD      Tallyjar from the launcher the installer wrote (its Exec and Path), that day
  photo NAME                photographs the screen
  key NAME...               keys, each as a UI script names it (Enter, Shift+Tab, F10, a, 5...)
  text "..."                letters, digits and blanks, typed key by key
  click TARGET X Y          headless: the UI script's `click TARGET` (a control's id or "Text");
                            real: a click at X, Y of the screen (both must hit the same control)
  expect ...                a UI-script expectation, checked headless
  end                       the program ends with exit code 0
  check COMMAND             a shell command run at the end in the data folder ($TOOLS: the build)

Usage: journey.py BUILD_DIR STEPS OUT_DIR   (OUT_DIR keeps the photographs; a failing run's stay there)
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import time
from pathlib import Path

XDOTOOL_KEYS = {"enter": "Return", "escape": "Escape", "tab": "Tab", "space": "space", "up": "Up",
                "down": "Down", "left": "Left", "right": "Right", "home": "Home", "end": "End",
                "pageup": "Prior", "pagedown": "Next", "delete": "Delete", "backspace": "BackSpace",
                "insert": "Insert"}
MODIFIERS = {"shift": "shift", "ctrl": "ctrl", "alt": "alt"}
ACTIONS = {"photo", "key", "text", "click", "expect", "end"}


class JourneyFailed(Exception):
    pass


def parse_steps(path):
    """The runs of the journey (each a program started and the actions it is given) and the checks."""
    runs, checks = [], []
    for number, line in enumerate(Path(path).read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        if word == "start":
            program, *day = rest.split()
            runs.append({"program": program, "today": day[0] if day else "2026-12-16", "actions": []})
        elif word == "check":
            checks.append((rest, number))
        elif word not in ACTIONS:
            raise JourneyFailed(f"line {number}: unknown step {word}")
        elif runs:
            runs[-1]["actions"].append((word, rest, number))
        else:
            raise JourneyFailed(f"line {number}: the first step must start a program")
    return runs, checks


def ui_script_lines(word, rest, photos):
    """The UI-script lines of one step."""
    if word == "photo":
        return [f'screenshot "{photos / (rest + ".png")}"']
    if word == "key":
        return [f"key {k}" for k in rest.split()]
    if word == "text":
        return [f"key {typed_key(c)}" for c in unquote(rest)]
    if word == "click":
        return [f"click {rest.rsplit(' ', 2)[0]}"]
    if word == "expect":
        return [f"expect {rest}"]
    if word == "end":
        return ["expect exit 0"]
    return []


def typed_key(c):
    if c == " ":
        return "Space"
    if c.isupper():
        return f"Shift+{c}"
    if c.isalnum():
        return c
    raise JourneyFailed(f"cannot type {c!r}: letters, digits and blanks only")


def unquote(text):
    match = re.fullmatch(r'"(.*)"', text)
    if not match:
        raise JourneyFailed(f"text wants a quoted text: {text}")
    return match.group(1)


def xdotool_key(name):
    *mods, key = name.split("+")
    key = XDOTOOL_KEYS.get(key.lower(), key.lower() if len(key) == 1 else key)
    return "+".join([MODIFIERS[m.lower()] for m in mods] + [key])


class Home:
    """A fresh home with its own copy of the distribution folder, whose profile prints to a PDF file beside
    the data; the installer installs into its drive C: (the platform's default folder)."""

    def __init__(self, folder, build):
        self.folder = folder
        shutil.rmtree(folder, ignore_errors=True)
        self.dist = folder / "dist"
        shutil.copytree(build / "diskette", self.dist)
        self.home = folder / "home"
        self.home.mkdir()
        (self.home / "WIN.INI").write_text("[windows]\ndevice=Tallyjar PDF,PDF,TALLYJAR.PDF\n")

    def command(self, program):
        """The program's command line and the folder it starts in."""
        if program == "install":
            return [str(self.dist / "INSTALL.EXE")], self.dist
        launcher = self.home / "applications" / "progman-main-tallyjar.desktop"
        if not launcher.exists():
            raise JourneyFailed("the installer wrote no launcher for Tallyjar")
        fields = dict(l.split("=", 1) for l in launcher.read_text().splitlines() if "=" in l)
        return shlex.split(fields["Exec"]), Path(fields["Path"])

    def env(self, today, **more):
        env = {k: v for k, v in os.environ.items() if not k.startswith("TJR_")}
        env.update(TJR_HOME=str(self.home), TJR_TODAY=today, **more)
        return env


def run_headless(runs, build, out):
    home = Home(out / "headless", build)
    photos = out / "headless-photos"
    shutil.rmtree(photos, ignore_errors=True)
    photos.mkdir()
    for index, run in enumerate(runs):
        script = home.folder / f"run{index}.tjs"
        lines = [l for word, rest, _ in run["actions"] for l in ui_script_lines(word, rest, photos)]
        script.write_text("\n".join(lines) + "\n")
        command, folder = home.command(run["program"])
        env = home.env(run["today"], TJR_SCRIPT=str(script), TJR_TRANSCRIPT=str(script.with_suffix(".jsonl")))
        log = script.with_suffix(".stderr")
        with open(log, "w") as stderr:
            code = subprocess.run(command, cwd=folder, env=env, stderr=stderr).returncode
        if code != 0:
            raise JourneyFailed(f"the headless {run['program']} run {index} failed ({code}): "
                                f"{log.read_text().strip()}")
    return home, photos


class RealWindow:
    """One program in its real window: started, driven by xdotool, photographed when idle."""

    def __init__(self, command, folder, env, transcript, tool):
        self.transcript = transcript
        self.tool = tool
        self.env = env
        self.log = transcript.with_suffix(".stderr")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(command, cwd=folder, env=env, stderr=log)
        self.window = self.find_window()
        self.idles = 0
        self.wait_idle()
        # Without a window manager the keyboard goes to the window under the pointer.
        self.xdotool("mousemove", "--window", self.window, "0", "0")

    def find_window(self):
        # A loaded machine can take a while to map the first window: up to 30 s.
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   env=self.env, capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        ended = self.process.poll()
        # A program left running would hold the test's output open until its time is up.
        if ended is None:
            self.process.kill()
            self.process.wait()
        how = "still running after 30 s" if ended is None else f"ended with {ended}"
        raise JourneyFailed(f"no window appeared ({how}): {self.stderr()}")

    def stderr(self):
        return self.log.read_text().strip()

    def idle_count(self):
        return self.transcript.read_text().count('"event":"idle"') if self.transcript.exists() else 0

    def wait_idle(self):
        """Waits for a new idle event and then for a quiet spell without another; or for the end of
        the program, which its next step checks."""
        deadline = time.monotonic() + 10
        while self.idle_count() <= self.idles:
            if self.process.poll() is not None:
                return
            if time.monotonic() > deadline:
                raise JourneyFailed("the program did not become idle within 10 s")
            time.sleep(0.01)
        while True:
            self.idles = self.idle_count()
            time.sleep(0.1)
            if self.idle_count() == self.idles:
                return

    def xdotool(self, *args):
        if subprocess.run(["xdotool", *args], env=self.env).returncode != 0:
            raise JourneyFailed(f"xdotool {' '.join(args)} failed")
        self.wait_idle()

    def photo(self, name, reference, photos):
        title = subprocess.run(["xdotool", "getwindowname", self.window], env=self.env, capture_output=True,
                               text=True).stdout.strip()
        result = ""
        for _ in range(20):
            result = subprocess.run([str(self.tool), "photo", title, str(photos / f"{name}.png"), str(reference)],
                                    env=self.env, capture_output=True, text=True).stdout.strip()
            if result.endswith(" differing=0"):
                return
            time.sleep(0.1)
        raise JourneyFailed(f"the real window differs from the headless screen at {name} ({result}); see "
                            f"{photos / (name + '.png')} and {reference}")

    def wait_end(self):
        try:
            code = self.process.wait(10)
        except subprocess.TimeoutExpired:
            raise JourneyFailed("the program still runs 10 s after its last step")
        if code != 0:
            raise JourneyFailed(f"the program ended with exit code {code}: {self.stderr()}")


def play(window, word, rest, reference_photos, photos):
    if word != "end" and window.process.poll() is not None:
        raise JourneyFailed(f"the program ended early ({window.process.returncode}): {window.stderr()}")
    if word == "photo":
        window.photo(rest, reference_photos / f"{rest}.png", photos)
    elif word == "key":
        for k in rest.split():
            window.xdotool("key", xdotool_key(k))
    elif word == "text":
        window.xdotool("type", "--delay", "20", unquote(rest))
    elif word == "click":
        x, y = rest.split()[-2:]
        # One command: a move to where the pointer already is would send nothing to wait for.
        window.xdotool("mousemove", "--window", window.window, x, y, "click", "1")
    elif word == "end":
        window.wait_end()


def run_real(runs, build, out, reference_photos, display):
    home = Home(out / "real", build)
    photos = out / "real-photos"
    shutil.rmtree(photos, ignore_errors=True)
    photos.mkdir()
    for index, run in enumerate(runs):
        command, folder = home.command(run["program"])
        transcript = home.folder / f"run{index}.jsonl"
        env = home.env(run["today"], DISPLAY=display, TJR_SCALE="1", TJR_TRANSCRIPT=str(transcript))
        window = RealWindow(command, folder, env, transcript, build / "tests" / "smoke" / "x11_window_tool")
        try:
            for word, rest, number in run["actions"]:
                try:
                    play(window, word, rest, reference_photos, photos)
                except JourneyFailed as failed:
                    raise JourneyFailed(f"line {number} ({word} {rest}): {failed}")
        finally:
            if window.process.poll() is None:
                window.process.kill()
    return home


def run_checks(checks, home, build):
    _, folder = home.command("tjr")
    for check, number in checks:
        if subprocess.run(["bash", "-c", check], cwd=folder, env={**os.environ, "TOOLS": str(build)}).returncode:
            raise JourneyFailed(f"line {number}: the check failed in {folder}: {check}")


def start_display(out):
    """A private Xvfb, which picks a free display number and writes it to the pipe once it listens."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten",
                             "tcp"], pass_fds=(write,), stderr=open(out / "xvfb.log", "w"))
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise JourneyFailed("Xvfb did not start")
    return xvfb, ":" + number


def main():
    build, steps, out = Path(sys.argv[1]).resolve(), sys.argv[2], Path(sys.argv[3]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    xvfb = None
    try:
        runs, checks = parse_steps(steps)
        headless, reference_photos = run_headless(runs, build, out)
        run_checks(checks, headless, build)
        xvfb, display = start_display(out)
        real = run_real(runs, build, out, reference_photos, display)
        run_checks(checks, real, build)
    except JourneyFailed as failed:
        print(f"journey: {failed}", file=sys.stderr)
        print(f"journey: the photographs are in {out}", file=sys.stderr)
        return 1
    finally:
        if xvfb:
            xvfb.kill()
    print(f"journey: every photograph of the real window matched, in {time.monotonic() - started:.0f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
