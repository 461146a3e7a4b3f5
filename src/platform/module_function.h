// A function of a loaded module, looked up by name at run time.
#pragma once

#include <windows.h>

// The named function of the module as the given function-pointer type, or
// nullptr if the module is missing or has no such function.
template <class Function> Function ModuleFunction(HMODULE module, const char* name) {
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
