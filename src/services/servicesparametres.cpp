#include "services/servicesparametres.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/text/format.h"
#include "model/base/basexizv.h"
#include "model/families/familles.h"
#include "model/grading/modulesnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/parameters/note.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "queries/links/cacheoccupationressources.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "records/transactions/transactionportee.h"
#include "services/exceptionsservices.h"
#include "services/journaloperationcours.h"

#include <algorithm>

namespace zv {

namespace servicesparametres {

// A grade divided by an integer, its hundredths rounded half up.
TypeNote DiviserNoteParEntier(TypeNote ANote, uint32_t ADiviseur) {
    uint32_t entier = 0;
    uint32_t centiemes = 0;
    DecomposerNote(ANote, entier, centiemes);
    return ComposerNote(entier / ADiviseur, (centiemes + (entier % ADiviseur) * 100 + ADiviseur / 2) / ADiviseur);
}

bool CaractereATaillerIndicatif(QChar ACaractere) { return ACaractere.isSpace() || ACaractere.unicode() < 0x20 || ACaractere.category() == QChar::Other_Control; }

} // namespace servicesparametres

using namespace servicesparametres;

// --- configuration

void TServiceParametresConfiguration::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceParametresConfiguration>().get(), CTypesDeClientServiceZV);
}

TParametresConfiguration& TServiceParametresConfiguration::Parametres() {
    VerifierUtilisateurModification();
    return *FBaseXiZV->ParametresConfiguration;
}

void TServiceParametresConfiguration::ModifierLienSelonElevesAutresClasses(bool ALiensSelonElevesAutresClasses) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetLienSelonElevesAutresClasses(ALiensSelonElevesAutresClasses);
}

void TServiceParametresConfiguration::ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetModulesEtCursusActives(AModulesEtCursusActives);
}

void TServiceParametresConfiguration::ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetSuiviModificationPageHTML(ASuiviModificationPageHTML);
}

void TServiceParametresConfiguration::ModifierActivationCFA(bool AActivationCFA) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetCFAActive(AActivationCFA);
    if (AActivationCFA) {
        for (const TClassXiCS classe : {&TXiFamille::Classe(), &TXiSousFamille::Classe()})
            if (const Ref<IResultat> erreur = FBaseXiZV->AppliquerArticlesInitiaux(classe, false))
                erreur->CreerException()->Raise();
    }
    if (FInvocateurs) {
        Ref<INotifCacheOccupationRessources> appel;
        FInvocateurs->GetInvocateur<INotifCacheOccupationRessources>()->GetInvocateur(appel);
        if (appel)
            appel->CacheOccupationAMettreAjour();
    }
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(const QString& AFichierRacineHTML) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetNomFichierHTML(AFichierRacineHTML);
}

void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresConfiguration& parametres = Parametres();
    parametres.SetGestionParEleves(AGestionParEleves);
    if (!AGestionParEleves)
        parametres.SetGestionDesStages(false);
}

void TServiceParametresConfiguration::ModifierGestionDesStages(bool AGestionDesStages) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetGestionDesStages(AGestionDesStages);
}

void TServiceParametresConfiguration::ModifierGestionEffectif(bool AGestionEffectif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetGestionEffectif(AGestionEffectif);
}

void TServiceParametresConfiguration::ModifierConserverTrace(bool AConserverTrace) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetConserverTrace(AConserverTrace);
}

void TServiceParametresConfiguration::ModifierJoursConservationJournal(uint32_t ANbJoursConservations) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetJoursConservationJournaux(ANbJoursConservations);
}

void TServiceParametresConfiguration::SupprimerLesJournauxInutiles() {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    if (TJournalisationOperationCours* journal = JournalisationOperationCoursDeBase(FBaseXiZV))
        journal->SupprimerJournauxInutiles();
}

void TServiceParametresConfiguration::ModifierIndicatifSMSDefaut(const QString& AIndicatifSMS) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    qsizetype debut = 0;
    qsizetype fin = AIndicatifSMS.size();
    while (debut < fin && CaractereATaillerIndicatif(AIndicatifSMS[debut]))
        ++debut;
    while (fin > debut && CaractereATaillerIndicatif(AIndicatifSMS[fin - 1]))
        --fin;
    QString indicatif = AIndicatifSMS.mid(debut, fin - debut);
    if (indicatif.startsWith(QLatin1Char('+')))
        indicatif.remove(0, 1);
    Parametres().SetIndicatifSMSDefaut(indicatif);
}

void TServiceParametresConfiguration::ModifierGenreLibelleGrille(TypeGenreLibelleGrille AGenreLibelleGrille) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetGenreLibelleGrille(AGenreLibelleGrille);
}

void TServiceParametresConfiguration::ModifierTailleMaximalePieceJointe(int32_t ATailleMaximalePieceJointe) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetTailleMaximalePieceJointe(ATailleMaximalePieceJointe);
}

void TServiceParametresConfiguration::ModifierDeviseCoutHoraire(TypeDevise ADevise) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Parametres().SetDeviseCoutHoraire(ADevise);
}

// --- default unavailabilities and wishes

void TServiceParametresIndispoParDefaut::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceParametresIndispoParDefaut>().get(), CTypesDeClientServiceZV);
}

void TServiceParametresIndispoParDefaut::ModifierIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx,
                                                                  std::span<const int32_t> ATableauPlacesIndispo,
                                                                  std::span<const int32_t> ATableauPlacesVoeu) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    using P = TParametresIndispoParDefaut;
    P::TypeIndispoParDefaut indispo;
    P::TypeIndispoParDefaut voeu;
    if (AGenreRessourceEx == TypeGenreRessourceEx::ProfesseurEx) {
        indispo = P::opIndispoParDefautProfesseur;
        voeu = P::opVoeuParDefautProfesseur;
    } else if (AGenreRessourceEx == TypeGenreRessourceEx::ClasseEx) {
        indispo = P::opIndispoParDefautClasse;
        voeu = P::opVoeuParDefautClasse;
    } else {
        return;
    }
    const int32_t nombrePlaces = FBaseXiZV->ParametresTemps ? FBaseXiZV->ParametresTemps->NombrePlacesParSemaine() : 0;
    const auto ensemble = [&](std::span<const int32_t> APlaces) {
        TIntegerDynArray places(APlaces.begin(), APlaces.end());
        for (const int32_t place : places)
            if (place < 0 || (nombrePlaces > 0 && place >= nombrePlaces))
                throw EArgumentInvalide(Format(QStringLiteral("Place hors limites : %d"), {place}));
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        return places;
    };
    const TIntegerDynArray indispos = ensemble(ATableauPlacesIndispo);
    const TIntegerDynArray voeux = ensemble(ATableauPlacesVoeu);
    TParametresIndispoParDefaut& parametres = *FBaseXiZV->ParametresIndispoParDefaut;
    parametres.SetTableau(indispo, indispos);
    parametres.SetTableau(voeu, voeux);
}

// --- grading

void TServiceParametresNotation::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceParametresNotation>().get(), CTypesDeClientServiceZV);
}

void TServiceParametresNotation::ModifierBaremeNotation(int32_t ABaremeNotation) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    if (ABaremeNotation < 4 || ABaremeNotation > 100)
        throw EArgumentInvalide(Format(QStringLiteral("Barème de notation invalide : %d"), {ABaremeNotation}));
    TXiServiceNotation& services = *FBaseXiZV->XiServiceNotation;
    TXiModuleNotation& modules = *FBaseXiZV->XiModuleNotation;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(services);
    FBaseXiZV->ParametresNotation->SetBaremeNotation(ABaremeNotation);
    const TypeNote bareme = ComposerNote(uint32_t(ABaremeNotation), 0);
    for (uint32_t numero = 1; numero < services.ProchainNumero(); ++numero) {
        const TypeServiceNotation* service = services.Donnees(numero);
        if (!service || !EstNote(service->MoyenneEliminatoireECTS) || service->MoyenneEliminatoireECTS <= bareme)
            continue;
        TypeServiceNotation modifie = *service;
        modifie.MoyenneEliminatoireECTS = NoteIndefinie;
        services.ModifierArticle(numero, modifie);
    }
    for (uint32_t numero = 1; numero < modules.ProchainNumero(); ++numero) {
        const TypeModuleNotation* module = modules.Donnees(numero);
        if (!module || !EstNote(module->MoyenneSeuilECTS) || module->MoyenneSeuilECTS <= bareme)
            continue;
        TypeModuleNotation modifie = *module;
        modifie.MoyenneSeuilECTS = DiviserNoteParEntier(bareme, 2);
        modules.ModifierArticle(numero, modifie);
    }
    transaction->Valider();
}

void TServiceParametresNotation::ModifierAffichage(int32_t AAffichage, bool AValeur) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    FBaseXiZV->ParametresNotation->SetAffichage(TParametresNotation::TypeAffichageNotation(AAffichage), AValeur);
}

void TServiceParametresNotation::ModifierProfService(bool AProfService) {
    ModifierAffichage(TParametresNotation::anProfService, AProfService);
}
void TServiceParametresNotation::ModifierMoyenneMatiere(bool AMoyenneMatiere) {
    ModifierAffichage(TParametresNotation::anMoyenneMatiere, AMoyenneMatiere);
}
void TServiceParametresNotation::ModifierAvecSousService(bool AAvecSousService) {
    ModifierAffichage(TParametresNotation::anAvecSousService, AAvecSousService);
}
void TServiceParametresNotation::ModifierMoyenneSousService(bool AMoyenneSousService) {
    ModifierAffichage(TParametresNotation::anMoyenneSousService, AMoyenneSousService);
}
void TServiceParametresNotation::ModifierAppreciationSousService(bool AAppreciationSousService) {
    ModifierAffichage(TParametresNotation::anAppreciationSousService, AAppreciationSousService);
}
void TServiceParametresNotation::ModifierProfSousService(bool AProfSousService) {
    ModifierAffichage(TParametresNotation::anProfSousService, AProfSousService);
}
void TServiceParametresNotation::ModifierMatiereSousService(bool AMatiereSousService) {
    ModifierAffichage(TParametresNotation::anMatiereSousService, AMatiereSousService);
}

// --- properties

void TServiceParametresPropriete::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceParametresPropriete>().get(), CTypesDeClientServiceZV);
}

void TServiceParametresPropriete::ModifierVersionHebergee(bool AVersionHebergee) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    FBaseXiZV->ParametresProprietes->SetVersionHebergee(AVersionHebergee);
}

void TServiceParametresPropriete::ModifierVersionVS(uint32_t AOptionsVS) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    constexpr uint32_t toutes = (1u << uint32_t(TypeOptionVS::OVS_EmploiDuTemps)) | (1u << uint32_t(TypeOptionVS::OVS_VieScolaire));
    if ((AOptionsVS & ~toutes) != 0)
        throw EArgumentInvalide(QStringLiteral("Options invalides : ") + QString::number(AOptionsVS));
    FBaseXiZV->ParametresProprietes->SetOptionsVS(TypeOptionsVS(AOptionsVS));
}

void TServiceParametresPropriete::ModifierVerificationBaseNecessaire(bool AVerifBaseNecessaire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    FBaseXiZV->ParametresProprietes->SetVerificationBaseNecessaire(AVerifBaseNecessaire);
}

// --- teacher-status parameters

void TServiceParametresStatutProfesseur::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceParametresStatutProfesseur>().get(), CTypesDeClientServiceZV);
}

void TServiceParametresStatutProfesseur::Modifier(int32_t AValeur, int32_t ANouvelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    FBaseXiZV->ParametresStatutProfesseur->SetValeur(TParametresStatutProfesseur::TypeValeurStatut(AValeur), ANouvelle);
}

void TServiceParametresStatutProfesseur::ModifierNbMoisParDefaut(int32_t ANbMois) {
    Modifier(TParametresStatutProfesseur::vsNbMoisParDefaut, ANbMois);
}
void TServiceParametresStatutProfesseur::ModifierT3MinParDefaut(int32_t AT3Min) {
    Modifier(TParametresStatutProfesseur::vsT3MinParDefaut, AT3Min);
}
void TServiceParametresStatutProfesseur::ModifierCycleT1(int32_t ACycleT1) {
    Modifier(TParametresStatutProfesseur::vsCycleT1, ACycleT1);
}
void TServiceParametresStatutProfesseur::ModifierSeuilHSS(int32_t ASeuil) {
    Modifier(TParametresStatutProfesseur::vsSeuilHSS, ASeuil);
}
void TServiceParametresStatutProfesseur::ModifierMaxHSS(int32_t ASeuil) {
    Modifier(TParametresStatutProfesseur::vsMaxHSS, ASeuil);
}
void TServiceParametresStatutProfesseur::ModifierSeuilHSA(int32_t ASeuil) {
    Modifier(TParametresStatutProfesseur::vsSeuilHSA, ASeuil);
}
void TServiceParametresStatutProfesseur::ModifierMaxHSA(int32_t ASeuil) {
    Modifier(TParametresStatutProfesseur::vsMaxHSA, ASeuil);
}

} // namespace zv
