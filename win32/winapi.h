// The Windows API as the program uses it: the wide-character functions,
// without the rarely used parts of <windows.h>.
#pragma once

#include <windows.h>
