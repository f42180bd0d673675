#pragma once
// A new version of a file, written beside it under a unique name and put in its place
// by one rename once it is complete and flushed. Until then the old file stays whole;
// if the new one is abandoned (an error, a crash) the old one is all there is.
//
// A file that does not exist yet is made the same way (CommitNew), so that it never shows
// under its name half written. A crash leaves at most the temporary name, "." + the file's
// name + "." + six letters or digits, for its owner to remove.

#include <sys/types.h>

#include <string>
#include <vector>

namespace velmor {

class ReplacementFile {
  public:
    // The file to replace; a symbolic link is followed, so the file it names is replaced.
    explicit ReplacementFile(const std::string& target);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();  // removes the new file unless it was committed

    void Write(const void* data, size_t size);

    // Flushes the new file to the disk with the old one's permissions, renames it over the
    // old one and flushes the folder. A failure of that last flush is raised with the new
    // file already in place (Committed).
    void Commit();
    bool Committed() const { return committed_; }

    // Gives the new file the target's name, which must still be free: a file that took it
    // meanwhile is never replaced, and the engine's "file already exists" is raised. With
    // flush, the new file's bytes are on the disk before it is named, so that a power cut
    // leaves it whole or absent; the name itself reaches the disk when the caller flushes the
    // folder, which several new files may share.
    void CommitNew(bool flush);

    const std::string& TemporaryPath() const { return temporary_; }

  private:
    void Flush();
    // Writes what is buffered, flushes it to the disk when asked, and closes the file.
    void Finish(bool flush);

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    mode_t mode_ = 0600;
    std::vector<char> buffer_;
    bool committed_ = false;
};

}  // namespace velmor
