#include "model/publication/publicationsurinternet.h"

namespace zv {

TXiPublicationSurInternet::TXiPublicationSurInternet()
    : FIndexNoeud(CreerIndex(true, {QStringLiteral("IdentPere"), QStringLiteral("Nom"), QStringLiteral("Indice")})) {}

void TXiPublicationSurInternet::DeclarerReferences() {
    DeclarerReferenceParIdent(QStringLiteral("IdentPere"), this, true);
}

uint32_t TXiPublicationSurInternet::NumeroDeNoeud(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const {
    if (ANom.isEmpty() && AIndice == 0)
        return AIdentPere == 0 ? 0 : const_cast<TXiPublicationSurInternet*>(this)->NumeroDepuisIdent(AIdentPere);
    TypePublicationSurInternet cle;
    cle.IdentPere = AIdentPere;
    cle.Nom = ANom;
    cle.Indice = AIndice;
    return FIndexNoeud->ChercherNumero(&cle, 3);
}

uint32_t TXiPublicationSurInternet::IdentDeCategorie(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice) const {
    const TypePublicationSurInternet* noeud = ArticleDeNumero(NumeroDeNoeud(AIdentPere, ANom, AIndice), cAbsentNil);
    return noeud && noeud->TypeVariable == TypeHttpVariable::TypeHttpCategorie ? noeud->Ident : 0;
}

QString TXiPublicationSurInternet::ValeurDeVariable(TypeHttpVariable AType, uint32_t AIdentPere, const QString& ANom,
                                                    uint32_t AIndice) const {
    const TypePublicationSurInternet* noeud = ArticleDeNumero(NumeroDeNoeud(AIdentPere, ANom, AIndice), cAbsentNil);
    return noeud && noeud->TypeVariable == AType ? noeud->Valeur : QString();
}

TCardinalDynArray TXiPublicationSurInternet::EnfantsDeNoeud(uint32_t ANumero) const {
    TCardinalDynArray enfants;
    const TypePublicationSurInternet* noeud = ArticleDeNumero(ANumero, cAbsentNil);
    if (!noeud)
        return enfants;
    TCardinalDynArray numeros;
    ListeNumeros(numeros);
    for (const uint32_t numero : numeros)
        if (Donnees(numero)->IdentPere == noeud->Ident)
            enfants.append(numero);
    return enfants;
}

} // namespace zv
