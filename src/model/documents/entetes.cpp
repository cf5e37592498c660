#include "model/documents/entetes.h"

#include "records/tables/hookxi.h"

namespace zv {

namespace entetes {

// Only the principal records enter the index on the origin, where they are unique.
template <class T>
TypeModeIndexation DeclarerOriginePrincipale(void*, const void* AArticle) {
    return static_cast<const T*>(AArticle)->OrigineCreation == TypeOrigineCreationEntete::OCE_Pre_Principal
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

struct TEtatEntetePrincipal : TObject {
    explicit TEtatEntetePrincipal(uint32_t ANumero) : FNumero(ANumero) {}
    uint32_t FNumero;
};

// Gives the principal letterhead's number back when a transaction of the table is cancelled.
class THookEntetePrincipal : public THookXi {
    ZV_CLASSE(THookEntetePrincipal, THookXi)
public:
    explicit THookEntetePrincipal(TXiEntete* AXi) : THookXi(AXi), FEntetes(AXi) {}
    std::unique_ptr<TObject> DebuterTransaction() override {
        return std::make_unique<TEtatEntetePrincipal>(FEntetes->NumeroEntetePrincipal());
    }
    void AnnulerTransaction(TObject* AEtat) override {
        FEntetes->SetNumeroEntetePrincipal(static_cast<TEtatEntetePrincipal*>(AEtat)->FNumero);
    }
    void ValiderTransaction(TObject*) override {}

private:
    TXiEntete* FEntetes;
};

} // namespace entetes

TXiEntete::TXiEntete()
    : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexOrigine(CreerIndexDeclare({QStringLiteral("OrigineCreation")},
                                      &entetes::DeclarerOriginePrincipale<TypeEnteteCP>, nullptr)) {
    AjouterHook(CreerObjet<entetes::THookEntetePrincipal>(this));
}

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
