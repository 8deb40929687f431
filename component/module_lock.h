#pragma once

// The count of live objects and server locks of the library: while it is not
// zero the library must stay loaded. Calls arrive on the host's thread, but
// a count kept atomic costs nothing and survives a careless client.
void ModuleLockAdd();
void ModuleLockRelease();
long ModuleLockCount();
