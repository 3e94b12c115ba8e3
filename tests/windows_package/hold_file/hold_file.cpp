// Keeps a file open as a program that only reads it would, such as a
// virus scanner: others may still read and write the file, but Windows
// lets nobody remove it while it is held. Prints "held" once the file is
// open and holds it until the process is ended.
// usage: hold_file.exe FILE   (exit status 1 when FILE cannot be opened)
#include <cstdio>
#include <windows.h>

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hold_file.exe FILE\n");
        return 2;
    }
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_file: cannot open the file (error %lu)\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
