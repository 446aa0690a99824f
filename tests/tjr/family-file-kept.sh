#!/usr/bin/env bash
# Ways around the data file's own save that once lost or damaged the family's data, from a table of
# cases: tjr and the installer run under a UI script each, through their UI-script runners, with the
# family's KIDSDATA.TJR and KIDSDATA.BAK beside them. Each case asserts the message its script expects
# and, afterwards, that both files are byte for byte what they were and that no temporary file is left
# (a case that saves a change asserts instead that the change is saved and the old file is the backup).
# The family's file is a settled one: a run that changes nothing writes back the very same bytes.
# Usage: family-file-kept.sh BUILD_DIR WORKDIR
set -uo pipefail
build=$(cd "$1" && pwd) work=$(mkdir -p "$2" && cd "$2" && pwd)/family-file-kept
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
rm -rf "$work" && mkdir -p "$work/settled/home" "$work/scripts" "$work/wrappers"

# The family: three accounts, saved once by tjr so that a save of the same data changes no byte.
settled=$work/settled
"$build/make-data-file" "$settled" lastrun=261215 today=261216 account=Ann:1250 account=Bob:200 account=Cy:300 ||
    { echo "FAIL: family-file-kept: cannot make the data file" >&2; exit 1; }
printf '%s\n' 'click "Exit"' 'expect exit 0' >"$settled/exit.tjs"
(cd "$settled" && TJR_SCRIPT=exit.tjs TJR_TRANSCRIPT=transcript.jsonl TJR_HOME="$settled/home" \
    TJR_TODAY=2026-12-16 "$build/tjr" 2>stderr.txt) || { echo "FAIL: family-file-kept: cannot settle the data file" >&2; exit 1; }

# What the files of each case are compared with, and the checks every case makes where the family's
# files lie (the data folder for tjr, C:\TJR for the installer).
snapshot='cp KIDSDATA.TJR .family.tjr && cp KIDSDATA.BAK .family.bak'
kept='cmp KIDSDATA.TJR .family.tjr && cmp KIDSDATA.BAK .family.bak'
no_leftovers='! ls -A | grep -q "^\.tjr-tmp-"'
# The deposit saved, the file before it the backup.
saved='cmp KIDSDATA.BAK .family.tjr && "$TOOLS/make-data-file" --dump . >.dump && grep -q "\"Gift  *\"" .dump'
deposit='click "Ann";click 332;type 151 "Gift";type 154 "5";click "OK";expect window "Ann";click "Exit";click "Exit"'
print='click "Ann";menu "Print";expect box "Print" "Print Tallyjar report?";answer OK'
no_printer='expect box "Error" "An active printer is not set up.";answer OK;expect window "Ann";click "Exit";click "Exit"'
installed='click 1;expect window "Create Tallyjar Icon";click "Skip";expect box "Tallyjar Install" "Tallyjar was installed successfully.";answer OK'
exe_not_written='click 1;expect box "Error" "Disk error while writing file C:\TJR\TJR.EXE";answer OK;expect box "Tallyjar Install" "Installation failed.";answer OK'
cannot_write='expect box "Error" "Cannot write to this directory.";answer OK;click "Cancel Installation"'

# program | name | faults | setup where the family's files lie | planted by the process just before it
# becomes the program ($$ is its pid) | profile lines (';' between) | script (';' between lines) | the
# files' check in place of "kept" and "no leftovers" | a further check
cases=(
    "tjr|truncated_data_file||truncate -s 10304 KIDSDATA.TJR|||expect box \"Error\" \"Data error in file KIDSDATA.TJR.  Recover KIDSDATA.TJR from your backup copy.    (E05)\";answer OK||"
    "tjr|write_input_output_error|write=EIO||||click \"Exit\";expect box \"Disk Error\" \"Disk error while writing file KIDSDATA.TJR.\";answer OK||"
    "tjr|write_refused|write=EACCES||||click \"Exit\";expect box \"Disk Error\" \"Disk error while writing file KIDSDATA.TJR.\";answer OK||"
    "tjr|spool_name_linked_to_data||ln -s KIDSDATA.TJR 'TALLYJAR.PDF~'|||$print;expect window \"Ann\";click \"Exit\";click \"Exit\"||[ -L 'TALLYJAR.PDF~' ] && [ \"\$(head -c4 TALLYJAR.PDF)\" = %PDF ]"
    "tjr|port_is_data_file||||[windows];device=Tallyjar PDF,PDF,kidsdata.tjr|$print;$no_printer||"
    "tjr|port_is_backup_by_hard_link||ln KIDSDATA.BAK REPORT.PDF||[windows];device=Tallyjar PDF,PDF,REPORT.PDF|$print;$no_printer||"
    "tjr|port_links_to_data||ln -s KIDSDATA.TJR REPORT.PDF||[windows];device=Tallyjar PDF,PDF,REPORT.PDF|$print;$no_printer||"
    "tjr|port_is_a_dated_copy||mkdir backups && cp KIDSDATA.TJR backups/KIDSDATA-2026-12-15.TJR||[windows];device=Tallyjar PDF,PDF,BACKUPS\\KIDSDATA-2026-12-15.TJR|$print;$no_printer||cmp KIDSDATA.TJR backups/KIDSDATA-2026-12-15.TJR"
    "tjr|port_in_the_dated_copies||mkdir backups||[windows];device=Tallyjar PDF,PDF,BACKUPS\\REPORT.PDF|$print;$no_printer||[ ! -e backups/REPORT.PDF ]"
    "tjr|profile_staging_name_linked_to_data|||ln -s \"\$PWD/KIDSDATA.TJR\" \"\$TJR_HOME/WIN.INI.\$\$\"||click \"Exit\"||grep -q '^device=' home/WIN.INI && [ -L home/WIN.INI.* ]"
    "tjr|hundred_planted_temporary_names||printf victim >VICTIM|for n in \$(seq 0 99); do ln -s VICTIM .tjr-tmp-\$\$-\$n; done||$deposit|$saved|[ \"\$(cat VICTIM)\" = victim ] && planted=(.tjr-tmp-*) && [ \${#planted[@]} = 100 ]"
    "install|readme_linked_to_data_after_a_failed_copy|copy=ENOSPC|ln -s KIDSDATA.TJR README.TXT|||$installed||[ ! -L README.TXT ] && cmp README.TXT \"\$DIST/README.TXT\""
    "install|program_linked_to_data_write_fails|write@1=ENOSPC|ln -s KIDSDATA.TJR TJR.EXE|||$exe_not_written||[ -L TJR.EXE ] && [ ! -e TJR.HLP ]"
    "install|read_only_program||printf old >TJR.EXE && chmod 444 TJR.EXE|||$exe_not_written||[ \"\$(cat TJR.EXE)\" = old ]"
    "install|killed_install_left_a_copy||printf half >.tjr-tmp-2147483646-0123456789abcdef|||$installed||cmp TJR.EXE \"\$DIST/TJR.EXE\" && [ -x TJR.EXE ]"
    "install|directory_cannot_be_made|mkdir=EACCES||||type 212 \"c:\\new\";click 1;$cannot_write||[ ! -e ../NEW ]"
    "install|directory_cannot_be_written|create@1=EACCES||||click 1;$cannot_write||[ ! -e TJR.EXE ]"
)

lines() { tr ';' '\n' <<<"$1"; }
failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r program name faults setup plant profile steps files extra <<<"$row"
    script=$work/scripts/$name.tjs
    {
        echo "# faults: $faults"
        if [ "$program" = tjr ]; then
            echo "# setup: cp '$settled/KIDSDATA.TJR' KIDSDATA.TJR && cp KIDSDATA.TJR KIDSDATA.BAK"
            [ -n "$setup" ] && echo "# setup: $setup"
            echo "# setup: $snapshot"
            lines "$profile" | sed '/^$/d; s/^/# profile: /'
            checks=("${files:-$kept && $no_leftovers}")
        else
            echo "# target: mkdir TJR && cp '$settled/KIDSDATA.TJR' TJR/KIDSDATA.TJR && cp TJR/KIDSDATA.TJR TJR/KIDSDATA.BAK"
            [ -n "$setup" ] && echo "# target: cd TJR && $setup"
            echo "# target: cd TJR && $snapshot"
            checks=("cd TJR && ${files:-$kept && $no_leftovers}")
        fi
        [ -n "$extra" ] && checks+=("$([ "$program" = install ] && echo 'cd TJR && ')$extra")
        printf '# check: %s\n' "${checks[@]}"
        lines "$steps"
        echo "expect exit 0"
    } >"$script"
    if [ "$program" = tjr ]; then
        command=$build/tjr
        if [ -n "$plant" ]; then # the same process, so that $$ is the program's pid
            command=$work/wrappers/$name.sh
            printf '#!/usr/bin/env bash\n%s\nexec %q "$@"\n' "$plant" "$build/tjr" >"$command"
            chmod +x "$command"
        fi
        "$here/run-tjr-script.sh" "$command" "$build/make-data-file" "$script" "$work/runs" || failed=1
    else
        "$root/tests/install/run-install-script.sh" "$build/tjr-install" "$build" "$script" "$work/runs" || failed=1
    fi
done
exit "$failed"
