#!/usr/bin/python3
"""Starts the real game in a window, clicks and types a new player's way to the lobby, and quits through its exit question.

Usage, on a display of 1280x720: window_test.py FOLDER_OF_THE_PROGRAMS
"""

import json
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PROGRAMS = Path(sys.argv[1])
# A step is tried again, after a wait twice as long as the last one, until it has had its effect.
TRIES = 12
FIRST_WAIT_SECONDS = 0.3
LONGEST_WAIT_SECONDS = 20


def rehearse():
    """Walks the road in the driver, to learn where the controls are."""
    script = ["until text 약관 동의", "wait 1", "dump", "tap CheckTermAgree", "wait 1", "dump", "tap LoginBtn_Touch",
              "until text 닉네임 만들기", "wait 1", "dump", "tap NicknameInput", "type tazza",
              "wait 1", "dump", "tap SendNickname",
              "until text 터치", "tap TouchLoadingScene", "until scene MainScene", "wait 4", "dump", "tap CloseAttendPopUp",
              *["wait 3", "tap 640 360"] * 3, "wait 2", "dump", "tap Close_Event_PopUp_1", "wait 1", "back", "wait 1", "dump"]
    with tempfile.TemporaryDirectory() as data:
        answers = subprocess.run([PROGRAMS / "darov-drive", "--data-dir", data], input="\n".join(script),
                                 encoding="utf-8", stdout=subprocess.PIPE, check=True).stdout
    places = {}
    for answer in map(json.loads, answers.splitlines()):
        for node in answer.get("nodes", []):
            x, y, width, height = node["rect"]
            places[node["action"]] = (x + width // 2, y + height // 2)
            # The nickname's pop-up moves up once its field has been tapped.
            places.setdefault(node["name"], places[node["action"]])
    return places


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def main():
    places = rehearse()

    def click(name):
        xdotool("mousemove", *places[name], "click", 1)

    def sign_up(wait):
        for name in ("CheckTermAgree", "LoginBtn_Touch", "NicknameInput"):
            click(name)
            xdotool("sleep", wait)
        xdotool("key", "End", *["BackSpace"] * 6, *"tazza", "sleep", wait)
        click("SendNickname")

    def leave(wait):
        for name in ("CloseAttendPopUp", "Close_Event_PopUp_1"):
            click(name)
            xdotool("sleep", wait)
        xdotool("key", "Escape", "sleep", wait)
        click("ExitGame")

    with tempfile.TemporaryDirectory() as data, open(Path(data) / "log", "w") as log:
        game = subprocess.Popen([PROGRAMS / "darov", "--data-dir", data], stderr=log)

        # A real window runs on the real clock, which a loaded machine slows down: each step waits longer for the game
        # every time it has to be repeated, and is judged by its effect alone.
        def repeat(step, done, what):
            wait = FIRST_WAIT_SECONDS
            for _ in range(TRIES):
                if done():
                    return
                if game.poll() is not None:
                    break
                step(wait)
                watched = time.monotonic()
                while not done() and game.poll() is None and time.monotonic() - watched < wait:
                    time.sleep(0.1)
                wait = min(2 * wait, LONGEST_WAIT_SECONDS)
            if not done():
                game.kill()
                sys.exit(f"never reached {what}:\n{Path(log.name).read_text()}")

        repeat(sign_up, lambda: "scene MainScene" in Path(log.name).read_text(), "the lobby")
        repeat(leave, lambda: game.poll() is not None, "the end")
        account = json.loads((Path(data) / "stand-in-account.json").read_text())
        if game.returncode != 0 or "[error]" in Path(log.name).read_text() or not account["nickname"]:
            sys.exit(f"exit status {game.returncode}:\n{Path(log.name).read_text()}")


if __name__ == "__main__":
    main()
