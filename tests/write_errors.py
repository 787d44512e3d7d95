#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornelik developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the program prints reaches its reader, or the program says that it did not.

Usage: write_errors.py PROGRAM. Runs --help, --version and --analyse with standard output
closed, full (/dev/full) and a pipe whose reader has gone (the broken pipe ignored, as a parent
may have it), and expects status 1 with one line 'vornelik: write error: ...' on standard error.
"""
import errno
import os
import signal
import subprocess
import sys
import unittest

PROGRAM = sys.argv.pop(1)


def run(arguments, stdout):
    ignore_broken_pipe = (lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))
    return subprocess.run([PROGRAM] + arguments, stdout=stdout, stderr=subprocess.PIPE, text=True,
                          preexec_fn=ignore_broken_pipe, restore_signals=False, timeout=30)


class WriteErrors(unittest.TestCase):
    def expect(self, arguments, stdout, reason):
        result = run(arguments, stdout)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, f"vornelik: write error: {os.strerror(reason)}\n")

    def test_closed_output(self):
        for arguments in (["--help"], ["--version"], ["--analyse"]):
            with self.subTest(arguments=arguments):
                result = subprocess.run(["sh", "-c", 'exec "$0" "$@" >&-', PROGRAM] + arguments,
                                        stderr=subprocess.PIPE, text=True, timeout=30)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, f"vornelik: write error: {os.strerror(errno.EBADF)}\n")

    def test_full_output(self):
        for arguments in (["--help"], ["--version"], ["--analyse"]):
            with self.subTest(arguments=arguments), open("/dev/full", "w") as full:
                self.expect(arguments, full, errno.ENOSPC)

    def test_broken_pipe(self):
        for arguments in (["--help"], ["--analyse", "--amplituda-1", "0"]):
            with self.subTest(arguments=arguments):
                read_end, write_end = os.pipe()
                os.close(read_end)
                try:
                    self.expect(arguments, write_end, errno.EPIPE)
                finally:
                    os.close(write_end)

    def test_a_good_output_is_no_error(self):
        result = run(["--version"], subprocess.PIPE)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(result.stdout.startswith("vornelik "))


if __name__ == "__main__":
    unittest.main(verbosity=2)
