#pragma once

// The count of live objects and server locks of the library: while it is not
// zero the library must stay loaded. Calls arrive on the host's thread, but
// a count kept atomic costs nothing and survives a careless client.
void ModuleLockAdd();
void ModuleLockRelease();
// IClassFactory::LockServer: a lock is held or given back. A release without
// a lock held changes nothing, so neither a careless client nor one that
// unlocks more often than it locked can take the count below zero, nor take
// away the hold of a live object.
void ModuleServerLock(bool lock);
long ModuleLockCount();
