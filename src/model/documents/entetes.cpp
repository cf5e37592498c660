#include "model/documents/entetes.h"

namespace zv {

namespace entetes {

// Only the principal records enter the index on the origin, where they are unique.
template <class T>
TypeModeIndexation DeclarerOriginePrincipale(void*, const void* AArticle) {
    return static_cast<const T*>(AArticle)->OrigineCreation == TypeOrigineCreationEntete::OCE_Pre_Principal
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

} // namespace entetes

TXiEntete::TXiEntete()
    : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexOrigine(CreerIndexDeclare({QStringLiteral("OrigineCreation")},
                                      &entetes::DeclarerOriginePrincipale<TypeEnteteCP>, nullptr)) {}

QString TXiEntete::LibellePrincipal() {
    return QStringLiteral("Principal");
}

void TXiEntete::InitialiserArticle(TypeEnteteCP& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
    AArticle.AfficherLeLogo = true;
    AArticle.AfficherLeTexte = true;
    AArticle.Proportions = true;
    AArticle.AffichageADroite = true;
    AArticle.AffichageCadre = true;
    AArticle.TailleR = 84;
    AArticle.TailleB = 84;
    AArticle.AutorisationTexte.fill(true);
    AArticle.Height = {9, 9, 8, 8, 8};
    AArticle.Style = {2, 2, 0, 1, 0};
    AArticle.AlignementTexte = TypeAlignementTexte::at_Gauche;
}

void TXiEntete::Vider() {
    TXiClientServeur::Vider();
    FNumeroEntetePrincipal = 0;
}

TXiSignature::TXiSignature()
    : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexOrigine(CreerIndexDeclare({QStringLiteral("OrigineCreation")},
                                      &entetes::DeclarerOriginePrincipale<TypeSignatureCP>, nullptr)) {}

} // namespace zv
