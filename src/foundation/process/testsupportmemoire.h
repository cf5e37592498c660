#pragma once
// Test and benchmark helper (header only; the program never includes it): what a process reads of
// its own memory, a field of /proc/self/status.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zv::test {

// A field of /proc/self/status ("VmRSS", "VmHWM"...) in kB, -1 when absent.
inline int64_t StatutKo(const char* AChamp) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char ligne[256];
    int64_t valeur = -1;
    const size_t longueur = std::strlen(AChamp);
    while (std::fgets(ligne, sizeof ligne, f))
        if (std::strncmp(ligne, AChamp, longueur) == 0 && ligne[longueur] == ':') {
            valeur = std::strtoll(ligne + longueur + 1, nullptr, 10);
            break;
        }
    std::fclose(f);
    return valeur;
}

} // namespace zv::test
