#!/usr/bin/env python3
"""Names the input sections of a link that a recorded run executed, for cmake/start-code.txt.

  start_code_sections.py LINK_MAP CALLGRIND_OUT PROGRAM

LINK_MAP is the GNU ld or mold map of PROGRAM's link, CALLGRIND_OUT a callgrind run of PROGRAM with
--dump-instr=yes (its addresses are the program file's own). Prints one line per executed code section,
in the order of the link: the section's name, or for a section named plain ".text" (a start file, or an
archive member built without a section per function) "FILE .text SYMBOL" or "ARCHIVE:MEMBER .text SYMBOL",
SYMBOL being one of its symbols."""
import bisect
import os
import re
import subprocess
import sys

INPUT_SECTION = re.compile(r"^ (\.text\S*)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
NAME_ALONE = re.compile(r"^ (\.text\S*)$")
PLACE = re.compile(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$")
MEMBER = re.compile(r"^(.*)\((.*)\)$")


def code_sections(lines):
    """(start, size, section name, input file) of every code section the map's lines place. The sections
    the link discarded, listed before the memory map, are left out."""
    sections = []
    pending = None
    in_memory_map = False
    for line in lines:
        line = line.rstrip("\n")
        if not in_memory_map:
            in_memory_map = line.startswith("Linker script and memory map")
            continue
        whole = INPUT_SECTION.match(line)
        if whole:
            name, start, size, source = whole.groups()
            sections.append((int(start, 16), int(size, 16), name, source))
            pending = None
            continue
        alone = NAME_ALONE.match(line)
        if alone:
            pending = alone.group(1)
            continue
        place = PLACE.match(line) if pending else None
        if place:
            start, size, source = place.groups()
            sections.append((int(start, 16), int(size, 16), pending, source))
        pending = None
    return sorted(s for s in sections if s[1] > 0)


def executed_addresses(lines, program, main_address):
    """The instruction addresses callgrind counted in the program file itself, as the link placed them.
    Callgrind names the program's object only for its section .text, with the addresses of the link; code
    the link placed before it comes under "???", with the addresses where the program was loaded, which
    main's entry gives."""
    placed = set()
    loaded = set()
    main_loaded = []
    main_placed = []
    block = None
    in_main = False
    for line in lines:
        if line.startswith("ob="):
            name = line[3:].strip()
            block = "placed" if os.path.realpath(name) == program else "loaded" if name == "???" else None
        elif line.startswith("fn="):
            in_main = line[3:].strip() == "main"
        elif block and line.startswith("0x"):
            address = int(line.split()[0], 16)
            (placed if block == "placed" else loaded).add(address)
            if in_main:
                (main_placed if block == "placed" else main_loaded).append(address)
    if main_placed:
        return placed
    if not main_loaded:
        sys.exit("start_code_sections: the run never entered main")
    shift = min(main_loaded) - main_address
    return placed | {a - shift for a in loaded}


def symbols(program):
    """Sorted (address, name) of the program's functions, mangled."""
    listing = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True,
                             check=True).stdout
    found = []
    for line in listing.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwW":
            found.append((int(parts[0], 16), parts[2]))
    return sorted(found)


def start_code(map_lines, callgrind_lines, program, functions):
    """The lines of cmake/start-code.txt: the code sections that hold an executed instruction.
    `functions` are the program's (address, name), sorted."""
    sections = code_sections(map_lines)
    if not sections:
        sys.exit("start_code_sections: the link map places no code (is it GNU ld's?)")
    starts = [s[0] for s in sections]
    main_address = next(a for a, name in functions if name == "main")
    executed = set()
    for address in executed_addresses(callgrind_lines, program, main_address):
        i = bisect.bisect_right(starts, address) - 1
        if i >= 0 and address < sections[i][0] + sections[i][1]:
            executed.add(i)
    addresses = [f[0] for f in functions]
    found = []
    for i in sorted(executed):
        start, size, name, source = sections[i]
        if name != ".text":
            found.append(name)
            continue
        member = MEMBER.match(source)
        where = f"{os.path.basename(member.group(1))}:{member.group(2)}" if member else os.path.basename(source)
        j = bisect.bisect_left(addresses, start)
        if j < len(functions) and functions[j][0] < start + size:
            found.append(f"{where} .text {functions[j][1]}")
    return found


def main():
    map_path, callgrind_path, program = sys.argv[1:4]
    program = os.path.realpath(program)
    with open(map_path, errors="replace") as map_lines, open(callgrind_path, errors="replace") as runs:
        for line in start_code(map_lines, runs, program, symbols(program)):
            print(line)


if __name__ == "__main__":
    main()
