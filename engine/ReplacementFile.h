#pragma once
// A new version of a file, written beside it under a unique name and put in its place
// by one rename once it is complete and flushed. Until then the old file stays whole;
// if the new one is abandoned (an error, a crash) the old one is all there is.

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

    // Flushes the new file to the disk with the old one's permissions and renames it
    // over the old one.
    void Commit();

    const std::string& TemporaryPath() const { return temporary_; }

  private:
    void Flush();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    mode_t mode_ = 0600;
    std::vector<char> buffer_;
    bool committed_ = false;
};

}  // namespace velmor
