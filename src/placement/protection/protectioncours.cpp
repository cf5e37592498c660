#include "placement/protection/protectioncours.h"

#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/links/ressourcesconcernees.h"

#include <algorithm>

namespace zv {

namespace {

uint32_t CoursCourant(const TBaseXiZV& ABase) {
    return ABase.XiCours->GestionCourant()->NumeroArticleCourant();
}

// The course whose protection rows apply: a child's parent, any other course itself.
uint32_t CoursDesProtections(const TBaseXiZV& ABase, uint32_t ACours) {
    return ABase.XiCours->EstCoursFils(ACours) ? ABase.XiRelationParenteCours->CoursPere(ACours) : ACours;
}

bool EstAdministrateurDuServeur(uint32_t AUtilisateur) {
    const TXiAffectationUtilisateur* affectations = TableAffectationsUtilisateursCourante();
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    return affectations && utilisateurs && utilisateurs->Existe(AUtilisateur) &&
           affectations->EstAdministrateurSurServeur(AUtilisateur, NumeroServeurDonneesCourant());
}

} // namespace

bool ProtectionExiste(TBaseXiZV& ABase, const TypeAdministre& AAdministre) {
    return ABase.XiProtectionCours->ProtectionDeCoursEtAdministre(CoursCourant(ABase), AAdministre) != 0;
}

bool CoursAccessiblePour(TBaseXiZV& ABase, const TypeAdministre& AAdministre) {
    if (AAdministre.NumeroAdministre == 0)
        return false;
    const bool estUtilisateur = AAdministre.Genre == TypeGenreAdministre::User;
    uint32_t original = 0;
    if (estUtilisateur) {
        if (const TypeCopieUtilisateur* copie = ABase.XiCopieUtilisateur->Donnees(AAdministre.NumeroAdministre))
            original = copie->NoOriginal;
    }
    const uint32_t numeroCours = CoursCourant(ABase);
    const TypeCours* cours = ABase.XiCours->Donnees(numeroCours);
    if (!cours || cours->Protection == TypeProtectionAcces::AccesLibre)
        return true;
    if (estUtilisateur && original != 0 && EstAdministrateurDuServeur(original))
        return true;
    if (estUtilisateur && AAdministre.NumeroAdministre == cours->Proprietaire)
        return true;

    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    const TPositionCouranteSauvee protectionSauvee(ABase.XiProtectionCours);
    const uint32_t coursProtege = CoursDesProtections(ABase, numeroCours);
    if (ABase.XiProtectionCours->ProtectionDeCoursEtAdministre(coursProtege, AAdministre) != 0)
        return true;
    if (!estUtilisateur || original == 0)
        return false;
    const uint32_t groupe = ABase.RequetesAdministreUtilisateur
                                ? ABase.RequetesAdministreUtilisateur->GroupeDeLUtilisateur(original)
                                : 0;
    if (groupe == 0)
        return false;
    const uint32_t copieGroupe = ABase.XiCopieGroupeUtilisateur->NumeroCopieDeGroupe(groupe);
    return copieGroupe != 0 &&
           ABase.XiProtectionCours->ProtectionDeCoursEtAdministre(coursProtege, {TypeGenreAdministre::Grp, copieGroupe}) != 0;
}

bool CoursProtegePourUtilisateur(TBaseXiZV& ABase, uint32_t ANumeroCopieUtilisateur) {
    return !CoursAccessiblePour(ABase, {TypeGenreAdministre::User, ANumeroCopieUtilisateur});
}

bool CoursProtegePourUtilisateurDe(TBaseXiZV& ABase, uint32_t ACours, uint32_t ANumeroCopieUtilisateur) {
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    ABase.XiCours->GestionCourant()->Acceder(ACours);
    return CoursProtegePourUtilisateur(ABase, ANumeroCopieUtilisateur);
}

bool CoursCourantProtegePourUtilisateurCourant(TBaseXiZV& ABase) {
    const TypeCours* cours = ABase.XiCours->Donnees(CoursCourant(ABase));
    if (!cours || cours->Protection == TypeProtectionAcces::AccesLibre)
        return false;
    return CoursProtegePourUtilisateur(ABase, ABase.XiCopieUtilisateur->NumeroCopieUtilisateurCourant());
}

bool CoursProtegePourUtilisateurCourant(TBaseXiZV& ABase, uint32_t ACours) {
    if (!ABase.XiCours->Donnees(ACours))
        return false;
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    ABase.XiCours->GestionCourant()->Acceder(ACours);
    return CoursCourantProtegePourUtilisateurCourant(ABase);
}

TCardinalDynArray CoursProtegesDeRessource(TBaseXiZV& ABase, uint32_t ARessource) {
    TCardinalDynArray cours;
    for (uint32_t relation : ABase.XiRelationCours->RelationsDeRessource(ARessource))
        if (const TypeRelationCours* r = ABase.XiRelationCours->Donnees(relation))
            cours.append(r->NumeroCours);
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    TCardinalDynArray proteges;
    for (uint32_t c : cours)
        if (CoursProtegePourUtilisateurCourant(ABase, c))
            proteges.append(c);
    return proteges;
}

} // namespace zv
