#pragma once
// The module WindowsVersion. The calculator command asks for the platform family to choose the
// folder it starts the calculator from; this system always answers the NT family, whose
// programs live in the system folder.

namespace WindowsVersion {

constexpr int kPlataformaWin9x = 1;  // the Windows 95/98/Me family
constexpr int kPlataformaNT = 2;

constexpr int PlataformaWindows() {
    return kPlataformaNT;
}

}  // namespace WindowsVersion
