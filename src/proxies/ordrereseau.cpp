#include "proxies/ordrereseau.h"

#include "proxies/comportementcs.h"
#include "proxies/interlocuteur.h"

namespace zv {

TOrdreReseau::TOrdreReseau(IInterlocuteur* AInterlocuteur)
    : TImplemente(true), FInterlocuteur(AInterlocuteur) {}

TOrdreReseau::~TOrdreReseau() = default;

IInterlocuteur* TOrdreReseau::Interlocuteur() const noexcept {
    return FInterlocuteur.get();
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireObjet(FResultat.get(), AFormat);
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    FResultat = LireObjetDe<IResultat, TResultat>(AFormateur, AFormat);
}

void TOrdreReseau::Envoyer(TypeClasseComportementCS AComportement, uint32_t AAutorisationsSpeciales,
                           Ref<IResultat>& AResultat) {
    AComportement->Traiter(this, FInterlocuteur.get(), AResultat, AAutorisationsSpeciales);
}

TOrdreReseau* TOrdreReseau::ExecuterLocalement(Ref<IResultat>& AResultat) {
    AvantExecution();
    Ref<IResultat> resultat;
    Executer(resultat);
    FResultat = resultat;
    AResultat = std::move(resultat);
    return ApresExecution();
}

void TRequeteReseau::Envoyer(TypeClasseComportementCS AComportement, uint32_t AAutorisationsSpeciales,
                             Ref<IResultat>& AResultat) {
    if (const Ref<IBaseDeDonneesLocale> base = GetBaseDeDonnees(); base && base->EstLocale()) {
        ExecuterLocalement(AResultat);
        return;
    }
    TOrdreReseau::Envoyer(AComportement, AAutorisationsSpeciales, AResultat);
}

} // namespace zv
