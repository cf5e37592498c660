#include "model/courses/etatcours.h"

#include "foundation/text/chaineressource.h"

namespace zv {

ZV_CHAINE_RESSOURCE(EtatCours_RS_EnEchec, u"En échec");
ZV_CHAINE_RESSOURCE(EtatCours_RS_Impose, u"Toujours à la même place");
ZV_CHAINE_RESSOURCE(EtatCours_RS_TjsPose, u"Non dépositionnable");
ZV_CHAINE_RESSOURCE(EtatCours_RS_Pose, u"Placé");
ZV_CHAINE_RESSOURCE(EtatCours_RS_APoser, u"Non placé");
ZV_CHAINE_RESSOURCE(EtatCours_RS_NonPlacable, u"Non plaçable");

namespace etatcours {

struct TypeInfosEtat {
    const char16_t* Identifiant;
    const TChaineRessource* Libelle;
    int32_t Priorite;
    int32_t Rang;
};

const TypeInfosEtat& InfosEtat(TypeEtatCours AEtat) {
    static const TypeInfosEtat infos[] = {
        {u"EnEchec", &EtatCours_RS_EnEchec, 6, 3},        {u"Impose", &EtatCours_RS_Impose, 2, 6},
        {u"Toujours posé", &EtatCours_RS_TjsPose, 3, 5},  {u"Pose", &EtatCours_RS_Pose, 4, 1},
        {u"APoser", &EtatCours_RS_APoser, 5, 2},          {u"NonPlacable", &EtatCours_RS_NonPlacable, 1, 4},
    };
    return infos[uint8_t(AEtat)];
}

constexpr bool EtatValide(TypeEtatCours AEtat) { return uint8_t(AEtat) <= uint8_t(TypeEtatCours::NonPlacable); }

// The name of the enumerator as its identifier; ATexte untouched out of range.
template <class E>
void NomEnumeration(E AValeur, QString& ATexte) {
    const QString nom = NomValeurEnumeration(*TypeInfo<E>(), int64_t(AValeur));
    if (!nom.isEmpty())
        ATexte = nom;
}

} // namespace etatcours

void IdentifiantDeEtatCours(TypeEtatCours AEtat, QString& ATexte) {
    if (etatcours::EtatValide(AEtat))
        ATexte = QString::fromUtf16(etatcours::InfosEtat(AEtat).Identifiant);
}

void IdentifiantDeParenteCours(TypeParenteCours AParente, QString& ATexte) {
    etatcours::NomEnumeration(AParente, ATexte);
}

void IdentifiantDeGenreCompactabilite(TypeGenreCompactabilite AGenre, QString& ATexte) {
    etatcours::NomEnumeration(AGenre, ATexte);
}

void IdentifiantDeGenreFractionnement(TypeGenreFractionnement AGenre, QString& ATexte) {
    etatcours::NomEnumeration(AGenre, ATexte);
}

void IdentifiantDeRaisonEchec(TypeRaisonEchec ARaison, QString& ATexte) {
    etatcours::NomEnumeration(ARaison, ATexte);
}

void IdentifiantDeStatusExportationTirosco(TypeStatusExportationTirosco AStatus, QString& ATexte) {
    etatcours::NomEnumeration(AStatus, ATexte);
}

QString TexteDeCompactabilite(const TypeEnsembleCompactabilite& ACompactabilite) {
    QStringList textes;
    for (auto genre : {TypeGenreCompactabilite::NonIdentique, TypeGenreCompactabilite::NonCompactable,
                       TypeGenreCompactabilite::NonEvaluable})
        if (ACompactabilite.Contient(genre)) {
            QString texte;
            IdentifiantDeGenreCompactabilite(genre, texte);
            textes.append(texte);
        }
    return textes.join(QStringLiteral(", "));
}

QString LibelleEtatCours(TypeEtatCours AEtat) {
    return etatcours::EtatValide(AEtat) ? etatcours::InfosEtat(AEtat).Libelle->Texte() : QString();
}

TypeEtatCours EtatPrioritaire(TypeEtatCours A, TypeEtatCours B) {
    if (!etatcours::EtatValide(A))
        return B;
    if (!etatcours::EtatValide(B))
        return A;
    return etatcours::InfosEtat(A).Priorite > etatcours::InfosEtat(B).Priorite ? A : B;
}

int32_t RangEtatCours(TypeEtatCours AEtat) {
    return etatcours::EtatValide(AEtat) ? etatcours::InfosEtat(AEtat).Rang : 0;
}

TypeEtatCours EtatCoursDeRang(int32_t ARang) {
    for (uint8_t e = 0; e <= uint8_t(TypeEtatCours::NonPlacable); ++e)
        if (etatcours::InfosEtat(TypeEtatCours(e)).Rang == ARang)
            return TypeEtatCours(e);
    return TypeEtatCours::NonPlacable;
}

TypeEtatCours EtatCoursDepuisAvant_10_0_0(TypeEtatCoursAvant_10_0_0 AEtat) {
    switch (AEtat) {
    case TypeEtatCoursAvant_10_0_0::_EnEchec: return TypeEtatCours::EnEchec;
    case TypeEtatCoursAvant_10_0_0::_Impose: return TypeEtatCours::Impose;
    case TypeEtatCoursAvant_10_0_0::_Pose: return TypeEtatCours::Pose;
    case TypeEtatCoursAvant_10_0_0::_APoser: return TypeEtatCours::APoser;
    default: return TypeEtatCours::NonPlacable;
    }
}

void ViderEnsemblesParSemaine(TypeEnsemblesParSemaine& AEnsembles) {
    for (TypeEnsembleInteger& ensemble : AEnsembles)
        ensemble.Clear();
}

} // namespace zv
