// The program's load configuration record. Its one setting: the DLLs that the
// program's own imports depend on are looked up in the system folder only
// (Windows 10 and later read this), so nothing beside the exe can stand in
// for them. The linker does not point the image's Load Configuration
// directory at this record; cmake/set_load_config does that after the link.
#include <windows.h>

namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY LoadConfigRecord() {
    IMAGE_LOAD_CONFIG_DIRECTORY record{};
    record.Size = sizeof record;
    record.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32; // DependentLoadFlags
    return record;
}

} // namespace

// The loader finds the record by this name and reads as much of it as Size
// says. It must be constant data: the loader reads it before any code runs.
// On 32-bit Windows its safe exception handler table stays empty: the program
// registers no exception handlers of its own.
extern "C" {
extern const IMAGE_LOAD_CONFIG_DIRECTORY _load_config_used;
constinit const IMAGE_LOAD_CONFIG_DIRECTORY _load_config_used = LoadConfigRecord();
}
