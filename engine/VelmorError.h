#pragma once
// The one way the engine reports a failure: an exception with the number, text and
// source that callers and their messages rely on.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmor {

class VelmorError : public std::runtime_error {
  public:
    // An empty description takes the standard text of the number.
    explicit VelmorError(int32_t number, std::string description = {},
                         std::string source = "Velmor");

    int32_t Number;
    std::string Description;
    std::string Source;

    // The platform's standard text of a run-time error number ("" when it has none).
    static std::string StandardText(int32_t number);
};

// Error numbers the engine raises. Their standard texts are in VelmorError.cpp.
namespace err {
constexpr int32_t InvalidCall = 5;
constexpr int32_t Overflow = 6;
constexpr int32_t SubscriptOutOfRange = 9;
constexpr int32_t DivisionByZero = 11;
constexpr int32_t UnknownOperator = 12;
constexpr int32_t TypeMismatch = 13;
constexpr int32_t MovePastEof = 22;
constexpr int32_t InvalidFieldType = 24;
constexpr int32_t BadFileName = 52;
constexpr int32_t FileNotFound = 53;
constexpr int32_t FileAlreadyOpen = 55;
constexpr int32_t DeviceIo = 57;
constexpr int32_t FileAlreadyExists = 58;
constexpr int32_t DiskFull = 61;
constexpr int32_t InputPastEnd = 62;
constexpr int32_t PermissionDenied = 70;
constexpr int32_t PathFileAccess = 75;
constexpr int32_t PathNotFound = 76;
constexpr int32_t InvalidFieldName = 93;
constexpr int32_t InvalidUseOfNull = 94;
constexpr int32_t InvalidFileFormat = 321;
constexpr int32_t KeyExists = 457;
constexpr int32_t BlankCriterion = 472;
constexpr int32_t NoCriteria = 473;
constexpr int32_t NoDefinition = 60001;
}  // namespace err

// The error of a failed system call, by its errno.
[[noreturn]] void ThrowSystemError(int errnoValue);

}  // namespace velmor
