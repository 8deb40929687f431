#pragma once

#include <iosfwd>
#include <string>

class AddinHost;

// Runs a script of what a 1C module does with the component, one statement a
// line (UTF-8; '#' starts a comment line):
//   set NAME VALUE          write a property
//   call NAME [VALUE...]    call a method through CallAsFunc
//   result CODE             the last call's result code must be CODE
//   expect NAME VALUE       a property must read VALUE (compared as printed)
// A VALUE is a number (with a '.' it is a real), a "quoted text", or $NAME,
// the value of an environment variable taken as a number or else a text.
// Every statement is echoed with what it found to `out`. Returns the number
// of failed statements (an unknown name, a failed HRESULT, a mismatch).
int RunHostScript(AddinHost& host, std::istream& script, std::ostream& out);
