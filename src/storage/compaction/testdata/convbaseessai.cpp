// A conversion library for the tests, built three times: ZV_CONVBASE_GERE says whether it handles
// every file, ZV_CONVBASE_REUSSIT whether its conversion succeeds. What it is asked goes, one line
// each, to the file named by ZV_CONVBASE_TRACE. The conversion gives the first ZV_CONVBASE_TAILLE
// bytes of the file when that variable is set, otherwise "CONVERTI" followed by the file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Tracer(const char* ATexte) {
    const char* trace = std::getenv("ZV_CONVBASE_TRACE");
    if (!trace)
        return;
    if (FILE* f = std::fopen(trace, "a")) {
        std::fprintf(f, "%s %s\n", ZV_CONVBASE_NOM, ATexte);
        std::fclose(f);
    }
}

__attribute__((constructor)) void ChargementConvBase() { Tracer("charge"); }
__attribute__((destructor)) void DechargementConvBase() { Tracer("decharge"); }

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t VersionEstGeree(uint32_t AGenre, uint32_t AV1, uint32_t AV2,
                                                                          uint32_t AV3, uint32_t AV4) {
    char texte[96];
    std::snprintf(texte, sizeof texte, "VersionEstGeree %u %u.%u.%u.%u", AGenre, AV1, AV2, AV3, AV4);
    Tracer(texte);
    // Only the low byte counts.
    return ZV_CONVBASE_GERE ? 0x101 : 0x100;
}

extern "C" __attribute__((visibility("default"))) int32_t Convertir(const void* AContenu, int64_t ATaille,
                                                                    void** AConverti, int32_t* ATailleConvertie) {
    Tracer("Convertir");
    if (!ZV_CONVBASE_REUSSIT)
        return 0;
    const char* prefixe = "CONVERTI";
    int64_t taille = ATaille + int64_t(std::strlen(prefixe));
    const char* limite = std::getenv("ZV_CONVBASE_TAILLE");
    if (limite)
        taille = std::atoll(limite);
    char* converti = static_cast<char*>(std::malloc(size_t(taille > 0 ? taille : 1)));
    if (limite)
        std::memcpy(converti, AContenu, size_t(taille));
    else {
        std::memcpy(converti, prefixe, std::strlen(prefixe));
        std::memcpy(converti + std::strlen(prefixe), AContenu, size_t(ATaille));
    }
    *AConverti = converti;
    *ATailleConvertie = int32_t(taille);
    return 1;
}

extern "C" __attribute__((visibility("default"))) void LibererMemoire(void* AConverti) {
    Tracer(AConverti ? "LibererMemoire" : "LibererMemoire nul");
    std::free(AConverti);
}
