#include "services/verificationcoherence.h"

#include "model/base/basexizv.h"
#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/courses/servicecours.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/links/servicepartition.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/servicesressource.h"
#include "queries/courses/derniereoperationcours.h"
#include "queries/resources/requetesressources.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "services/servicedemipension.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zv {

namespace verificationcoherence {

using C = TypeCauseReparation;
using E = TypeEtatCours;
using P = TypeParenteCours;

// The bases in a whole-base pass; the user-interface thread only touches it.
std::vector<const TBaseXiZV*>& BasesEnVerification() {
    static std::vector<const TBaseXiZV*> bases;
    return bases;
}

struct TPasseBase {
    explicit TPasseBase(const TBaseXiZV& ABase) : FBase(&ABase) { BasesEnVerification().push_back(FBase); }
    ~TPasseBase() {
        auto& bases = BasesEnVerification();
        bases.erase(std::find(bases.begin(), bases.end(), FBase));
    }
    TPasseBase(const TPasseBase&) = delete;
    TPasseBase& operator=(const TPasseBase&) = delete;
    const TBaseXiZV* FBase;
};

// The tracking of the last course operation, suspended for the life of the object unless
// ADejaSuspendu says the check has suspended it already.
struct TSuiviSuspendu {
    TSuiviSuspendu(TBaseXiZV& ABase, bool& ADejaSuspendu) : FBase(ABase), FDejaSuspendu(ADejaSuspendu), FActif(!ADejaSuspendu) {
        if (FActif) {
            TGestionDerniereOperationCours::Activer(&FBase, false);
            FDejaSuspendu = true;
        }
    }
    ~TSuiviSuspendu() {
        if (FActif) {
            FDejaSuspendu = false;
            TGestionDerniereOperationCours::Activer(&FBase, true);
        }
    }
    TSuiviSuspendu(const TSuiviSuspendu&) = delete;
    TSuiviSuspendu& operator=(const TSuiviSuspendu&) = delete;
    TBaseXiZV& FBase;
    bool& FDejaSuspendu;
    bool FActif;
};

// A placement counted in progress for the life of the object.
struct TPlacementCompte {
    explicit TPlacementCompte(TBaseXiZV& ABase) : FBase(ABase) { FBase.IncrementerPlacementsEnCours(); }
    ~TPlacementCompte() { FBase.DecrementerPlacementsEnCours(); }
    TPlacementCompte(const TPlacementCompte&) = delete;
    TPlacementCompte& operator=(const TPlacementCompte&) = delete;
    TBaseXiZV& FBase;
};

template <class I>
Ref<I> Service(TBaseXiZV& ABase) {
    TListeProxiesServicesInvocables* liste = ABase.Proxies();
    if (!liste || !liste->ProxyRecense(I::IID))
        return {};
    return liste->GetService<I>();
}

// Runs AAppel; an exception leaves things as they were. False when it raised.
template <class F>
bool Garde(F&& AAppel) {
    try {
        AAppel();
        return true;
    } catch (...) {
        return false;
    }
}

bool EstPlace(E AEtat) { return AEtat == E::Impose || AEtat == E::TjsPose || AEtat == E::Pose; }
bool MemeDomaine(const TypeDomaine& A, const TypeDomaine& B) { return A.Valeur() == B.Valeur(); }
const TypeDomaine CDomainePlein = TypeDomaine::Complet();

constexpr int32_t CMaxSemaines = 999;

} // namespace verificationcoherence

using namespace verificationcoherence;

bool VerificationBaseEnCours(const TBaseXiZV& ABase) {
    const auto& bases = BasesEnVerification();
    return std::find(bases.begin(), bases.end(), &ABase) != bases.end();
}

TVerificationCoherence::TVerificationCoherence(TBaseXiZV& ABase, bool ACorrectionDemandee, bool AToutVerifier)
    : FBase(ABase), FCorrection(ACorrectionDemandee), FToutVerifier(AToutVerifier) {}

// ---- causes

void TVerificationCoherence::SignalerCause(TypeCauseReparation ACause) { FCausesTrouvees.Inclure(ACause); }

void TVerificationCoherence::SignalerCauseCours(uint32_t ACours, TypeCauseReparation ACause, bool ACollecter) {
    FCausesTrouvees.Inclure(ACause);
    TXiCours& table = *FBase.XiCours;
    const TypeCours* stocke = table.Donnees(ACours);
    if (!stocke)
        return;
    if (!stocke->CauseReparation.Contient(ACause)) {
        TypeCours cours = *stocke;
        cours.CauseReparation.Inclure(ACause);
        Garde([&] { table.ModifierArticle(ACours, cours); });
    }
    if (!ACollecter || !FToutVerifier || !FCollecte || ACause == C::RelationRessourceInvalide || ACause == C::NumeroCoursPereNul)
        return;
    const TypeCours* cours = table.Donnees(ACours);
    if (cours && !cours->CoursMobile && (ACause == C::DomainePotentielInvalide || ACause == C::NombreSeancesInvalide))
        return;
    uint32_t collecte = ACours;
    if (cours && cours->ParenteCours == P::CoursFils)
        if (const uint32_t pere = PereDe(ACours))
            collecte = pere;
    FCoursSignales.insert(collecte);
}

void TVerificationCoherence::SignalerCauseRessource(uint32_t ARessource, TypeCauseReparation ACause) {
    FCausesTrouvees.Inclure(ACause);
    TXiRessource& table = *FBase.XiRessource;
    const TypeRessource* stockee = table.Donnees(ARessource);
    if (!stockee || stockee->CauseReparation.Contient(ACause))
        return;
    TypeRessource ressource = *stockee;
    ressource.CauseReparation.Inclure(ACause);
    Garde([&] { table.ModifierArticle(ARessource, ressource); });
}

bool TVerificationCoherence::EcrireCours(uint32_t ACours, const TypeCours& ACoursVoulu) {
    return Garde([&] { FBase.XiCours->ModifierArticle(ACours, ACoursVoulu); });
}

bool TVerificationCoherence::EcrireRessource(uint32_t ARessource, const TypeRessource& ARessourceVoulue) {
    return Garde([&] { FBase.XiRessource->ModifierArticle(ARessource, ARessourceVoulue); });
}

void TVerificationCoherence::Appliquer(uint32_t ACours, const TypeCours& AVoulu) {
    const TypeCours* stocke = FBase.XiCours->Donnees(ACours);
    if (!stocke)
        return;
    // The differences first, read in place; the causes are written afterwards.
    const TypeCours& avant = *stocke;
    const bool pere = avant.ParenteCours == P::CoursPere;
    const TypeParenteCours parenteAvant = avant.ParenteCours;
    const TypeEtatCours etatAvant = avant.Etat;
    std::array<C, 12> causes{};
    size_t nombre = 0;
    const auto noter = [&](bool ADifferent, C ACause) {
        if (ADifferent)
            causes[nombre++] = ACause;
    };
    noter(avant.ParenteCours != AVoulu.ParenteCours, C::ParenteInvalide);
    noter(avant.Duree != AVoulu.Duree, C::DureeInvalide);
    noter(avant.Etat != AVoulu.Etat, pere ? C::EtatPereInvalide : C::EtatInvalide);
    noter(avant.Place != AVoulu.Place, pere ? C::PlacePereInvalide : C::PlaceInvalide);
    noter(!MemeDomaine(avant.DomaineCours, AVoulu.DomaineCours), C::DomaineCoursInvalide);
    noter(!MemeDomaine(avant.DomainePotentiel, AVoulu.DomainePotentiel), C::DomainePotentielInvalide);
    noter(avant.NombreSemaines != AVoulu.NombreSemaines, C::NombreSeancesInvalide);
    noter(avant.Fractionnement != AVoulu.Fractionnement, C::FractionnementInvalide);
    noter(avant.CoursMobile != AVoulu.CoursMobile, C::MobiliteInvalide);
    TypeEnsembleCompactabilite compactAvant = avant.Compactabilite, compactVoulu = AVoulu.Compactabilite;
    compactAvant.Exclure(TypeGenreCompactabilite::NonIdentique);
    compactVoulu.Exclure(TypeGenreCompactabilite::NonIdentique);
    noter(!(compactAvant == compactVoulu), C::CompactabiliteInvalide);
    noter(avant.Protection != AVoulu.Protection || avant.Proprietaire != AVoulu.Proprietaire, C::ProtectionInvalide);
    const bool different = nombre != 0;
    for (size_t i = 0; i < nombre; ++i)
        SignalerCauseCours(ACours, causes[i], true);
    if (!different || !FCorrection)
        return;
    const TypeCours* actuel = FBase.XiCours->Donnees(ACours);
    if (!actuel)
        return;
    TypeCours ecrit = AVoulu;
    ecrit.CauseReparation = actuel->CauseReparation;
    if (parenteAvant == P::CoursPere && ecrit.ParenteCours == P::CoursSimple && EstPlace(ecrit.Etat))
        ecrit.Etat = E::APoser;
    if (ecrit.Etat == E::EnEchec && etatAvant != E::EnEchec)
        ecrit.RaisonEchec = TypeRaisonEchec::Indetermine;
    EcrireCours(ACours, ecrit);
}

// ---- links

namespace verificationcoherence {

// Lists per course from (course, value) pairs, in the pairs' order within a course.
void Ranger(std::vector<std::pair<uint32_t, uint32_t>>& APaires, size_t ATaille, std::vector<uint32_t>& ADebuts,
            std::vector<uint32_t>& AValeurs) {
    ADebuts.assign(ATaille + 1, 0);
    for (const auto& paire : APaires)
        if (paire.first < ATaille)
            ++ADebuts[paire.first + 1];
    for (size_t i = 1; i <= ATaille; ++i)
        ADebuts[i] += ADebuts[i - 1];
    AValeurs.assign(ADebuts[ATaille], 0);
    std::vector<uint32_t> suivant(ADebuts.begin(), ADebuts.end() - 1);
    for (const auto& paire : APaires)
        if (paire.first < ATaille)
            AValeurs[suivant[paire.first]++] = paire.second;
}

} // namespace verificationcoherence

void TVerificationCoherence::CopierLiens() {
    auto copie = std::make_unique<TCopieLiens>();
    // Past the highest record number (free numbers included).
    const auto borne = [](const TCustomXi& ATable) { return uint32_t(ATable.NbArticles() + ATable.Libres().Count()) + 1; };
    const size_t taille = borne(*FBase.XiCours);
    // The relations of each course, counted then placed, in relation order.
    const TXiRelationCours& relations = *FBase.XiRelationCours;
    const uint32_t fin = borne(relations);
    std::vector<uint32_t>& debuts = copie->Liens.Debuts;
    debuts.assign(taille + 1, 0);
    for (uint32_t n = 1; n < fin; ++n)
        if (const TypeRelationCours* r = relations.Donnees(n); r && r->NumeroCours < taille)
            ++debuts[r->NumeroCours + 1];
    for (size_t i = 1; i <= taille; ++i)
        debuts[i] += debuts[i - 1];
    copie->Liens.Valeurs.assign(debuts[taille], 0);
    {
        std::vector<uint32_t> suivant(debuts.begin(), debuts.end() - 1);
        for (uint32_t n = 1; n < fin; ++n)
            if (const TypeRelationCours* r = relations.Donnees(n); r && r->NumeroCours < taille)
                copie->Liens.Valeurs[suivant[r->NumeroCours]++] = n;
    }
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    TCardinalDynArray numeros;
    // Parent relations in child order, as the parent index gives them.
    FBase.XiRelationParenteCours->ListeNumeros(numeros);
    std::vector<std::pair<uint32_t, uint32_t>> parFils;
    parFils.reserve(size_t(numeros.size()));
    for (const uint32_t n : std::as_const(numeros))
        parFils.emplace_back(FBase.XiRelationParenteCours->ArticleExistant(n).NumeroCoursFils, n);
    std::sort(parFils.begin(), parFils.end());
    Ranger(parFils, taille, copie->RelationsFils.Debuts, copie->RelationsFils.Valeurs);
    paires.clear();
    for (const auto& [fils, relation] : parFils)
        paires.emplace_back(FBase.XiRelationParenteCours->ArticleExistant(relation).NumeroCoursPere, relation);
    Ranger(paires, taille, copie->RelationsPere.Debuts, copie->RelationsPere.Valeurs);
    for (auto& paire : paires)
        paire.second = FBase.XiRelationParenteCours->ArticleExistant(paire.second).NumeroCoursFils;
    Ranger(paires, taille, copie->Fils.Debuts, copie->Fils.Valeurs);
    FCopie = std::move(copie);
}

TListeNumerosVerification TVerificationCoherence::LiensDe(uint32_t ACours) const {
    if (FCopie)
        return TListeNumerosVerification(FCopie->Liens.De(ACours));
    return TListeNumerosVerification(FBase.XiRelationCours->RelationsDeCours(ACours));
}

TListeNumerosVerification TVerificationCoherence::LiensDeEtRessource(uint32_t ACours, uint32_t ARessource) const {
    if (!FCopie)
        return TListeNumerosVerification(FBase.XiRelationCours->RelationsDeCoursEtRessource(ACours, ARessource));
    TCardinalDynArray liens;
    for (const uint32_t lien : FCopie->Liens.De(ACours))
        if (FBase.XiRelationCours->ArticleExistant(lien).NumeroRessource == ARessource)
            liens.append(lien);
    return TListeNumerosVerification(std::move(liens));
}

TListeNumerosVerification TVerificationCoherence::FilsDe(uint32_t APere) const {
    if (FCopie)
        return TListeNumerosVerification(FCopie->Fils.De(APere));
    return TListeNumerosVerification(FBase.XiRelationParenteCours->CoursFils(APere));
}

TListeNumerosVerification TVerificationCoherence::RelationsDePere(uint32_t APere) const {
    if (FCopie)
        return TListeNumerosVerification(FCopie->RelationsPere.De(APere));
    return TListeNumerosVerification(FBase.XiRelationParenteCours->RelationsDePere(APere));
}

TListeNumerosVerification TVerificationCoherence::RelationsDeFils(uint32_t AFils) const {
    if (FCopie)
        return TListeNumerosVerification(FCopie->RelationsFils.De(AFils));
    return TListeNumerosVerification(FBase.XiRelationParenteCours->RelationsDeFils(AFils));
}

uint32_t TVerificationCoherence::PereDe(uint32_t AFils) const {
    if (!FCopie)
        return FBase.XiRelationParenteCours->CoursPere(AFils);
    const std::span<const uint32_t> relations = FCopie->RelationsFils.De(AFils);
    return relations.empty() ? 0 : FBase.XiRelationParenteCours->ArticleExistant(relations.front()).NumeroCoursPere;
}

// ---- one course

bool TVerificationCoherence::VerifierCoursNumero(uint32_t ANumeroCours) {
    TXiCours& table = *FBase.XiCours;
    const TypeCours* cours = table.Donnees(ANumeroCours);
    if (!cours)
        return true;
    const TSuiviSuspendu suivi(FBase, FSuiviSuspendu);
    if (!cours->CauseReparation.EstVide()) {
        TypeCours vide = *cours;
        vide.CauseReparation = {};
        EcrireCours(ANumeroCours, vide);
    }
    ControlerCours(ANumeroCours);
    return FCausesTrouvees.EstVide();
}

void TVerificationCoherence::ControlerCours(uint32_t ANumeroCours) {
    TXiCours& table = *FBase.XiCours;
    const TypeCours* cours = table.Donnees(ANumeroCours);
    if (!cours || cours->Persistance == TypePersistance::epLocale)
        return;
    const TSuiviSuspendu suivi(FBase, FSuiviSuspendu);
    uint32_t numero = ANumeroCours;
    // 1. A father course with fewer than two children is compacted.
    if (cours->ParenteCours == P::CoursPere && FilsDe(numero).size() < 2)
        numero = Compacter(numero);
    if (Arret() || !table.Existe(numero))
        return;
    ControlerParente(numero);
    if (Arret() || !table.Existe(numero))
        return;
    if (!ControlerCoursSansRessource(numero) || Arret())
        return;
    ControlerDureeProtectionPlace(numero);
    if (Arret())
        return;
    ControlerDomaines(numero);
    if (Arret() || !table.Existe(numero))
        return;
    ControlerRelations(numero);
    if (Arret() || !table.Existe(numero))
        return;
    const TypeCours& apres = table.ArticleExistant(numero);
    if (apres.ParenteCours == P::CoursPere)
        ControlerCompactabiliteFils(numero);
    else if (apres.ParenteCours == P::CoursFils)
        if (const uint32_t pere = PereDe(numero))
            ControlerCompactabiliteFils(pere);
}

uint32_t TVerificationCoherence::Compacter(uint32_t ACours) {
    SignalerCauseCours(ACours, C::CompactageInvalide, true);
    if (!FCorrection || FBase.PlacementEnCours())
        return ACours;
    const Ref<IServiceCours> service = Service<IServiceCours>(FBase);
    if (!service)
        return ACours;
    uint32_t resultat = ACours;
    Garde([&] {
        const uint32_t cours[] = {ACours};
        QList<uint32_t> destination;
        service->CompacterTableau(cours, destination, OOT_AnnulerSiErreur);
        if (!destination.isEmpty() && FBase.XiCours->Existe(destination.front()))
            resultat = destination.front();
    });
    return resultat;
}

void TVerificationCoherence::ControlerParente(uint32_t ACours) {
    TXiCours& cours = *FBase.XiCours;
    TXiRelationParenteCours& parentes = *FBase.XiRelationParenteCours;
    const auto supprimerRelation = [&](uint32_t ARelation) {
        SignalerCauseCours(ACours, C::RelationParenteInvalide, true);
        if (FCorrection)
            Garde([&] { parentes.Supprimer(ARelation); });
    };
    const auto devenirSimple = [&] {
        TypeCours voulu = cours.ArticleExistant(ACours);
        voulu.ParenteCours = P::CoursSimple;
        Appliquer(ACours, voulu);
    };
    const TypeCours& c = cours.ArticleExistant(ACours);
    switch (c.ParenteCours) {
    case P::CoursPere: {
        for (const uint32_t relation : RelationsDeFils(ACours))
            supprimerRelation(relation);
        int32_t fils = 0;
        for (const uint32_t relation : RelationsDePere(ACours)) {
            const uint32_t numeroFils = parentes.ArticleExistant(relation).NumeroCoursFils;
            const TypeCours* f = cours.Donnees(numeroFils);
            if (f && f->ParenteCours == P::CoursFils && RelationsDeFils(numeroFils).size() == 1)
                ++fils;
            else
                supprimerRelation(relation);
        }
        if (fils == 0)
            devenirSimple();
        break;
    }
    case P::CoursFils: {
        for (const uint32_t relation : RelationsDePere(ACours))
            supprimerRelation(relation);
        bool pereTrouve = false;
        for (const uint32_t relation : RelationsDeFils(ACours)) {
            const TypeCours* pere = cours.Donnees(parentes.ArticleExistant(relation).NumeroCoursPere);
            if (!pereTrouve && pere && pere->ParenteCours == P::CoursPere)
                pereTrouve = true;
            else
                supprimerRelation(relation);
        }
        if (!pereTrouve)
            devenirSimple();
        break;
    }
    case P::CoursSimple:
        for (const uint32_t relation : RelationsDePere(ACours))
            supprimerRelation(relation);
        for (const uint32_t relation : RelationsDeFils(ACours))
            supprimerRelation(relation);
        break;
    }
}

void TVerificationCoherence::SupprimerCours(uint32_t ACours) {
    const Ref<IServiceCours> service = Service<IServiceCours>(FBase);
    if (!service)
        return;
    const TPlacementCompte placement(FBase);
    Garde([&] {
        const uint32_t cours[] = {ACours};
        service->SupprimerTableau(cours, CDomainePlein, false, true, false, 0, OOT_ContinuerSiErreurRetourSucces);
    });
}

bool TVerificationCoherence::ControlerCoursSansRessource(uint32_t ACours) {
    TXiCours& table = *FBase.XiCours;
    const TXiRelationCours& relations = *FBase.XiRelationCours;
    const TypeCours& c = table.ArticleExistant(ACours);
    uint32_t pere = ACours;
    if (c.ParenteCours == P::CoursFils)
        pere = PereDe(ACours);
    const bool avecPere = pere && table.EstCoursPere(pere);
    const TListeNumerosVerification fils = avecPere ? FilsDe(pere) : TListeNumerosVerification();
    const std::span<const uint32_t> famille = avecPere ? fils.Vue() : std::span<const uint32_t>(&ACours, 1);
    for (const uint32_t numero : famille) {
        if (Arret())
            break;
        const TypeDomaine domaine = table.DomaineDuCours(numero);
        const TListeNumerosVerification liens = LiensDe(numero);
        const bool avecRessource = std::any_of(liens.begin(), liens.end(), [&](uint32_t ALien) {
            return domaine.EstVide() || !(relations.ArticleExistant(ALien).DomaineRelation * domaine).EstVide();
        });
        if (avecRessource)
            continue;
        SignalerCauseCours(numero, C::CoursSansRessource, true);
        if (!FCorrection)
            continue;
        if (const TypeCours* f = table.Donnees(numero); f && (f->Etat == E::Impose || f->Etat == E::TjsPose)) {
            TypeCours pose = *f;
            pose.Etat = E::Pose;
            EcrireCours(numero, pose);
        }
        SupprimerCours(numero);
    }
    return table.Existe(ACours);
}

void TVerificationCoherence::ControlerDureeProtectionPlace(uint32_t ACours) {
    TXiCours& table = *FBase.XiCours;
    const TParametresTemps& temps = *FBase.ParametresTemps;
    const int32_t parJour = temps.GetPlacesParJour();
    const int32_t nombrePlaces = temps.NombrePlacesParSemaine();
    // 4. Duration; 5. protection (the record copied only when it must change).
    const TypeCours& stocke = table.ArticleExistant(ACours);
    const int32_t duree = stocke.Duree <= 0 ? temps.PlacesParHeure() : std::min(stocke.Duree, parJour);
    const bool libre = stocke.ParenteCours != P::CoursFils && stocke.Proprietaire == 0;
    if (duree != stocke.Duree || (libre && stocke.Protection != TypeProtectionAcces::AccesLibre)) {
        TypeCours voulu = stocke;
        voulu.Duree = duree;
        if (libre)
            voulu.Protection = TypeProtectionAcces::AccesLibre;
        Appliquer(ACours, voulu);
    }
    if (Arret())
        return;
    const TypeCours& c = table.ArticleExistant(ACours);
    const TListeNumerosVerification fils =
        c.ParenteCours == P::CoursPere ? FilsDe(ACours) : TListeNumerosVerification();
    for (const uint32_t f : fils) {
        TypeCours enfant = table.ArticleExistant(f);
        enfant.Protection = table.ArticleExistant(ACours).Protection;
        enfant.Proprietaire = table.ArticleExistant(ACours).Proprietaire;
        Appliquer(f, enfant);
    }
    // 6. Place and state.
    const auto placer = [&](uint32_t ANumero) {
        const TypeCours& lu = table.ArticleExistant(ANumero);
        const bool avecPlace = lu.Place >= 0 && lu.Place < nombrePlaces;
        const bool etatConnu = uint8_t(lu.Etat) <= uint8_t(E::NonPlacable);
        const bool deborde = avecPlace && parJour > 0 && lu.Place % parJour + lu.Duree > parJour;
        if (!etatConnu || EstPlace(lu.Etat) != avecPlace || deborde || lu.Place > nombrePlaces || lu.Place < 0) {
            TypeCours v = lu;
            v.Place = nombrePlaces;
            v.Etat = E::EnEchec;
            Appliquer(ANumero, v);
        }
    };
    if (c.ParenteCours != P::CoursPere) {
        placer(ACours);
        return;
    }
    E etat = E::NonPlacable;
    bool avecFils = false;
    for (const uint32_t f : fils) {
        if (Arret())
            return;
        placer(f);
        if (const TypeCours* enfant = table.Donnees(f)) {
            etat = avecFils ? EtatPrioritaire(etat, enfant->Etat) : enfant->Etat;
            avecFils = true;
        }
    }
    TypeCours pere = table.ArticleExistant(ACours);
    pere.Place = nombrePlaces;
    if (avecFils)
        pere.Etat = etat;
    Appliquer(ACours, pere);
}

void TVerificationCoherence::ControlerDomaines(uint32_t ACours) {
    TXiCours& table = *FBase.XiCours;
    const TypeCours& c = table.ArticleExistant(ACours);
    if (c.ParenteCours == P::CoursFils)
        return;
    const auto clipper = [](TypeCours& AVoulu) {
        AVoulu.DomaineCours = AVoulu.DomaineCours * CDomainePlein;
        AVoulu.DomainePotentiel = AVoulu.DomainePotentiel * CDomainePlein + AVoulu.DomaineCours;
    };
    if (c.ParenteCours == P::CoursSimple) {
        TypeCours v = c;
        clipper(v);
        const int32_t semainesPotentielles = v.DomainePotentiel.NombreSemaines();
        if (v.Fractionnement != TypeGenreFractionnement::Superposable && semainesPotentielles < v.NombreSemaines)
            v.NombreSemaines = semainesPotentielles;
        if (v.Fractionnement == TypeGenreFractionnement::Superposable && !v.CoursMobile) {
            if (v.DomaineCours.NombreSemaines() == v.NombreSemaines)
                v.Fractionnement = TypeGenreFractionnement::SansSuperposition;
            else
                v.CoursMobile = true;
        }
        if (!v.CoursMobile) {
            if (v.DomaineCours.EstVide() && !v.DomainePotentiel.EstVide())
                v.DomaineCours = v.DomainePotentiel;
            else
                v.DomainePotentiel = v.DomaineCours;
            v.NombreSemaines = v.DomaineCours.NombreSemaines();
        } else if (EstPlace(v.Etat)) {
            v.NombreSemaines = v.DomaineCours.NombreSemaines();
        } else {
            v.DomaineCours.Vider();
            v.NombreSemaines = std::clamp(v.NombreSemaines, 1, CMaxSemaines);
        }
        Appliquer(ACours, v);
        return;
    }
    // A father course and its children.
    const TListeNumerosVerification numerosFils = FilsDe(ACours);
    std::vector<TypeCours> fils;
    fils.reserve(numerosFils.size());
    TypeDomaine uPot, uDom, uPl;
    int32_t nPl = 0, nNp = 0;
    bool mobiliteFils = false, chevauchement = false;
    for (const uint32_t f : numerosFils) {
        TypeCours v = table.ArticleExistant(f);
        clipper(v);
        // Any overlap among the children counts, not only the last child's.
        if (!(v.DomaineCours * uDom).EstVide())
            chevauchement = true;
        uPot = uPot + v.DomainePotentiel;
        uDom = uDom + v.DomaineCours;
        if (EstPlace(v.Etat)) {
            v.NombreSemaines = v.DomaineCours.NombreSemaines();
            uPl = uPl + v.DomaineCours;
            nPl += v.NombreSemaines;
        } else {
            if (v.NombreSemaines == 0)
                v.NombreSemaines = 1;
            nNp += v.NombreSemaines;
        }
        if (v.CoursMobile && !MemeDomaine(v.DomaineCours, v.DomainePotentiel))
            mobiliteFils = true;
        fils.push_back(v);
    }
    nNp = std::max(0, std::min(nNp, CMaxSemaines - nPl));
    const int32_t total = nPl + nNp;
    TypeCours pere = c;
    clipper(pere);
    const bool superposable = chevauchement || uPl.NombreSemaines() < nPl || uPot.NombreSemaines() < total;
    const TypeGenreFractionnement fractionnement = superposable ? TypeGenreFractionnement::Superposable : pere.Fractionnement;
    const bool mobile = mobiliteFils || pere.CoursMobile || superposable;
    pere.Fractionnement = fractionnement;
    pere.CoursMobile = mobile;
    pere.DomaineCours = uDom;
    if (mobile) {
        pere.NombreSemaines = total;
        pere.DomainePotentiel = uPot;
    } else {
        pere.DomainePotentiel = uDom;
        pere.NombreSemaines = pere.DomaineCours.NombreSemaines();
    }
    int32_t reste = nNp;
    TCardinalDynArray aSupprimer;
    TypeDomaine domainePlaces;
    for (size_t i = 0; i < fils.size(); ++i) {
        TypeCours& v = fils[i];
        const bool place = EstPlace(v.Etat);
        v.Fractionnement = fractionnement;
        v.CoursMobile = mobile;
        if (!mobile)
            v.DomainePotentiel = v.DomaineCours;
        else if (superposable)
            v.DomainePotentiel = uPot;
        else
            v.DomainePotentiel = uPot - uDom + (place ? v.DomaineCours : TypeDomaine());
        if (!mobile || place) {
            v.NombreSemaines = v.DomaineCours.NombreSemaines();
        } else {
            v.DomaineCours.Vider();
            if (reste == 0) {
                if (FCorrection)
                    aSupprimer.push_back(numerosFils[i]);
            } else if (reste >= v.NombreSemaines) {
                reste -= v.NombreSemaines;
            } else {
                // The children after it draw from what is left: nothing.
                v.NombreSemaines = reste;
                reste = 0;
            }
        }
        if (FCorrection && v.NombreSemaines == 0 &&
            std::find(aSupprimer.begin(), aSupprimer.end(), numerosFils[i]) == aSupprimer.end())
            aSupprimer.push_back(numerosFils[i]);
        if (place)
            domainePlaces = domainePlaces + v.DomaineCours;
    }
    if (mobile) {
        pere.NombreSemaines = total;
        pere.DomaineCours = domainePlaces;
    } else {
        pere.NombreSemaines = pere.DomaineCours.NombreSemaines();
        pere.DomaineCours = pere.DomainePotentiel;
    }
    Appliquer(ACours, pere);
    for (size_t i = 0; i < fils.size() && !Arret(); ++i)
        Appliquer(numerosFils[i], fils[i]);
    for (const uint32_t f : aSupprimer)
        SupprimerCours(f);
}

void TVerificationCoherence::ControlerRelations(uint32_t ACours) {
    TXiCours& table = *FBase.XiCours;
    TXiRelationCours& relations = *FBase.XiRelationCours;
    const TXiRessource& ressources = *FBase.XiRessource;
    const Ref<IServiceCours> service = FCorrection ? Service<IServiceCours>(FBase) : Ref<IServiceCours>();
    const TypeParenteCours parente = table.ArticleExistant(ACours).ParenteCours;
    const TypeDomaine domainePotentiel = table.ArticleExistant(ACours).DomainePotentiel;
    // Duplicated relations of one resource; a room group may appear once per room.
    // (resource, relation) pairs in relation order within each resource.
    const TListeNumerosVerification tousLiens = LiensDe(ACours);
    std::vector<std::pair<uint32_t, uint32_t>>& paires = FPaires;
    paires.clear();
    for (const uint32_t lien : tousLiens)
        paires.emplace_back(relations.ArticleExistant(lien).NumeroRessource, lien);
    if (paires.size() > 1)
        std::sort(paires.begin(), paires.end());
    std::vector<uint32_t>& ordreRessources = FOrdreRessources;
    ordreRessources.clear();
    for (size_t debut = 0; debut < paires.size();) {
        size_t fin = debut;
        while (fin < paires.size() && paires[fin].first == paires[debut].first)
            ++fin;
        const uint32_t ressource = paires[debut].first;
        ordreRessources.push_back(ressource);
        const size_t premier = debut;
        debut = fin;
        if (fin - premier <= 1)
            continue;
        const TypeRessource* r = ressources.Donnees(ressource);
        const size_t permis = r && r->Genre == TypeGenreRessource::Salle && r->NombreSalles > 1 ? size_t(r->NombreSalles) : 1;
        if (fin - premier <= permis)
            continue;
        std::vector<uint32_t> liens;
        for (size_t k = premier; k < fin; ++k)
            liens.push_back(paires[k].second);
        SignalerCauseCours(ACours, C::DoublonRelationCours, true);
        if (!service)
            continue;
        TypeDomaine fusion;
        for (size_t i = permis - 1; i < liens.size(); ++i)
            fusion = fusion + relations.ArticleExistant(liens[i]).DomaineRelation;
        const uint32_t garde = liens[permis - 1];
        if (!MemeDomaine(fusion, relations.ArticleExistant(garde).DomaineRelation))
            Garde([&] { service->ModifierRelationCours(garde, fusion); });
        for (size_t i = permis; i < liens.size(); ++i)
            Garde([&] { service->SupprimerRelationCours(liens[i], true); });
    }
    if (Arret())
        return;
    // A father's relation of a resource spans that resource's relations on the children.
    if (parente == P::CoursPere) {
        const TListeNumerosVerification fils = FilsDe(ACours);
        for (const uint32_t ressource : ordreRessources) {
            const TListeNumerosVerification liensPere = LiensDeEtRessource(ACours, ressource);
            if (liensPere.size() != 1)
                continue;
            TypeDomaine attendu;
            for (const uint32_t f : fils)
                for (const uint32_t lien : LiensDeEtRessource(f, ressource))
                    attendu = attendu + relations.ArticleExistant(lien).DomaineRelation;
            if (MemeDomaine(attendu, relations.ArticleExistant(liensPere.front()).DomaineRelation))
                continue;
            SignalerCauseCours(ACours, C::RelationCoursInvalide, true);
            if (service)
                Garde([&] { service->ModifierRelationCours(liensPere.front(), attendu); });
        }
        if (Arret())
            return;
    }
    // Each relation within the course's weeks; a relation left without weeks goes.
    const TypeDomaine domaine = parente == P::CoursPere ? domainePotentiel : table.DomaineDuCours(ACours);
    const bool fils = parente == P::CoursFils;
    bool majPere = false;
    for (const uint32_t lien : LiensDe(ACours)) {
        const TypeRelationCours* relation = relations.Donnees(lien);
        if (!relation)
            continue;
        const TypeDomaine reduit = relation->DomaineRelation * domaine;
        if (MemeDomaine(reduit, relation->DomaineRelation))
            continue;
        SignalerCauseCours(ACours, fils ? C::DomaineRelationFilsInvalide : C::DomaineRelationInvalide, true);
        if (!service)
            continue;
        majPere = true;
        if (reduit.EstVide())
            Garde([&] { service->SupprimerRelationCours(lien, false); });
        else
            Garde([&] { service->ModifierRelationCours(lien, reduit); });
    }
    if (fils && majPere && service)
        if (const uint32_t pere = PereDe(ACours))
            Garde([&] { service->MAJRelationsCoursPourPere(pere); });
}

void TVerificationCoherence::ControlerCompactabiliteFils(uint32_t APere) {
    TXiCours& table = *FBase.XiCours;
    const TXiRelationCours& relations = *FBase.XiRelationCours;
    const TListeNumerosVerification fils = FilsDe(APere);
    if (fils.size() < 2)
        return;
    // Two children differ when their durations or their resources differ, and overlap when their
    // weeks meet; the pairs are compared until an overlap is found.
    const auto ressourcesDe = [&](uint32_t ACours) {
        std::vector<uint32_t> r;
        for (const uint32_t lien : LiensDe(ACours))
            r.push_back(relations.ArticleExistant(lien).NumeroRessource);
        std::sort(r.begin(), r.end());
        return r;
    };
    std::vector<std::vector<uint32_t>> ressources;
    for (const uint32_t f : fils)
        ressources.push_back(ressourcesDe(f));
    TypeEnsembleCompactabilite drapeaux;
    for (qsizetype i = 0; i + 1 < fils.size() && !drapeaux.Contient(TypeGenreCompactabilite::NonCompactable); ++i) {
        const TypeCours& a = table.ArticleExistant(fils[i]);
        for (qsizetype j = i + 1; j < fils.size(); ++j) {
            const TypeCours& b = table.ArticleExistant(fils[j]);
            if (a.Duree != b.Duree || ressources[size_t(i)] != ressources[size_t(j)])
                drapeaux.Inclure(TypeGenreCompactabilite::NonIdentique);
            if (!(a.DomaineCours * b.DomaineCours).EstVide()) {
                drapeaux.Inclure(TypeGenreCompactabilite::NonCompactable);
                break;
            }
        }
    }
    for (const uint32_t f : fils) {
        if (Arret())
            return;
        TypeCours v = table.ArticleExistant(f);
        const bool nonEvaluable = v.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable);
        v.Compactabilite = drapeaux;
        if (nonEvaluable)
            v.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable);
        Appliquer(f, v);
    }
}

// ---- unavailabilities

bool TVerificationCoherence::VerifierIndisponibilites(std::vector<TIndispo>& AIndispos, bool ACours) {
    std::stable_sort(AIndispos.begin(), AIndispos.end(), [](const TIndispo& A, const TIndispo& B) {
        return A.Proprietaire != B.Proprietaire ? A.Proprietaire < B.Proprietaire : A.Genre < B.Genre;
    });
    const int32_t nombrePlaces = std::max(FBase.ParametresTemps->NombrePlacesParSemaine(), 1);
    std::vector<uint32_t> occupant(size_t(nombrePlaces), 0);
    std::vector<int32_t> touchees;
    bool trouve = false;
    size_t debutGroupe = 0;
    while (debutGroupe < AIndispos.size()) {
        size_t finGroupe = debutGroupe;
        while (finGroupe < AIndispos.size() && AIndispos[finGroupe].Proprietaire == AIndispos[debutGroupe].Proprietaire &&
               AIndispos[finGroupe].Genre == AIndispos[debutGroupe].Genre)
            ++finGroupe;
        bool chevauchementProprietaire = false;
        for (size_t k = debutGroupe; k < finGroupe; ++k) {
            TIndispo& d = AIndispos[k];
            const int32_t debut = std::clamp(d.Debut, 0, nombrePlaces - 1);
            const int32_t fin = std::clamp(d.Fin, 0, nombrePlaces - 1);
            int32_t e = -1, f = -1;
            for (int32_t place = debut; place <= fin; ++place)
                if (occupant[size_t(place)] != 0) {
                    if (e < 0)
                        e = place;
                    f = place;
                }
            int32_t resteDebut = debut, resteFin = fin;
            if (e >= 0) {
                chevauchementProprietaire = true;
                SignalerCause(C::IndisponibiliteInvalide);
                if (FCorrection) {
                    const auto modifier = [&](int32_t ADebut, int32_t AFin) {
                        if (ACours) {
                            TypeDisponibiliteCours r = FBase.XiDisponibiliteCours->ArticleExistant(d.Numero);
                            r.PlaceDebut = ADebut;
                            r.PlaceFin = AFin;
                            return Garde([&] { FBase.XiDisponibiliteCours->ModifierArticle(d.Numero, r); });
                        }
                        TypeDisponibiliteRessource r = FBase.XiDisponibiliteRessource->ArticleExistant(d.Numero);
                        r.PlaceDebut = ADebut;
                        r.PlaceFin = AFin;
                        return Garde([&] { FBase.XiDisponibiliteRessource->ModifierArticle(d.Numero, r); });
                    };
                    const auto ajouter = [&](int32_t ADebut, int32_t AFin) {
                        if (ACours) {
                            TypeDisponibiliteCours r = FBase.XiDisponibiliteCours->ArticleExistant(d.Numero);
                            r.Ident = 0;
                            r.PlaceDebut = ADebut;
                            r.PlaceFin = AFin;
                            return Garde([&] { FBase.XiDisponibiliteCours->Ajouter(r); });
                        }
                        TypeDisponibiliteRessource r = FBase.XiDisponibiliteRessource->ArticleExistant(d.Numero);
                        r.Ident = 0;
                        r.PlaceDebut = ADebut;
                        r.PlaceFin = AFin;
                        return Garde([&] { FBase.XiDisponibiliteRessource->Ajouter(r); });
                    };
                    if (e == debut && f == fin) {
                        if (ACours ? Garde([&] { FBase.XiDisponibiliteCours->Supprimer(d.Numero); })
                                   : Garde([&] { FBase.XiDisponibiliteRessource->Supprimer(d.Numero); }))
                            resteFin = resteDebut - 1;
                    } else if (e == debut) {
                        if (modifier(f + 1, fin))
                            resteDebut = f + 1;
                    } else if (f == fin) {
                        if (modifier(debut, e - 1))
                            resteFin = e - 1;
                    } else if (modifier(debut, e - 1)) {
                        ajouter(f + 1, fin);
                    }
                }
            }
            for (int32_t place = resteDebut; place <= resteFin; ++place)
                if (occupant[size_t(place)] == 0) {
                    occupant[size_t(place)] = d.Numero;
                    touchees.push_back(place);
                }
        }
        for (const int32_t place : touchees)
            occupant[size_t(place)] = 0;
        touchees.clear();
        trouve = trouve || chevauchementProprietaire;
        if (chevauchementProprietaire && !FToutVerifier)
            break;
        debutGroupe = finGroupe;
    }
    return !trouve;
}

bool TVerificationCoherence::VerifierIndisponibilitesCours() {
    std::vector<TIndispo> indispos;
    const TXiDisponibiliteCours& table = *FBase.XiDisponibiliteCours;
    TCardinalDynArray numeros;
    table.ListeNumeros(numeros);
    indispos.reserve(numeros.size());
    for (const uint32_t n : numeros) {
        const TypeDisponibiliteCours& d = table.ArticleExistant(n);
        indispos.push_back({n, d.NumeroCours, uint8_t(d.Genre), d.PlaceDebut, d.PlaceFin});
    }
    return VerifierIndisponibilites(indispos, true);
}

bool TVerificationCoherence::VerifierIndisponibilitesRessources() {
    std::vector<TIndispo> indispos;
    const TXiDisponibiliteRessource& table = *FBase.XiDisponibiliteRessource;
    TCardinalDynArray numeros;
    table.ListeNumeros(numeros);
    indispos.reserve(numeros.size());
    for (const uint32_t n : numeros) {
        const TypeDisponibiliteRessource& d = table.ArticleExistant(n);
        indispos.push_back({n, d.NumeroRessource, uint8_t(d.Genre), d.PlaceDebut, d.PlaceFin});
    }
    return VerifierIndisponibilites(indispos, false);
}

// ---- resources

bool TVerificationCoherence::VerifierRessources() {
    using G = TypeGenreRessource;
    TXiRessource& table = *FBase.XiRessource;
    const TypeCausesReparation avant = FCausesTrouvees;
    const Ref<IServiceRessource> service = FCorrection ? Service<IServiceRessource>(FBase) : Ref<IServiceRessource>();
    const auto supprimer = [&](uint32_t ARessource) {
        if (!service)
            return;
        Garde([&] {
            const uint32_t r[] = {ARessource};
            service->SupprimerTableau(r, OOT_ContinuerSiErreur);
        });
    };
    // The relations naming each TD group or option as their second resource.
    std::unordered_map<uint32_t, std::vector<uint32_t>> liensVersPartie;
    if (FBase.XiRelationRessources) {
        TCardinalDynArray liens;
        FBase.XiRelationRessources->ListeNumeros(liens);
        for (const uint32_t lien : liens) {
            const TypeRelationRessources& r = FBase.XiRelationRessources->ArticleExistant(lien);
            if (r.GenreRessource1 == G::Classe && (r.GenreRessource2 == G::TD || r.GenreRessource2 == G::Option))
                liensVersPartie[r.NumeroRessource2].push_back(lien);
        }
    }
    TCardinalDynArray numeros;
    table.ListeNumeros(numeros);
    for (const uint32_t numero : numeros) {
        if (Arret())
            break;
        const TypeRessource* r = table.Donnees(numero);
        if (!r)
            continue;
        if (uint8_t(r->Genre) > uint8_t(G::Salle)) {
            SignalerCauseRessource(numero, C::GenreInvalide);
            if (FCorrection)
                supprimer(numero);
            continue;
        }
        if (r->Nom.isEmpty() && !r->Code.isEmpty()) {
            SignalerCauseRessource(numero, C::NomRessourceVide);
            if (FCorrection) {
                const bool sansParties = FBase.RequetesRessources == nullptr || FBase.RequetesRessources->SousRessources(numero).empty();
                if (r->Genre == G::Groupe && sansParties && FBase.XiRelationCours->RelationsDeRessource(numero).empty()) {
                    supprimer(numero);
                    continue;
                }
                TypeRessource nomme = table.ArticleExistant(numero);
                nomme.Nom = nomme.Code;
                if (!EcrireRessource(numero, nomme)) {
                    nomme.Nom = QStringLiteral("##Récupération§§");
                    EcrireRessource(numero, nomme);
                }
            }
        }
        if (Arret() || !(r = table.Donnees(numero)))
            continue;
        if (r->Genre == G::Classe && FBase.XiPartition) {
            const TCardinalDynArray partitions = FBase.XiPartition->PartitionsDeClasse(numero);
            if (std::none_of(partitions.begin(), partitions.end(),
                             [&](uint32_t APartition) { return FBase.XiPartition->EstPartitionDesOptions(APartition); })) {
                SignalerCauseRessource(numero, C::PartitionOptionManquante);
                if (FCorrection)
                    if (const Ref<IServicePartition> partitionsService = Service<IServicePartition>(FBase))
                        Garde([&] {
                            uint32_t cree = 0;
                            partitionsService->Creer(QString(), numero, cree);
                        });
            }
        }
        if (Arret() || !(r = table.Donnees(numero)))
            continue;
        if (r->Genre != G::Professeur && !r->Prenom.isEmpty()) {
            SignalerCauseRessource(numero, C::PrenomInvalide);
            if (FCorrection) {
                TypeRessource sansPrenom = table.ArticleExistant(numero);
                sansPrenom.Prenom.clear();
                if (!EcrireRessource(numero, sansPrenom)) {
                    const QString base = sansPrenom.Nom.left(46);
                    for (int32_t k = 2; k <= 999; ++k) {
                        sansPrenom.Nom = base + QStringLiteral("_") + QString::number(k);
                        if (EcrireRessource(numero, sansPrenom))
                            break;
                    }
                }
            }
        }
        if (Arret() || !(r = table.Donnees(numero)))
            continue;
        if (r->Genre == G::Salle && r->Proprietaire == 0) {
            if (r->Protection == TypeProtectionAcces::AccesProtege) {
                SignalerCauseRessource(numero, C::ProtectionInvalide);
                if (FCorrection) {
                    TypeRessource libre = table.ArticleExistant(numero);
                    libre.Protection = TypeProtectionAcces::AccesLibre;
                    EcrireRessource(numero, libre);
                }
            }
            if (FBase.XiProtectionRessource && !Arret()) {
                std::vector<TypeAdministre> administres;
                TXiProtectionRessource::TParcours parcours(*FBase.XiProtectionRessource, G::Salle, numero, TypeAdministre());
                uint32_t protection = 0;
                const TypeProtectionRessource* ligne = nullptr;
                while (parcours.Suivant(protection, ligne))
                    administres.push_back(ligne->Administre);
                for (const TypeAdministre& administre : administres) {
                    SignalerCauseRessource(numero, C::ProtectionInvalide);
                    if (service)
                        Garde([&] {
                            const uint32_t salles[] = {numero};
                            const uint32_t a[] = {administre.NumeroAdministre};
                            const bool groupe = administre.Genre == TypeGenreAdministre::Grp;
                            service->EnleverProtectionsAuTableau(salles, groupe ? std::span<const uint32_t>(a) : std::span<const uint32_t>(),
                                                                 groupe ? std::span<const uint32_t>() : std::span<const uint32_t>(a),
                                                                 OOT_ContinuerSiErreur);
                        });
                    if (!FToutVerifier)
                        break;
                }
            }
        }
        if (Arret() || !(r = table.Donnees(numero)))
            continue;
        if ((r->Genre == G::TD || r->Genre == G::Option) && !r->Nom.isEmpty()) {
            const std::vector<uint32_t>& liens = liensVersPartie[numero];
            const auto supprimerLien = [&](uint32_t ALien) {
                SignalerCause(C::RelationRessourceInvalide);
                if (FCorrection)
                    Garde([&] { FBase.XiRelationRessources->Supprimer(ALien); });
            };
            uint32_t promotion = 0;
            if (!liens.empty()) {
                const uint32_t candidat = FBase.XiRelationRessources->ArticleExistant(liens.front()).NumeroRessource1;
                const TypeRessource* p = table.Donnees(candidat);
                if (p && p->Genre == G::Classe && !p->Nom.isEmpty())
                    promotion = candidat;
                else
                    supprimerLien(liens.front());
            } else {
                SignalerCause(C::RelationRessourceInvalide);
            }
            for (size_t i = 1; i < liens.size(); ++i) {
                const TypeRelationRessources* lien = FBase.XiRelationRessources->Donnees(liens[i]);
                if (lien && lien->NumeroRessource1 != promotion)
                    supprimerLien(liens[i]);
            }
            if (promotion == 0) {
                SignalerCause(C::RelationRessourceInvalide);
                if (FCorrection)
                    supprimer(numero);
            }
        }
    }
    return FCausesTrouvees == avant;
}

// ---- whole base

void TVerificationCoherence::VerifierCoherenceBase() {
    ReparerParametresDemiPension(FBase);
    TXiCours& cours = *FBase.XiCours;
    TCardinalDynArray numeros;
    cours.ListeNumeros(numeros);
    {
        const TSuiviSuspendu suivi(FBase, FSuiviSuspendu);
        for (const uint32_t n : numeros)
            if (const TypeCours* c = cours.Donnees(n); c && !c->CauseReparation.EstVide()) {
                TypeCours vide = *c;
                vide.CauseReparation = {};
                EcrireCours(n, vide);
            }
    }
    VerifierIndisponibilitesCours();
    if (Arret())
        return;
    VerifierIndisponibilitesRessources();
    if (Arret())
        return;
    if (!FCorrection)
        CopierLiens();
    {
        const TSuiviSuspendu suivi(FBase, FSuiviSuspendu);
        for (const uint32_t n : numeros) {
            if (Arret())
                break;
            ControlerCours(n);
        }
    }
    FCopie.reset();
    if (Arret())
        return;
    VerifierRessources();
}

// ---- entries

bool VerifierCoursNumero(TBaseXiZV& ABase, uint32_t ANumeroCours) {
    if (VerificationBaseEnCours(ABase) || !ABase.XiCours || !ABase.XiCours->Existe(ANumeroCours))
        return true;
    TVerificationCoherence verification(ABase, false, false);
    return verification.VerifierCoursNumero(ANumeroCours);
}

bool VerifierCours(TBaseXiZV& ABase, bool AReparer) {
    if (VerificationBaseEnCours(ABase) || !ABase.XiCours)
        return true;
    const TGestionCourant_* courant = ABase.XiCours->GestionCourant();
    const uint32_t numero = courant ? courant->NumeroArticleCourant() : 0;
    if (numero == 0 || !ABase.XiCours->Existe(numero))
        return true;
    TVerificationCoherence verification(ABase, AReparer, AReparer);
    return verification.VerifierCoursNumero(numero);
}

bool VerifierListeCours(TBaseXiZV& ABase, std::span<const uint32_t> ANumerosCours) {
    return std::all_of(ANumerosCours.begin(), ANumerosCours.end(),
                       [&](uint32_t ANumero) { return VerifierCoursNumero(ABase, ANumero); });
}

bool VerifierBaseComplete(TBaseXiZV& ABase, bool ACorrectionDemandee, bool AToutVerifier, TCardinalDynArray& ACoursRepares) {
    ACoursRepares.clear();
    if (VerificationBaseEnCours(ABase))
        return false;
    TVerificationCoherence verification(ABase, ACorrectionDemandee, AToutVerifier);
    verification.CollecterCours();
    {
        const TPasseBase passe(ABase);
        verification.VerifierCoherenceBase();
    }
    for (const uint32_t cours : verification.CoursSignales())
        if (ABase.XiCours->Existe(cours))
            ACoursRepares.push_back(cours);
    return !verification.CausesTrouvees().EstVide();
}

} // namespace zv
