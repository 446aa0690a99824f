#!/usr/bin/env python3
"""tjr-export over a table of data files, each format read back by its own reader: Python's csv and
json modules, hledger and ledger. Every case checks the names and descriptions as the family typed
them, the running and current balances the program shows, and the dates the data file lets pass.

usage: export_cases.py TJR_EXPORT MAKE_DATA_FILE SCRATCH_FOLDER
"""
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import unittest

EXPORT, MAKE, SCRATCH = sys.argv[1:4]
del sys.argv[1:4]


def unescaped(text):
    """make-data-file's %HH escapes, decoded as the program's Windows-1252 text."""
    raw = re.sub(rb"%([0-9A-Fa-f]{2})", lambda m: bytes([int(m.group(1), 16)]), text.encode("latin-1"))
    return raw.decode("cp1252")


# Each case: the make-data-file arguments, and for each account its name, its register's descriptions
# (the opening row aside) and its current balance in cents.
CASES = {
    "empty family": ([], []),
    "full register": (
        ["account=Ann:0:    :clear,fill=100/1/261201/25/Allowance"],
        [("Ann", ["Allowance"] * 100, 2500)],
    ),
    "texts that quote, separate and escape": (
        [
            'account=Jo%2C "Jr":300:    :entry=1/261217/100/Toys%3A 2 for $5; "sale",entry=2/261218/50/%80uro  %80',
            "account=Ann  Lee;x:100:    :entry=2/261217/25/ lead%2C trail ",
            "account=Zo%EB %28*%29:0",
        ],
        [
            ('Jo, "Jr"', ["Starting Balance", 'Toys: 2 for $5; "sale"', "\u20acuro  \u20ac"], 350),
            ("Ann  Lee;x", ["Starting Balance", " lead, trail"], 75),
            ("Zo\u00eb (*)", ["Starting Balance"], 0),
        ],
    ),
    "negative opening balance": (
        ["account=Cy:0:    :clear,opening=-500,entry=1/261220/200/Chores"],
        [("Cy", ["Chores"], -300)],
    ),
    "every frequency": (
        ["account=Di:100:    :" + ",".join(f"memorized=1/{100 + f}/Sched {f}/{f}/270105" for f in range(9))],
        [("Di", ["Starting Balance"], 100)],
    ),
    "month and day 0": (
        ["account=Ed:0:    :clear,entry=1/260005/100/Month zero,entry=1/261200/50/Day zero,entry=2/261210/20/Real"],
        [("Ed", ["Month zero", "Day zero", "Real"], 130)],
    ),
}


class Export(unittest.TestCase):
    def make(self, name, arguments):
        folder = os.path.join(SCRATCH, re.sub(r"\W+", "_", name))
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        subprocess.run([MAKE, folder, "today=261216", *arguments], check=True, stdout=subprocess.DEVNULL)
        return os.path.join(folder, "KIDSDATA.TJR")

    def export(self, data_file, *options):
        done = subprocess.run([EXPORT, *options, data_file], capture_output=True, check=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def check_csv(self, data_file, accounts):
        rows = list(csv.reader(io.StringIO(self.export(data_file, "--format", "csv").decode("utf-8"), newline="")))
        self.assertEqual(rows[0], ["account", "date", "description", "withdrawal", "deposit", "balance"])
        body = rows[1:]
        for name, descriptions, current in accounts:
            own = [r for r in body if r[0] == name]
            self.assertEqual(own[0][2], "Opening balance")
            self.assertEqual([r[2] for r in own[1:]], descriptions)
            self.assertEqual(own[-1][5], f"{current / 100:.2f}")
            for before, row in zip(own, own[1:]):  # each running balance follows from the one before
                change = float(row[4] or 0) - float(row[3] or 0)
                self.assertAlmostEqual(float(before[5]) + change, float(row[5]), places=2)
        self.assertEqual(len(body), sum(len(d) + 1 for _, d, _ in accounts))
        return body

    def check_json(self, data_file, accounts):
        family = json.loads(self.export(data_file, "--format", "json"))
        self.assertNotIn("assword", json.dumps(family))
        self.assertEqual([a["name"] for a in family["accounts"]], [n for n, _, _ in accounts])
        for account, (_, descriptions, current) in zip(family["accounts"], accounts):
            self.assertEqual([e["description"] for e in account["entries"]], descriptions)
            self.assertEqual(account["currentBalance"], current)
        return family

    def check_journals(self, data_file, accounts):
        journal = self.export(data_file, "--format", "ledger")
        expected = {n: f"{c / 100:.2f}" for n, _, c in accounts}
        hledger = subprocess.run(["hledger", "-f", "-", "balance", "-O", "csv", "--flat", "Assets:Kids:"],
                                 input=journal, capture_output=True, check=True)
        ledger = subprocess.run(["ledger", "-f", "-", "balance", "--flat", "--no-total", "--balance-format",
                                 "%(account)\t%(quantity(display_total))\n", "^Assets:Kids:"],
                                input=journal, capture_output=True, check=True)
        heard = {"hledger": {r[0]: r[1] for r in csv.reader(io.StringIO(hledger.stdout.decode())) if r[0] != "total"},
                 "ledger": dict(line.split("\t") for line in ledger.stdout.decode().splitlines())}
        heard["hledger"].pop("account", None)
        for reader, balances in heard.items():
            decoded = {re.sub(r"%([0-9A-F]{2})", lambda m: chr(int(m.group(1), 16)), a[len("Assets:Kids:"):]): b
                       for a, b in balances.items()}
            # Both readers leave out an account whose balance is 0.
            want = {n: b for n, b in expected.items() if float(b) != 0}
            self.assertEqual({n: f"{float(b):.2f}" for n, b in decoded.items()}, want, reader)


def add_case(name, arguments, accounts):
    accounts = [(unescaped(n) if "%" in n else n, d, c) for n, d, c in accounts]

    def test(self):
        data_file = self.make(name, arguments)
        self.check_csv(data_file, accounts)
        family = self.check_json(data_file, accounts)
        self.check_journals(data_file, accounts)
        if name == "month and day 0":
            self.assertEqual([e["date"] for e in family["accounts"][0]["entries"]], [None, None, "2026-12-10"])
        if name == "every frequency":
            rows = list(csv.reader(io.StringIO(self.export(data_file, "--what", "memorized").decode(), newline="")))
            self.assertEqual([r[4] for r in rows[1:]],
                             ["none", "weekly", "every two weeks", "monthly", "every two months", "quarterly",
                              "twice a year", "yearly", "one time"])

    setattr(Export, "test_" + re.sub(r"\W+", "_", name), test)


for case_name, (case_arguments, case_accounts) in CASES.items():
    add_case(case_name, case_arguments, case_accounts)


class Refusals(unittest.TestCase):
    def setUp(self):
        self.folder = os.path.join(SCRATCH, "refusals")
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(os.path.join(self.folder, "backups"))
        subprocess.run([MAKE, self.folder, "supervisor=ZQXW", "account=Ann:100"], check=True)
        self.data_file = os.path.join(self.folder, "KIDSDATA.TJR")
        with open(self.data_file, "rb") as f:
            self.bytes = f.read()
        self.password = os.path.join(SCRATCH, "password")

    def run_export(self, *arguments, password="zqxw"):
        with open(self.password, "w") as f:
            f.write(password + "\n")
        return subprocess.run([EXPORT, "--password-file", self.password, *arguments], capture_output=True,
                              stdin=subprocess.DEVNULL, start_new_session=True, check=False)

    def test_supervisor_password(self):
        self.assertEqual(self.run_export(self.data_file).returncode, 0)
        wrong = self.run_export(self.data_file, password="ABCD")
        self.assertEqual((wrong.returncode, wrong.stdout), (1, b""))
        without = subprocess.run([EXPORT, self.data_file], capture_output=True, stdin=subprocess.DEVNULL,
                                 start_new_session=True, check=False)
        self.assertEqual((without.returncode, without.stdout), (1, b""))
        self.assertIn(b"supervisor password", without.stderr)

    def test_output_never_over_the_family_files(self):
        os.symlink("KIDSDATA.TJR", os.path.join(self.folder, "link.csv"))
        shutil.copy(self.data_file, os.path.join(self.folder, "KIDSDATA.BAK"))
        for target in ["KIDSDATA.TJR", "kidsdata.bak", "link.csv", "backups/KIDSDATA-2026-12-16.TJR"]:
            path = os.path.join(self.folder, target)
            if target == "kidsdata.bak" and not os.path.exists(path):
                os.link(os.path.join(self.folder, "KIDSDATA.BAK"), path)  # another name of the backup
            done = self.run_export("-o", path, self.data_file)
            self.assertEqual(done.returncode, 1, target)
        with open(self.data_file, "rb") as f:
            self.assertEqual(f.read(), self.bytes)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "backups/KIDSDATA-2026-12-16.TJR")))
        out = os.path.join(SCRATCH, "out.csv")
        self.assertEqual(self.run_export("-o", out, self.data_file).returncode, 0)
        with open(out, encoding="utf-8") as f:
            self.assertTrue(f.read().startswith("account,"))

    def test_damaged_and_missing_files(self):
        damaged = os.path.join(self.folder, "damaged.TJR")
        with open(damaged, "wb") as f:
            f.write(self.bytes[:2] + bytes([7]) + self.bytes[3:])  # seven accounts, one more than a family has
        done = self.run_export(damaged)
        self.assertEqual(done.returncode, 2)
        self.assertIn(b"Data error in file KIDSDATA.TJR.", done.stderr)
        missing = self.run_export(os.path.join(self.folder, "none.TJR"))
        self.assertEqual(missing.returncode, 2)
        self.assertIn(b"No such file or directory", missing.stderr)

    def test_byte_order_mark_and_one_account(self):
        done = self.run_export("--bom", "--account", "Ann", self.data_file)
        self.assertTrue(done.stdout.startswith(b"\xef\xbb\xbfaccount,"))
        self.assertEqual(self.run_export("--account", "Nobody", self.data_file).returncode, 1)


if __name__ == "__main__":
    unittest.main(verbosity=1)
