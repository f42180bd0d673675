#pragma once
// The engine's progress window as the rewriting members see it. The window itself is
// the one Qt part of the library (progress/); the rest of the engine needs only this.

#include <cstdint>
#include <memory>
#include <string>

namespace velmor {

class ProgressDisplay {
  public:
    virtual ~ProgressDisplay() = default;
    // The message line, Windows-1252 text.
    virtual void SetMessage(const std::string& text) = 0;
    // Shows the gauge at a whole percentage and lets pending window events run.
    virtual void SetValue(int16_t value) = 0;
};

// Loads the library's progress window centred on (left, top), in twips on the screen.
// Destroying the result unloads it. Without a running Qt application it shows nothing.
std::unique_ptr<ProgressDisplay> LoadProgressWindow(int32_t left, int32_t top,
                                                    const std::string& message);

}  // namespace velmor
