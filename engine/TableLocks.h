#pragma once
// The locks programs take on a table file. They are locks of the open file (shared by the
// controls of a process, let go when the file is closed, a crash included) on bytes past
// any record, so that none of them keeps anyone from reading or writing a record:
//   - the end, [0, kLockBytes): a program holds it while it cuts a partial record from the
//     end of the file (appends themselves take no lock: the kernel places each one whole);
//   - the writers' byte: every writer holds it shared while it writes, a rewrite holds it
//     exclusively from before it reads the table until the new one is in place;
//   - the turnstile byte: a rewrite holds it while it waits for the writers, so that new
//     writers queue behind it rather than keep it waiting for ever; writers pass it on
//     their way in.

namespace velmor::tablelock {

void LockEnd(int fd);
void UnlockEnd(int fd) noexcept;

void LockForWriting(int fd);
void UnlockForWriting(int fd) noexcept;

void LockForRewrite(int fd);
void UnlockForRewrite(int fd) noexcept;

}  // namespace velmor::tablelock
