#include "placement/diagnostic/diagnosticplace.h"

#include <algorithm>

namespace zv {

void TypeElementDiagnostic::InitPourRessource(TypeSymptome ASymptome, TRessourceEvaluee* ARessource,
                                              const TypeDomaine& ADomaine) {
    Ressource = ARessource;
    Symptome = ASymptome;
    Domaine = ADomaine;
    NombreGenants = 0;
    RessourcesCousines.Clear();
    InfoGenants = nullptr;
}

int32_t TypeElementDiagnostic::GetGenants(uint32_t ANumeroCoursEvalue, TypeNumerosEtDomaines& AListe) const {
    AListe.clear();
    for (const TInfoGenant* g = InfoGenants; g; g = g->InfoSuivante)
        AListe.push_back({g->NumeroCousin ? g->NumeroCousin : ANumeroCoursEvalue, g->Domaine, g->Contribution});
    return int32_t(AListe.size());
}

TDiagnosticPlace::TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial)
    : FDomaineInitial(ADomaineDiagInitial), FDomaineDiag(ADomaineDiagInitial) {}

void TDiagnosticPlace::Clear() {
    FDomaineDiag = FDomaineInitial;
    FSymptomes = TypeSymptomes();
    // The genants go back to the allocator's free list: its blocks stay for the next place.
    for (int32_t i = 0; i < FNbElements; ++i) {
        TypeElementDiagnostic& element = FElements[size_t(i)];
        element.RessourcesCousines.Clear();
        for (TInfoGenant* g = element.InfoGenants; g;) {
            TInfoGenant* suivant = g->InfoSuivante;
            FAllocateurGenants.Rendre(g);
            g = suivant;
        }
        element.InfoGenants = nullptr;
    }
    FNbElements = 0;
}

void TDiagnosticPlace::ClearPourDomaine(const TypeDomaine& ADomaine) {
    Clear();
    FDomaineDiag = ADomaine;
}

int32_t TDiagnosticPlace::Ajouter(const TypeElementDiagnostic& AElement) {
    if (FNbElements >= FElementsAlloues) {
        FElementsAlloues += 10;
        FElements.resize(size_t(FElementsAlloues));
    }
    TypeElementDiagnostic& element = FElements[size_t(FNbElements)];
    element = AElement;
    element.InfoGenants = nullptr;
    element.NombreGenants = 0;
    FSymptomes.Inclure(AElement.Symptome);
    return FNbElements++;
}

void TDiagnosticPlace::AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                                     int32_t AContribution) {
    if (ARefDiag < 0 || ARefDiag >= FNbElements || ADomaine.EstVide())
        return;
    TypeElementDiagnostic& element = FElements[size_t(ARefDiag)];
    TInfoGenant* genant = FAllocateurGenants.Nouveau();
    genant->Domaine = ADomaine;
    genant->NumeroCousin = ANumeroGenant;
    genant->Contribution = AContribution;
    genant->InfoSuivante = element.InfoGenants;
    element.InfoGenants = genant;
    ++element.NombreGenants;
}

void TDiagnosticPlace::SetSymptomeHorsGrille() {
    TypeElementDiagnostic element;
    element.InitPourCours(TypeSymptome::_DHorsGrille, TypeDomaine::Complet());
    Ajouter(element);
}

TypeDomaine TDiagnosticPlace::DomaineDesSymptomes(const TypeSymptomes& ASymptomes) const {
    TypeDomaine domaine;
    for (int32_t i = 0; i < FNbElements; ++i)
        if (ASymptomes.Contient(FElements[size_t(i)].Symptome))
            domaine.AjouterDomaine(FElements[size_t(i)].Domaine);
    return domaine;
}

QString TDiagnosticPlace::Dump(const QString& APrefixe) const {
    return APrefixe + TexteSymptomes(FSymptomes);
}

int32_t TDiagnosticPlace::AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage,
                                                     const TypeDomaine& ADomaine) {
    TypeElementDiagnostic element;
    element.InitPourRessource(ASymptome, ACousinage.RessourceEvaluee, ADomaine);
    if (FAvecRessourcesCousines && ACousinage.RessourceCousine)
        element.RessourcesCousines.Add(ACousinage.RessourceCousine);
    const int32_t position = Ajouter(element);
    AjouterGenant(position, ACousinage.FNumeroCousin, ADomaine, 1);
    return position;
}

TypeSymptomes TDiagnosticPlace::TousSymptomes(const TypeDomaine& ADomaine) const {
    TypeSymptomes symptomes;
    for (int32_t i = 0; i < FNbElements; ++i)
        if (!FElements[size_t(i)].Domaine.EstDisjoint(ADomaine))
            symptomes.Inclure(FElements[size_t(i)].Symptome);
    return symptomes;
}

TypeSymptomes TDiagnosticPlace::TousSymptomesSemaine(uint32_t ASemaine) const {
    TypeSymptomes symptomes;
    for (int32_t i = 0; i < FNbElements; ++i)
        if (FElements[size_t(i)].Domaine.Contient(ASemaine))
            symptomes.Inclure(FElements[size_t(i)].Symptome);
    return symptomes;
}

TypeListeDiagnostics TDiagnosticPlace::TousElements(const TypeDomaine& ADomaine) const {
    TypeListeDiagnostics liste;
    for (int32_t i = 0; i < FNbElements; ++i) {
        const TypeDomaine commun = FElements[size_t(i)].Domaine * ADomaine;
        if (commun.EstVide())
            continue;
        liste.push_back(FElements[size_t(i)]);
        liste.back().Domaine = commun;
    }
    return liste;
}

TypeListeDiagnostics TDiagnosticPlaceCours::GetListeDiagnosticsDeRessource(uint32_t ANumeroRessource,
                                                                           uint32_t ANumeroRelationCours) const {
    TypeListeDiagnostics liste;
    for (int32_t i = 0; i < FNbElements; ++i) {
        const TypeElementDiagnostic& element = FElements[size_t(i)];
        const auto* ressource = dynamic_cast<const TRessourceEvalueeZV*>(element.Ressource);
        if (!ressource || ressource->FNumero != ANumeroRessource)
            continue;
        if (ANumeroRelationCours == 0) {
            liste.push_back(element);
            continue;
        }
        for (uint32_t relation : ressource->FRelationsAssociees)
            if (relation == ANumeroRelationCours)
                liste.push_back(element);
    }
    return liste;
}

TypeDomaine TDiagnosticPlaceCours::DomaineDesSymptomesDeRessource(const TypeSymptomes& ASymptomes,
                                                                  uint32_t ANumeroRessource,
                                                                  uint32_t ANumeroRelationCours) const {
    TypeDomaine domaine;
    for (const TypeElementDiagnostic& element : GetListeDiagnosticsDeRessource(ANumeroRessource, ANumeroRelationCours))
        if (ASymptomes.Contient(element.Symptome))
            domaine.AjouterDomaine(element.Domaine);
    return domaine;
}

void TDomaineParSymptomeEtRessource::AddEltDiag(const TypeElementDiagnostic& AElement) {
    const TypeCouple couple{AElement.Ressource, AElement.Symptome};
    const auto [it, nouveau] = FIndex.try_emplace(couple, FEntrees.size());
    if (nouveau)
        FEntrees.push_back({couple, AElement.Domaine});
    else
        FEntrees[it->second].Domaine.AjouterDomaine(AElement.Domaine);
}

TypeElementDiagnostic TDomaineParSymptomeEtRessource::CoupleToEltDiag(const TypeEntree& AEntree) {
    TypeElementDiagnostic element;
    element.InitPourRessource(AEntree.Couple.Symptome, AEntree.Couple.Ressource, AEntree.Domaine);
    return element;
}

} // namespace zv
