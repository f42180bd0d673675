/*
 * Turns a number into the error the control throws, with a standard text when no description is
 * given, and translates errno values from failed system calls into these numbers. ThrowSystemError
 * never returns: every case throws.
 */
#include "VelmorError.h"

#include <cerrno>
#include <utility>

namespace velmor {

// An empty description is replaced by StandardText(number) in both what() and Description, so the
// two agree; VelmorError(449) carries "Argument not optional".
VelmorError::VelmorError(int32_t number, std::string description, std::string source)
    : std::runtime_error(description.empty() ? StandardText(number) : description),
      Number(number),
      Description(description.empty() ? StandardText(number) : std::move(description)),
      Source(std::move(source)) {}

// Numbers 12, 22 and 24, and any number not listed, share the generic application-defined text.
std::string VelmorError::StandardText(int32_t number) {
    switch (number) {
        case 5:
            return "Invalid procedure call or argument";
        case 6:
            return "Overflow";
        case 7:
            return "Out of memory";
        case 9:
            return "Subscript out of range";
        case 11:
            return "Division by zero";
        case 12:
            return "Application-defined or object-defined error";
        case 13:
            return "Type mismatch";
        case 22:
            return "Application-defined or object-defined error";
        case 24:
            return "Application-defined or object-defined error";
        case 52:
            return "Bad file name or number";
        case 53:
            return "File not found";
        case 55:
            return "File already open";
        case 57:
            return "Device I/O error";
        case 58:
            return "File already exists";
        case 61:
            return "Disk full";
        case 62:
            return "Input past end of file";
        case 70:
            return "Permission denied";
        case 75:
            return "Path/File access error";
        case 76:
            return "Path not found";
        case 93:
            return "Invalid pattern string";
        case 94:
            return "Invalid use of Null";
        case 321:
            return "Invalid file format";
        case 438:
            return "Object doesn't support this property or method";
        case 449:
            return "Argument not optional";
        case 450:
            return "Wrong number of arguments or invalid property assignment";
        case 457:
            return "This key is already associated with an element of this collection";
        case 429:
            return "ActiveX component can't create object";
        default:
            return "Application-defined or object-defined error";
    }
}

// Several errno values collapse onto one number: ENOSPC, EDQUOT and EFBIG all become DiskFull, and
// EACCES, EPERM and EROFS all become PermissionDenied.
void ThrowSystemError(int e) {
    switch (e) {
        case ENOENT:
            throw VelmorError(err::FileNotFound);
        case ENOTDIR:
            throw VelmorError(err::PathNotFound);
        case EEXIST:
            throw VelmorError(err::FileAlreadyExists);
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            throw VelmorError(err::DiskFull);
        case EACCES:
        case EPERM:
        case EROFS:
            throw VelmorError(err::PermissionDenied);
        case EIO:
            throw VelmorError(err::DeviceIo);
        case ENAMETOOLONG:
            throw VelmorError(err::BadFileName);
        // Memory exhaustion keeps its number 7, whose standard text is Out of memory.
        case ENOMEM:
            throw VelmorError(7);
        // Any errno not listed becomes PathFileAccess, so an unexpected failure still throws
        // rather than passing silently.
        default:
            throw VelmorError(err::PathFileAccess);
    }
}

}  // namespace velmor
