#include "placement/contextes/cousinage.h"

#include "model/base/basexizv.h"
#include "model/courses/relationscours.h"
#include "placement/grilles/allocateurobjets.h"
#include "placement/protection/protectioncours.h"

#include <algorithm>

namespace zv {

bool TRessourceEvaluee::DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance) {
    if (!FDependencesCousinage.Contient(ADependance))
        return false;
    const bool horsDomaine = ADependance == TypeDependanceCousinage::cHorsDomaine ||
                             ADependance == TypeDependanceCousinage::cHorsDomaineSelf;
    if (!horsDomaine && ACousinage->DomaineCousinageMemeJour.EstVide() && !ACousinage->AvecDomainesParJour())
        return false;
    FCousinages[size_t(ADependance)].push_back(ACousinage);
    return true;
}

void TRessourceEvaluee::ClearCousinages() noexcept {
    for (TypeListeCousinages& liste : FCousinages)
        liste.clear();
}

bool TRessourceEvaluee::DejaAvecCousinages() const noexcept {
    return std::any_of(FCousinages.begin(), FCousinages.end(), [](const TypeListeCousinages& L) { return !L.empty(); });
}

void TRessourceEvalueeZV::Initialiser(const TRessourceZV& ARessource, const std::vector<uint32_t>& ARelations,
                                      const TypeDomaine& ADomainePresence, const TypeDomaine& ADomainePresenceParEcho) {
    FNumero = ARessource.FNumero;
    FContenu = ARessource.FContenu;
    FRelationsAssociees = ARelations;
    FDomainePresence = ADomainePresence;
    FDomainePresenceParEcho = ADomainePresenceParEcho;
    FSallesReportGroupe.clear();
}

bool TRessourceEvalueeZV::CouvertePar(const TRessourceCousine* ACousine) const {
    const auto* cousine = dynamic_cast<const TRessourceZV*>(ACousine);
    if (!cousine)
        return false;
    if (cousine->FNumero == FNumero)
        return true;
    return (FContenu.Genre == TypeGenreRessource::TD || FContenu.Genre == TypeGenreRessource::Option) &&
           cousine->FContenu.Genre == TypeGenreRessource::Classe;
}

void TRessourceEvalueeZV::DeclarerSalleReportGroupe(TRessourceEvalueeZV* ARessource) {
    if (FSallesReportGroupe.size() == FSallesReportGroupe.capacity())
        FSallesReportGroupe.reserve(FSallesReportGroupe.size() + 10);
    FSallesReportGroupe.push_back(ARessource);
}

void TRessourceEvalueeZV::FreeAvecCousinages(TAllocateurObjets<TRessourceEvalueeZV>& AAllocateurRessources,
                                             TAllocateurObjets<TCousinageZV>& AAllocateurCousinages) {
    for (TypeListeCousinages& liste : FCousinages)
        for (TCousinage* c : liste)
            AAllocateurCousinages.Rendre(static_cast<TCousinageZV*>(c));
    ClearCousinages();
    AAllocateurRessources.Rendre(this);
}

bool TRessourceEvalueeZV::TransfererCousinagesSiJumelles(TBaseXiZV& ABase, uint32_t ACoursOld, uint32_t ACoursNew,
                                                         TRessourceEvalueeZV* AVers) {
    if (!AVers || AVers->FNumero != FNumero || AVers->FDomainePresence != FDomainePresence ||
        AVers->FDomainePresenceParEcho != FDomainePresenceParEcho ||
        AVers->FRelationsAssociees.size() != FRelationsAssociees.size() || AVers->DejaAvecCousinages())
        return false;
    // The relations of each side's own course stand for the course itself, whichever it is.
    const auto neutres = [&ABase](const std::vector<uint32_t>& ARelations, uint32_t ACours) {
        std::vector<uint32_t> r;
        r.reserve(ARelations.size());
        for (uint32_t relation : ARelations) {
            const TypeRelationCours* donnees = ABase.XiRelationCours->Donnees(relation);
            r.push_back(donnees && donnees->NumeroCours == ACours ? 0 : relation);
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    if (neutres(FRelationsAssociees, ACoursOld) != neutres(AVers->FRelationsAssociees, ACoursNew))
        return false;
    for (size_t d = 0; d < FCousinages.size(); ++d) {
        for (TCousinage* c : FCousinages[d])
            c->RessourceEvaluee = AVers;
        AVers->FCousinages[d] = std::move(FCousinages[d]);
        FCousinages[d].clear();
    }
    return true;
}

void TCousinageZV::Initialiser(TBaseXiZV& ABase, TRessourceEvaluee* ARessourceEvaluee,
                               TRessourceCousine* ARessourceCousine, uint32_t ANumeroRelation, uint32_t ANumeroCours,
                               const TypeCoordGrille& ACoordCousin, const TypeDomaine& ADomaineTousJours,
                               const TypeDomaine& ADomaineMemeJour, std::vector<TypeDomaine> ADomainesParJour,
                               const TypeCours& AContenuCours) {
    RessourceEvaluee = ARessourceEvaluee;
    RessourceCousine = ARessourceCousine;
    FNumeroRelation = ANumeroRelation;
    FNumeroCousin = ANumeroCours;
    CoordCousin = ACoordCousin;
    DomaineCousinageTousJours = ADomaineTousJours;
    DomaineCousinageMemeJour = ADomaineMemeJour;
    DomaineCousinageParJour = std::move(ADomainesParJour);
    FContenuCours = AContenuCours;
    DureeCousin = AContenuCours.Duree;
    FCousinProtege = AContenuCours.Protection != TypeProtectionAcces::AccesLibre &&
                     CoursProtegePourUtilisateurCourant(ABase, ANumeroCours);
}

} // namespace zv
