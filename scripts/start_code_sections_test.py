#!/usr/bin/env python3
"""How start_code_sections.py reads a link map and a callgrind run: which sections it names, in either
of the ways callgrind counts the program's addresses, and what it leaves out."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import start_code_sections  # noqa: E402

LINK_MAP = """\
Discarded input sections

 .text._ZN3tjr9DiscardedEv
                0x0000000000000000    0x30000 libscreens.a(Run.o)

Memory Configuration

Linker script and memory map

.init           0x0000000000014000       0x17
 .init          0x0000000000014000        0x4 /usr/lib/x86_64-linux-gnu/crti.o

.text           0x0000000000015000     0x1200
 *(.text.unlikely .text.*_unlikely .text.unlikely.*)
 .text          0x0000000000015000       0x22 /usr/lib/x86_64-linux-gnu/Scrt1.o
                0x0000000000015000                _start
 *fill*         0x0000000000015022        0xe 
 .text.startup.main
                0x0000000000015100       0x80 libmain.a(Main.o)
                0x0000000000015100                main
 .text._ZN3tjr7RunOnceEv
                0x0000000000015200      0x100 libscreens.a(Run.o)
 .text._ZN3tjr8NeverRunEv
                0x0000000000015300      0x100 libscreens.a(Run.o)
 .text          0x0000000000016000      0x15b /usr/lib/gcc/x86_64-linux-gnu/12/libgcc.a(_divdi3.o)
                0x0000000000016000                __divti3
""".splitlines()

FUNCTIONS = [(0x15000, "_start"), (0x15100, "main"), (0x15200, "_ZN3tjr7RunOnceEv"),
             (0x15300, "_ZN3tjr8NeverRunEv"), (0x16000, "__divti3")]
PROGRAM = "/opt/tallyjar/tjr"
LOADED_AT = 0x108000


def Run(*blocks):
    """A callgrind output of blocks (object, function, addresses)."""
    lines = ["version: 1", "creator: callgrind"]
    for obj, function, addresses in blocks:
        lines += [f"ob={obj}", f"fn={function}"] + [f"0x{a:x} 0 1" for a in addresses]
    return lines


class StartCodeSections(unittest.TestCase):
    def test_names_what_ran_where_the_link_placed_it(self):
        run = Run((PROGRAM, "main", [0x15100, 0x15104]), (PROGRAM, "_ZN3tjr7RunOnceEv", [0x15210]),
                  ("/usr/lib/x86_64-linux-gnu/libc.so.6", "strlen", [0x15310]))
        self.assertEqual(start_code_sections.start_code(LINK_MAP, run, PROGRAM, FUNCTIONS),
                         [".text.startup.main", ".text._ZN3tjr7RunOnceEv"])

    def test_code_counted_where_it_was_loaded_is_found_through_main(self):
        run = Run(("???", "main", [0x15108 + LOADED_AT, 0x15100 + LOADED_AT]),
                  ("???", "_start", [0x15000 + LOADED_AT]),
                  ("???", "_init", [0x14002 + LOADED_AT]),  # .init: no text section, nor a discarded one
                  (PROGRAM, "__divti3", [0x16004]))
        self.assertEqual(start_code_sections.start_code(LINK_MAP, run, PROGRAM, FUNCTIONS),
                         ["Scrt1.o .text _start", ".text.startup.main", "libgcc.a:_divdi3.o .text __divti3"])

    def test_a_run_that_never_entered_main_is_refused(self):
        run = Run((PROGRAM, "_start", [0x15000]))
        with self.assertRaises(SystemExit):
            start_code_sections.start_code(LINK_MAP, run, PROGRAM, FUNCTIONS)

    def test_a_map_without_a_memory_map_is_refused(self):
        run = Run((PROGRAM, "main", [0x15100]))
        with self.assertRaises(SystemExit):
            start_code_sections.start_code(LINK_MAP[:3], run, PROGRAM, FUNCTIONS)


if __name__ == "__main__":
    unittest.main()
