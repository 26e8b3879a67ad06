// The lock files an office keeps beside the documents it shows for editing (".~lock.NAME#"), as
// far as they concern our own offices: a lock that one of our offices left when it ended without
// letting go of its document (ended by force, crashed, killed with its program) would keep every
// other office of ours from editing that workbook for good. Such locks go: those an office of
// ours held go when it has ended, and any other lock taken on one of our profiles where no
// office of ours could hold it now goes before a workbook is opened. A lock of a running office,
// ours or any other, is honoured; one that is no lock file at all is never read past its first
// few kilobytes, nor removed. Internal to the Calc workbook layer.
//
// The office a lock names is known by its profile (our profiles, ProfileFolders, each used by one
// program at a time, which notes there the office it runs and when it started: calc_profile.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sheet::calc {

// Whether the lock file beside `document` is there but is no lock file an office could have
// written: a folder, a named pipe, a device, a file far larger than a lock, or one that cannot be
// read. Such a lock is never handed to the office, which might wait on it or read it without end:
// the document is opened read-only, as one whose lock is damaged, and the "lock" is left as it is.
bool LockUnusable(const std::string& document);

// The text of the lock file beside `document` when it can be read but is no line an office wrote
// whole (fields missing, empty, damaged); none otherwise. The office would take such a lock for
// its own once it has asked about it, and remove it as the document closes: it is kept from the
// office, the document opened read-only as with any other office's lock, and left as it is.
std::optional<std::string> DamagedLockText(const std::string& document);

// Once our office on `profile` has ended (the profile still ours): removes the lock file beside
// each of `documents` that the office left there.
void RemoveLocksLeftOn(const std::vector<std::string>& documents, const std::string& profile);

// Before `document` is opened for editing by our office on `ownProfile`: removes its lock file
// when it was taken on another of our profiles (ProfileFolders(base)) where no office of ours
// could hold it now: no program of ours uses that profile, or its program runs no office there,
// or the office it runs there was started after the lock was taken. Whether it removed one.
bool RemoveStaleLock(const std::string& document, const std::string& base,
                     const std::string& ownProfile);

}  // namespace sheet::calc
