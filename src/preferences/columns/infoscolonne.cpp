#include "preferences/columns/infoscolonne.h"

#include "preferences/columns/supcolon.h"
#include "records/indexes/indexcomparaison.h"

namespace zv {

namespace infoscolonne {

int32_t Comparer(uint32_t A, uint32_t B) {
    return A < B ? -1 : B < A ? 1 : 0;
}

// Liste, then Rang as an unsigned number; level 1 compares Liste alone.
int32_t ComparerParRang(void*, const void* ARecord, const void* AKey, int32_t ALevel) {
    const auto& a = *static_cast<const TypeInfosColonne*>(ARecord);
    const auto& b = *static_cast<const TypeInfosColonne*>(AKey);
    if (const int32_t r = Comparer(uint32_t(a.Liste), uint32_t(b.Liste)); r != 0 || ALevel == 1)
        return r;
    return Comparer(uint32_t(a.Rang), uint32_t(b.Rang));
}

} // namespace infoscolonne

// ---- TColonneHelper: a catalogue that knows nothing

bool TColonneHelper::IlExisteUneColonneDeNom(const QString&, TXiFamille*) const {
    return false;
}

bool TColonneHelper::InitialiserLibellesColonnes(TypeInfosColonne&) const {
    return false;
}

void TColonneHelper::InitialiserColonnesSupprimables(TXiInfosColonne&) const {}

void TColonneHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne&) const {}

void TColonneHelper::CreerPointeursInfosColonneParDefaut(TypeAcces, TXiInfosColonne&, bool) const {}

void TColonneHelper::InitialiserAutorisationsColonnes(TypeAcces, TXiInfosColonne&) const {}

bool TColonneHelper::InfosColonneEstColonneBidon(const TypeInfosColonne&) const {
    return false;
}

bool TColonneHelper::ColonneVisible(TypeEnumereListe AListe, const QString& ANomColonne) {
    return LaColonneEstVisible(AListe, ANomColonne);
}

bool TColonneHelper::ColonneAutorise(TypeEnumereListe AListe, const QString& ANomColonne) {
    return LaColonneEstAutorisee(AListe, ANomColonne);
}

// ---- TXiInfosColonne

TXiInfosColonne::TXiInfosColonne()
    : FIndexNom(CreerIndexParChamps(this, true, {QStringLiteral("Liste"), QStringLiteral("NomColonne")})),
      FIndexRang(TIndexComparaison_::CreateParComparateur(this, nullptr, &TAuxDeclIndex::DeclIndexNonUnique, nullptr,
                                                          &infoscolonne::ComparerParRang, nullptr, {})),
      FIndexFamille(CreerIndexParChamps(this, false, {QStringLiteral("Liste"), QStringLiteral("NumeroFamille")})) {}

void TXiInfosColonne::AjouterHelper(TColonneHelperClass AClasse) {
    if (AClasse && !FCatalogues.contains(AClasse))
        FCatalogues.append(AClasse);
}

uint32_t TXiInfosColonne::NumeroDeColonne(TypeEnumereListe AListe, const QString& ANomColonne) const {
    TypeInfosColonne cle;
    cle.Liste = AListe;
    cle.NomColonne = ANomColonne;
    return FIndexNom->ChercherNumero(&cle, 0);
}

TCardinalDynArray TXiInfosColonne::NumerosDeListeParRang(TypeEnumereListe AListe) const {
    TypeInfosColonne cle;
    cle.Liste = AListe;
    TCardinalDynArray numeros;
    FIndexRang->ChercherTousNumeros(&cle, 1, numeros);
    return numeros;
}

} // namespace zv
