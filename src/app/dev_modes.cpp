/*
 * Maps each mode name to its handler and argument count in one shared table, which registrar
 * objects fill and the two lookups read.
 */
#include "app/dev_modes.h"

#include <map>

namespace dl {

namespace {

struct Entry {
    int positional = 0;
    DevMode run;
};

// Built on first use, so a registrar running during static initialisation finds it ready.
std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> r;
    return r;
}

}  // namespace

DevModeRegistrar::DevModeRegistrar(const char* mode, int positional, DevMode run) {
    registry()[mode] = {positional, std::move(run)};
}

const DevMode* dev_mode(const std::string& mode) {
    auto it = registry().find(mode);
    return it == registry().end() ? nullptr : &it->second.run;
}

int dev_mode_arity(const std::string& mode) {
    auto it = registry().find(mode);
    return it == registry().end() ? 0 : it->second.positional;
}

}  // namespace dl
