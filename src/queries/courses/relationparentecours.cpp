#include "queries/courses/relationparentecours.h"

#include "foundation/containers/liste.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "queries/courses/requetescours.h"

namespace zv {

namespace relationparentecours {

uint32_t CoursCourant(const TBaseXiZV& ABase) {
    return ABase.XiCours->GestionCourant()->NumeroArticleCourant();
}

bool EstPlace(const TypeCours& ACours) {
    return EstEtatPlace(ACours.Etat);
}

// The parent of a child (0 when none), the course itself for a parent, 0 for a simple or missing
// course.
uint32_t PereDe(const TBaseXiZV& ABase, uint32_t ACours) {
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours)
        return 0;
    switch (cours->ParenteCours) {
    case TypeParenteCours::CoursPere: return ACours;
    case TypeParenteCours::CoursFils: return ABase.XiRelationParenteCours->CoursPere(ACours);
    default: return 0;
    }
}

// The other children of a child's parent that exist; none for another course.
QList<const TypeCours*> Freres(const TBaseXiZV& ABase, uint32_t ACours) {
    QList<const TypeCours*> freres;
    if (!ABase.XiCours->EstCoursFils(ACours))
        return freres;
    const uint32_t pere = ABase.XiRelationParenteCours->CoursPere(ACours);
    if (!pere)
        return freres;
    for (uint32_t frere : ABase.XiRelationParenteCours->CoursFils(pere))
        if (frere != ACours)
            if (const TypeCours* cours = ABase.XiCours->Donnees(frere))
                freres.append(cours);
    return freres;
}

QList<const TypeCours*> Fils(const TBaseXiZV& ABase, uint32_t APere) {
    QList<const TypeCours*> fils;
    for (uint32_t numero : ABase.RequetesCours->CoursFils(APere))
        if (const TypeCours* cours = ABase.XiCours->Donnees(numero))
            fils.append(cours);
    return fils;
}

TypeDomaine DomaineDesFreres(const TBaseXiZV& ABase, uint32_t ACours, bool APlaces) {
    TypeDomaine resultat;
    for (const TypeCours* frere : Freres(ABase, ACours))
        if (APlaces ? EstPlace(*frere) : (!EstPlace(*frere) && !frere->CoursMobile))
            resultat.AjouterDomaine(frere->DomaineCours);
    return resultat;
}

} // namespace relationparentecours

namespace rpc = relationparentecours;


TCardinalDynArray TRelationParenteCours::Liste(TBaseXiZV& ABase, uint32_t ACours) {
    TCardinalDynArray liste = ABase.XiRelationParenteCours->RelationsDePere(ACours);
    liste += ABase.XiRelationParenteCours->RelationsDeFils(ACours);
    return liste;
}

bool AccederAuCoursPere(TBaseXiZV& ABase) {
    const uint32_t cours = rpc::CoursCourant(ABase);
    const TypeCours* donnees = ABase.XiCours->Donnees(cours);
    if (!donnees || donnees->ParenteCours == TypeParenteCours::CoursSimple)
        return false;
    if (donnees->ParenteCours == TypeParenteCours::CoursPere)
        return true;
    const TCardinalDynArray relations = ABase.XiRelationParenteCours->RelationsDeFils(cours);
    if (relations.isEmpty())
        return false;
    ABase.XiRelationParenteCours->GestionCourant()->Acceder(relations.first());
    return ABase.XiCours->GestionCourant()->Acceder(
        ABase.XiRelationParenteCours->Donnees(relations.first())->NumeroCoursPere);
}

bool AccederAuPremierCoursFils(TBaseXiZV& ABase) {
    const TCardinalDynArray relations = ABase.XiRelationParenteCours->RelationsDePere(rpc::CoursCourant(ABase));
    if (relations.isEmpty())
        return false;
    return ABase.XiCours->GestionCourant()->Acceder(
        ABase.XiRelationParenteCours->Donnees(relations.first())->NumeroCoursFils);
}

uint32_t CoursPereDuCoursCourant(TBaseXiZV& ABase) {
    const uint32_t cours = rpc::CoursCourant(ABase);
    if (!ABase.XiCours->EstCoursFils(cours))
        return cours;
    return ABase.XiRelationParenteCours->CoursPere(cours);
}

void AccederCoursPereCourant(TBaseXiZV& ABase) {
    (void)AccederAuCoursPere(ABase);
}

bool PourChaqueCoursFilsDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees,
                                       bool AAvecPere) {
    const uint32_t pere = rpc::CoursCourant(ABase);
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    if (AAvecPere && ARappel(ABase, ADonnees))
        return true;
    for (uint32_t fils : ABase.RequetesCours->CoursFils(pere)) {
        if (ABase.XiRelationParenteCours->CoursPere(fils) != pere || !ABase.XiCours->GestionCourant()->Acceder(fils))
            continue;
        if (ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

bool PourChaqueCoursFrereDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees,
                                        bool AAvecLuiMeme) {
    const uint32_t cours = rpc::CoursCourant(ABase);
    if (!ABase.XiCours->EstCoursFils(cours))
        return false;
    const uint32_t pere = ABase.XiRelationParenteCours->CoursPere(cours);
    if (!pere)
        return false;
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    const TPositionCouranteSauvee relationsSauvees(ABase.XiRelationParenteCours);
    for (uint32_t relation : ABase.XiRelationParenteCours->RelationsDePere(pere)) {
        const uint32_t frere = ABase.XiRelationParenteCours->Donnees(relation)->NumeroCoursFils;
        if (frere == cours && !AAvecLuiMeme)
            continue;
        ABase.XiRelationParenteCours->GestionCourant()->Acceder(relation);
        if (!ABase.XiCours->GestionCourant()->Acceder(frere))
            continue;
        if (ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

bool PourChaqueRelationParenteDuCoursCourant(TBaseXiZV& ABase, const TypeRappelParcours& ARappel, void* ADonnees) {
    TypeEnsembleCardinal relations;
    relations.Add(TRelationParenteCours::Liste(ABase, rpc::CoursCourant(ABase)));
    const TPositionCouranteSauvee relationsSauvees(ABase.XiRelationParenteCours);
    for (uint32_t relation : relations.Items()) {
        ABase.XiRelationParenteCours->GestionCourant()->Acceder(relation);
        if (ARappel(ABase, ADonnees))
            return true;
    }
    return false;
}

TypeDomaine DomaineDesCoursFilsPlaces(TBaseXiZV& ABase, uint32_t ACours) {
    TypeDomaine resultat;
    for (const TypeCours* fils : rpc::Fils(ABase, ACours))
        if (rpc::EstPlace(*fils))
            resultat.AjouterDomaine(fils->DomaineCours);
    return resultat;
}

TypeDomaine DomaineDesCoursFilsPlaces(TBaseXiZV& ABase) {
    return DomaineDesCoursFilsPlaces(ABase, rpc::CoursCourant(ABase));
}

TypeDomaine DomaineDesCoursFreresPlaces(TBaseXiZV& ABase, uint32_t ACours) {
    return rpc::DomaineDesFreres(ABase, ACours, true);
}

TypeDomaine DomaineDesCoursFreresPlaces(TBaseXiZV& ABase) {
    return rpc::DomaineDesFreres(ABase, rpc::CoursCourant(ABase), true);
}

TypeDomaine DomaineDesCoursFreresNonPlaces(TBaseXiZV& ABase) {
    return rpc::DomaineDesFreres(ABase, rpc::CoursCourant(ABase), false);
}

TypeDomaine DomaineOccupeParLesCoursFreres(TBaseXiZV& ABase, uint32_t ACours) {
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere ||
        cours->Fractionnement == TypeGenreFractionnement::Superposable)
        return {};
    return rpc::DomaineDesFreres(ABase, ACours, true) + rpc::DomaineDesFreres(ABase, ACours, false);
}

TypeDomaine DomaineOccupeParLesCoursFreres(TBaseXiZV& ABase) {
    return DomaineOccupeParLesCoursFreres(ABase, rpc::CoursCourant(ABase));
}

TypeDomaine DomaineDuCoursPere(TBaseXiZV& ABase, uint32_t ACours) {
    const TypeCours* pere = ABase.XiCours->Donnees(rpc::PereDe(ABase, ACours));
    return pere ? pere->DomaineCours : TypeDomaine();
}

TypeDomaine DomaineDuCoursPere(TBaseXiZV& ABase) {
    return DomaineDuCoursPere(ABase, rpc::CoursCourant(ABase));
}

int32_t NombreSemainesDuCoursPere(TBaseXiZV& ABase) {
    const TypeCours* pere = ABase.XiCours->Donnees(rpc::PereDe(ABase, rpc::CoursCourant(ABase)));
    return pere ? pere->NombreSemaines : 0;
}

int32_t NombreSemainesDesCoursFreres(TBaseXiZV& ABase) {
    int32_t somme = 0;
    for (const TypeCours* frere : rpc::Freres(ABase, rpc::CoursCourant(ABase)))
        somme += frere->NombreSemaines;
    return somme;
}

int32_t NombreCoursFilsDuCoursCourant(TBaseXiZV& ABase) {
    return ABase.RequetesCours->NombreCoursFils(rpc::CoursCourant(ABase));
}

int32_t NombreCoursFilsPlaces(TBaseXiZV& ABase) {
    int32_t nombre = 0;
    for (const TypeCours* fils : rpc::Fils(ABase, rpc::CoursCourant(ABase)))
        nombre += rpc::EstPlace(*fils) ? 1 : 0;
    return nombre;
}

int32_t NombreCoursFilsNonPlaces(TBaseXiZV& ABase) {
    int32_t nombre = 0;
    for (const TypeCours* fils : rpc::Fils(ABase, rpc::CoursCourant(ABase)))
        nombre += rpc::EstPlace(*fils) ? 0 : 1;
    return nombre;
}

void MettreAJourDomainePotentielDuFils(TBaseXiZV& ABase, uint32_t AFils, const TypeDomaine& AD1,
                                       const TypeDomaine& AD2) {
    TypeCours fils;
    if (!ABase.XiCours->Lire(AFils, fils))
        return;
    const TypeDomaine potentiel = fils.DomaineCours + (AD1 - AD2);
    if (potentiel == fils.DomainePotentiel)
        return;
    fils.DomainePotentiel = potentiel;
    ABase.XiCours->ModifierArticle(AFils, fils);
}

void RecalculerDomainesPotentielsDesFils(TBaseXiZV& ABase, uint32_t ACours) {
    const TPositionCouranteSauvee coursSauve(ABase.XiCours);
    const TypeCours* cours = ABase.XiCours->Donnees(ACours);
    if (!cours || !cours->CoursMobile)
        return;
    uint32_t pere = ACours;
    if (cours->ParenteCours == TypeParenteCours::CoursFils)
        pere = ABase.XiRelationParenteCours->CoursPere(ACours);
    const TypeCours* donneesPere = ABase.XiCours->Donnees(pere);
    if (!donneesPere)
        return;
    const TypeDomaine d1 = donneesPere->DomainePotentiel;
    const TypeDomaine d2 = DomaineDesCoursFilsPlaces(ABase, pere);
    for (uint32_t fils : ABase.XiRelationParenteCours->CoursFils(pere))
        MettreAJourDomainePotentielDuFils(ABase, fils, d1, d2);
}

namespace relationparentecours {

// A relation of the first course without the same one (resource, order and weeks) in the second.
bool RelationsDifferentes(const TBaseXiZV& ABase, uint32_t ACours1, uint32_t ACours2) {
    if (ABase.RequetesCours->NombreRelationsDuCours(ACours1) != ABase.RequetesCours->NombreRelationsDuCours(ACours2))
        return true;
    for (uint32_t numero : ABase.XiRelationCours->RelationsDeCours(ACours1)) {
        const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(numero);
        const TypeRelationCours* homologue = ABase.XiRelationCours->Donnees(
            ABase.XiRelationCours->RelationDeCoursRessourceOrdre(ACours2, relation->NumeroRessource,
                                                                 relation->NumeroOrdre));
        if (!homologue || !(homologue->DomaineRelation == relation->DomaineRelation))
            return true;
    }
    return false;
}

bool EtatsDifferents(TypeEtatCours AEtat1, TypeEtatCours AEtat2) {
    const auto enAttente = [](TypeEtatCours AEtat) {
        return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser;
    };
    return AEtat1 != AEtat2 && !(enAttente(AEtat1) && enAttente(AEtat2)) &&
           !(EstEtatPlace(AEtat1) && EstEtatPlace(AEtat2));
}

} // namespace relationparentecours

uint32_t DifferencesEntreCours(TBaseXiZV& ABase, uint32_t ACours1, uint32_t ACours2, uint16_t AVerifications) {
    using namespace differences_cours;
    const TypeCours* c1 = ABase.XiCours->Donnees(ACours1);
    const TypeCours* c2 = ABase.XiCours->Donnees(ACours2);
    if (!c1 || !c2)
        return 0;
    const QString memo1 = ABase.XiCours->ExtraitMemo(ACours1, 1, 0, QStringLiteral(" "));
    const bool place2 = EstEtatPlace(c2->Etat);
    struct TVerification {
        uint16_t Bit;
        uint32_t Resultat;
        bool Differe;
    };
    const TVerification verifications[] = {
        {Duree, 6, c1->Duree != c2->Duree},
        {Matiere, 6, c1->NumeroMatiere != c2->NumeroMatiere},
        {Typologie, 2, c1->NumeroTypologie != c2->NumeroTypologie},
        {PonderationAvantApport, 2, c1->NumeroPonderationAvantApport != c2->NumeroPonderationAvantApport},
        {PonderationApresApport, 2, c1->NumeroPonderationApresApport != c2->NumeroPonderationApresApport},
        {PonderationT2, 2, c1->NumeroPonderationT2 != c2->NumeroPonderationT2},
        {Protection, 2, c1->Protection != c2->Protection},
        {Proprietaire, 2, c1->Proprietaire != c2->Proprietaire},
        {Memo, 2,
         memo1.compare(ABase.XiCours->ExtraitMemo(ACours2, 1, 0, QStringLiteral(" ")), Qt::CaseInsensitive) != 0},
        {Site, 2, c1->NumeroSite != c2->NumeroSite},
        {Mobile, 2, c1->CoursMobile != c2->CoursMobile},
        {Fractionnement, 2, c1->Fractionnement != c2->Fractionnement},
        {Etat, 1, rpc::EtatsDifferents(c1->Etat, c2->Etat)},
        {Place, 1, place2 && c1->Place != c2->Place},
        {Semaines, 1, place2 && !c1->DomaineCours.EstDisjoint(c2->DomaineCours)},
    };
    uint32_t resultat = 0;
    for (const TVerification& v : verifications)
        if (resultat == 0 && (AVerifications & v.Bit) && v.Differe)
            resultat = v.Resultat;
    if ((AVerifications & Ressources) && !(resultat & 4) && c2->CoursMobile &&
        rpc::RelationsDifferentes(ABase, ACours1, ACours2))
        resultat |= 6;
    return resultat;
}

bool AccederRelationHomologue(TBaseXiZV& ABase) {
    const TypeRelationCours* courante =
        ABase.XiRelationCours->Donnees(ABase.XiRelationCours->GestionCourant()->NumeroArticleCourant());
    if (!courante)
        return false;
    const uint32_t homologue = ABase.XiRelationCours->RelationDeCoursRessourceOrdre(
        rpc::CoursCourant(ABase), courante->NumeroRessource, courante->NumeroOrdre);
    return homologue && ABase.XiRelationCours->GestionCourant()->Acceder(homologue);
}

} // namespace zv
