#pragma once
// For tests and benchmarks: two interlocutors wired back to back in one process, each handing
// its requests to the other's TraiterRequete, with what crossed kept for inspection.

#include "proxies/interlocuteur.h"

namespace zv::test {

class TInterlocuteurDistantTest : public TInterlocuteurDistant {
    ZV_CLASSE(TInterlocuteurDistantTest, TInterlocuteurDistant)
public:
    using TInterlocuteurDistant::TInterlocuteurDistant;

    void EnvoyerRequete(QByteArray& ARequete, uint32_t AAutorisations, bool AAsynchrone, QByteArray& AReponse) override {
        FDerniereRequete = ARequete;
        FDernieresAutorisations = AAutorisations;
        FPair->TraiterRequete(ARequete, AReponse);
        if (!FReponseImposee.isNull())
            AReponse = FReponseImposee;
        FDerniereReponse = AReponse;
        (void)AAsynchrone;
    }

    TInterlocuteurDistant* FPair = nullptr; // not counted: the test holds both
    QByteArray FDerniereRequete;
    QByteArray FDerniereReponse;
    uint32_t FDernieresAutorisations = 0;
    QByteArray FReponseImposee; // a reply damaged on its way, when set
};

} // namespace zv::test
