// Prints the fields of a data file as text, one record a line, so that UI-script checks can compare the
// file a run left behind with what they expect (passwords come out unscrambled):
//   header format=F accounts=N supervisor="PASS"
//   account I name="NAME" password="PASS" mayupdate=U hide=H row=R bar=B opening=C current=C
//           entries=E memorized=M goals=G          (on one line)
//   entry I.J kind=K date=YYMMDD amount=C "DESCRIPTION"
//   memorized I.J kind=K next=YYMMDD frequency=F amount=C "DESCRIPTION"
//   goal I.J date=YYMMDD amount=C "DESCRIPTION"
#pragma once

namespace tjr {

// Reads KIDSDATA.TJR in `folder` as the program does and prints it; 0, or 1 after a message when the
// file cannot be read or fails the program's checks.
int DumpDataFile(const char* folder);

} // namespace tjr
