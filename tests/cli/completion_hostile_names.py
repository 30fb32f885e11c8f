#!/usr/bin/env python3
"""The bash completions of velmora-lookup and velmora-calc with hostile file names, in a real
interactive bash on a terminal of its own: Tab completes a file name, Enter runs the line. A name
must reach the program as one argument, exactly as it is, and never run as a command, split at a
blank or expand as a pattern.

  completion_hostile_names.py COMPLETION_FOLDER
"""

import os
import pty
import select
import sys
import tempfile
import time


class Bash:
    """An interactive bash without start-up files on a pseudo-terminal."""

    def __init__(self, folder):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            os.environ.update({"TERM": "dumb", "PS1": "$ ", "INPUTRC": "/dev/null", "LANG": "C.UTF-8"})
            os.execvp("bash", ["bash", "--norc", "--noprofile", "-i"])
        self.output = b""

    def read_until(self, marker, timeout=20):
        deadline = time.monotonic() + timeout
        while marker not in self.output:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"no {marker!r} in {self.output[-500:]!r}")
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    self.output += os.read(self.fd, 4096)
                except OSError:
                    break
        found = self.output[: self.output.index(marker) + len(marker)]
        self.output = self.output[len(found):]
        return found

    def send(self, text):
        os.write(self.fd, text.encode())

    def run(self, line):
        """Runs `line` (typed, Tab included) and returns what it printed before the end mark."""
        self.send(line + "\n")
        self.send("echo END-OF-RUN\n")
        return self.read_until(b"END-OF-RUN\r\n$ ").decode(errors="replace")

    def close(self):
        self.send("exit\n")
        os.waitpid(self.pid, 0)


def main():
    completions = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as home:
        cases = [
            # (program line before the name, file names in the folder, typed start, argument)
            ("velmora-lookup --input ", ["x;id>PWNED.txt"], "x", "x;id>PWNED.txt"),
            ("velmora-lookup --input ", ["y$(id>PWNED.txt).csv"], "y", "y$(id>PWNED.txt).csv"),
            ("velmora-lookup --input ", ["a b.csv"], "a", "a b.csv"),
            ("velmora-lookup --input ", ["z`id>PWNED.txt`"], "z", "z`id>PWNED.txt`"),
            ("velmora-calc --export csv ", ["t;id>PWNED.txt"], "t", "t;id>PWNED.txt"),
            ("velmora-calc --export pdf ", ["my tape.pdf"], "my", "my tape.pdf"),
        ]
        for number, (start, names, typed, argument) in enumerate(cases):
            folder = os.path.join(home, str(number))
            os.mkdir(folder)
            for name in names:
                open(os.path.join(folder, name), "w").close()
            bash = Bash(folder)
            bash.read_until(b"$ ")
            # The programs stand in as functions that show the arguments they were given.
            bash.run(f"source {completions}/velmora-lookup; source {completions}/velmora-calc")
            bash.run("velmora-lookup() { printf '<%s>' \"$@\"; echo; }; "
                     "velmora-calc() { printf '<%s>' \"$@\"; echo; }")
            said = bash.run(start + typed + "\t")
            bash.close()
            wanted = "".join(f"<{part}>" for part in start.split()[1:]) + f"<{argument}>"
            if wanted not in said:
                failures.append(f"{start + typed}<Tab>: wanted {wanted}, got {said!r}")
            if os.path.exists(os.path.join(folder, "PWNED.txt")):
                failures.append(f"{start + typed}<Tab><Enter> ran a command from a file name")

        # The completions themselves: a file named "*" is offered as "*", not expanded into
        # the folder's other names.
        folder = os.path.join(home, "star")
        os.mkdir(folder)
        for name in ["*", "q.csv"]:
            open(os.path.join(folder, name), "w").close()
        bash = Bash(folder)
        bash.read_until(b"$ ")
        bash.run(f"source {completions}/velmora-lookup; source {completions}/velmora-calc")
        for words, function in [("velmora-lookup --input ''", "_velmora_lookup"),
                                ("velmora-calc --export csv ''", "_velmora_calc")]:
            said = bash.run(f"COMP_WORDS=({words}); COMP_CWORD=${{#COMP_WORDS[@]}}-1; "
                            f"COMP_CWORD=$((COMP_CWORD)); {function} 2>/dev/null; "
                            "printf '[%s]' \"${COMPREPLY[@]}\"; echo")
            offered = next((line.strip() for line in said.splitlines()
                            if line.startswith("[")), said)
            if sorted(offered.strip("[]").split("][")) != ["*", "q.csv"]:
                failures.append(f"{function} offered {offered!r} in a folder of '*' and 'q.csv'")
        # The key "*" among velmora-calc's keys is the key, not the folder's names.
        said = bash.run("COMP_WORDS=(velmora-calc ''); COMP_CWORD=1; _velmora_calc; "
                        "printf '[%s]' \"${COMPREPLY[@]}\"; echo")
        offered = next((line.strip() for line in said.splitlines() if line.startswith("[")), said)
        keys = offered.strip("[]").split("][")
        if "*" not in keys or "q.csv" in keys:
            failures.append(f"_velmora_calc offered the keys as {offered!r}")
        bash.close()

    for failure in failures:
        print("FAIL:", failure)
    print("ok" if not failures else f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
