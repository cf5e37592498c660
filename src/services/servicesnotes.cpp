#include "services/servicesnotes.h"

#include "model/base/basexizv.h"
#include "model/grading/devoirs.h"
#include "model/grading/servicesnotation.h"
#include "model/parameters/note.h"
#include "model/people/eleves.h"
#include "model/resources/ressources.h"
#include "queries/resources/requetesressources.h"
#include "proxies/proxyserviceinvocable.h"
#include "queries/grading/requetesnotation.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/outilsservices.h"
#include "services/resultatsbasezv.h"

namespace zv {

namespace servicesnotes {

constexpr int32_t CLongueurAbreviation = 5;

// The first AMax characters of ATexte, a surrogate pair counting as one character.
QString Debut(const QString& ATexte, int32_t AMax) {
    qsizetype fin = 0;
    for (int32_t n = 0; n < AMax && fin < ATexte.size(); ++n)
        fin += (ATexte.at(fin).isHighSurrogate() && fin + 1 < ATexte.size() && ATexte.at(fin + 1).isLowSurrogate()) ? 2 : 1;
    return ATexte.left(fin);
}

} // namespace servicesnotes

// ---- Grade kinds

template <class FChangement>
void TServiceGenreNotation::Modifier(uint32_t ANumeroGenreNotation, FChangement AChangement) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiGenreNotation& genres = *FBaseXiZV->XiGenreNotation;
    VerifierModificationAutorisee(genres, ANumeroGenreNotation);
    TypeGenreNotation genre = genres.ArticleExistant(ANumeroGenreNotation);
    AChangement(genre);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(genres);
    genres.ModifierArticle(ANumeroGenreNotation, genre);
    transaction->Valider();
}

void TServiceGenreNotation::ModifierLibelle(uint32_t ANumeroGenreNotation, const QString& ALibelle) {
    Modifier(ANumeroGenreNotation, [&](TypeGenreNotation& G) { G.Libelle = ALibelle; });
}

void TServiceGenreNotation::ModifierCouleur(uint32_t ANumeroGenreNotation, int32_t ACouleur) {
    Modifier(ANumeroGenreNotation, [&](TypeGenreNotation& G) { G.Couleur = static_cast<uint32_t>(ACouleur); });
}

void TServiceGenreNotation::ModifierAbreviation(uint32_t ANumeroGenreNotation, const QString& AAbreviation) {
    Modifier(ANumeroGenreNotation,
             [&](TypeGenreNotation& G) { G.Abreviation = servicesnotes::Debut(AAbreviation, servicesnotes::CLongueurAbreviation); });
}

void TServiceGenreNotation::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceGenreNotation>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        return P == u"ANumeroGenreNotation" ? b.XiGenreNotation : nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Jury decisions

void TServiceDecision::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierUtilisateurModification();
    TXiDecision& decisions = *FBaseXiZV->XiDecision;
    TypeDecision decision;
    decisions.InitialiserArticle(decision);
    decision.Libelle = ALibelle;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(decisions);
    const uint32_t numero = decisions.Ajouter(decision);
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceDecision::ModifierLibelle(uint32_t ANumeroDecision, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiDecision& decisions = *FBaseXiZV->XiDecision;
    VerifierModificationAutorisee(decisions, ANumeroDecision);
    TypeDecision decision = decisions.ArticleExistant(ANumeroDecision);
    decision.Libelle = ALibelle;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(decisions);
    decisions.ModifierArticle(ANumeroDecision, decision);
    transaction->Valider();
}

void TServiceDecision::SupprimerUneDecision(uint32_t ANumeroDecision) {
    TXiDecision& decisions = *FBaseXiZV->XiDecision;
    VerifierSuppressionAutorisee(decisions, ANumeroDecision);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(decisions);
    decisions.Supprimer(ANumeroDecision);
    transaction->Valider();
}

void TServiceDecision::Supprimer(uint32_t ANumeroDecision) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    SupprimerUneDecision(ANumeroDecision);
}

Ref<IResultat> TServiceDecision::SupprimerTableau(std::span<const uint32_t> ATableauDecisions, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    return ExecuterTableau(outilsservices::Tableau(ATableauDecisions), AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiDecision,
                           [&](uint32_t N) { SupprimerUneDecision(N); });
}

void TServiceDecision::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceDecision>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        return P == u"ANumeroCree" || P == u"ANumeroDecision" || P == u"ATableauDecisions" ? b.XiDecision : nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Assignments

bool TServiceDevoir::EstVerrouille(uint32_t ANumeroDevoir) const {
    TypeDevoir devoir;
    return FBaseXiZV->XiDevoir->Lire(ANumeroDevoir, devoir) && devoir.Verrouille;
}

bool TServiceDevoir::EstDansPeriodeCloturee(uint32_t ANumeroDevoir) const {
    return FBaseXiZV->RequetesNotation->DevoirDansPeriodeCloturee(ANumeroDevoir);
}

void TServiceDevoir::Verifier(uint32_t ANumeroDevoir, bool ACloture, bool AVerrou) const {
    VerifierDroit(DroitModifierDevoirs());
    if (ACloture && EstDansPeriodeCloturee(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    if (AVerrou && EstVerrouille(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    VerifierModificationAutorisee(*FBaseXiZV->XiDevoir, ANumeroDevoir);
}

template <class FChangement>
void TServiceDevoir::Ecrire(uint32_t ANumeroDevoir, FChangement AChangement) {
    TXiDevoir& devoirs = *FBaseXiZV->XiDevoir;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(devoirs);
    TypeDevoir devoir = devoirs.ArticleExistant(ANumeroDevoir);
    AChangement(devoir);
    devoirs.ModifierArticle(ANumeroDevoir, devoir);
    transaction->Valider();
}

template <class FChangement>
Ref<IResultat> TServiceDevoir::ModifierTableau(std::span<const uint32_t> ATableauDevoirs, TypeOptionOperationTableau AOption, bool ACloture,
                                               bool AVerrou, FChangement AChangement) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauDevoirs), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiDevoir,
                           [&](uint32_t N) {
                               Verifier(N, ACloture, AVerrou);
                               Ecrire(N, AChangement);
                           });
}

void TServiceDevoir::CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
                                 bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                 uint32_t ANumeroGenre, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierDroit(DroitModifierDevoirs());
    TBaseXiZV& b = *FBaseXiZV;
    TXiDevoir& devoirs = *b.XiDevoir;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(devoirs);
    TypeDevoir devoir;
    devoirs.InitialiserArticle(devoir);
    devoir.NumeroServiceNotation = ANumeroService;
    devoir.DateDevoir = ADateDevoir;
    devoir.Coefficient = ACoefficient;
    devoir.Verrouille = AVerrouille;
    devoir.Facultatif = AFacultatif;
    devoir.Bonus = ABonus;
    devoir.Commentaire = ACommentaire;
    devoir.Bareme = ABareme;
    devoir.RamenerSur20 = ARamenerSur20;
    devoir.DatePublication = ADatePublication;
    devoir.NumeroGenreNotation = ANumeroGenre;
    const uint32_t numero = devoirs.Ajouter(devoir);
    for (const uint32_t r : b.XiRelationRessourceServiceNotation->RessourcesDeService(ANumeroService)) {
        if (b.XiRessource->ArticleExistant(r).Genre == TypeGenreRessource::Professeur)
            continue;
        const uint32_t mere = b.RequetesRessources->RessourceMere(r);
        const TCardinalDynArray periodes = b.XiRelationRessourcePeriodeNotation->PeriodesDeRessource(mere);
        if (periodes.isEmpty())
            continue;
        TypeRelationDevoirRessourcePeriodeNotation attache;
        b.XiRelationDevoirRessourcePeriodeNotation->InitialiserArticle(attache);
        attache.NumeroDevoir = numero;
        attache.NumeroRessource = r;
        for (const uint32_t p : periodes)
            if (b.XiRelationPeriodeNotationServiceNotation->PeriodeActivePourService(p, ANumeroService) &&
                !b.XiRelationRessourcePeriodeNotation->EstClotureePourRessource(p, mere)) {
                attache.NumeroPeriodeNotation = p;
                break;
            }
        b.XiRelationDevoirRessourcePeriodeNotation->Ajouter(attache);
    }
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceDevoir::ModifierUnService(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
    TBaseXiZV& b = *FBaseXiZV;
    VerifierDroit(DroitModifierDevoirs());
    if (EstDansPeriodeCloturee(ANumeroDevoir) || EstVerrouille(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    if (!b.XiRelationServicesNotation->RelationsDePere(ANumeroService).isEmpty())
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    VerifierModificationAutorisee(*b.XiDevoir, ANumeroDevoir);
    VerifierModificationAutorisee(*b.XiServiceNotation, ANumeroService);
    const QList<TypeGenreRessource> publics = {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option};
    const uint32_t ancien = b.XiDevoir->ArticleExistant(ANumeroDevoir).NumeroServiceNotation;
    if (!(b.XiRelationRessourceServiceNotation->RessourcesDeServiceParGenres(ancien, publics) ==
          b.XiRelationRessourceServiceNotation->RessourcesDeServiceParGenres(ANumeroService, publics)))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    Ecrire(ANumeroDevoir, [&](TypeDevoir& D) { D.NumeroServiceNotation = ANumeroService; });
}

Ref<IResultat> TServiceDevoir::ModifierService(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroService,
                                               TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauDevoirs), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiDevoir,
                           [&](uint32_t N) { ModifierUnService(N, ANumeroService); });
}

Ref<IResultat> TServiceDevoir::ModifierDate(std::span<const uint32_t> ATableauDevoirs, TDateTime ADate, TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauDevoirs, AOption, true, true, [&](TypeDevoir& D) { D.DateDevoir = ADate; });
}

Ref<IResultat> TServiceDevoir::ModifierDatePublication(std::span<const uint32_t> ATableauDevoirs, TDateTime ADatePublication,
                                                       TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauDevoirs, AOption, false, false, [&](TypeDevoir& D) { D.DatePublication = ADatePublication; });
}

void TServiceDevoir::ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir, TDateTime ADatePublication) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Verifier(ANumeroDevoir, true, true);
    Ecrire(ANumeroDevoir, [&](TypeDevoir& D) {
        D.DateDevoir = ADateDevoir;
        D.DatePublication = ADatePublication;
    });
}

Ref<IResultat> TServiceDevoir::ModifierCoefficient(std::span<const uint32_t> ATableauDevoirs, uint16_t ACoefficient,
                                                   TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauDevoirs, AOption, true, true, [&](TypeDevoir& D) { D.Coefficient = ACoefficient; });
}

void TServiceDevoir::ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Verifier(ANumeroDevoir, true, true);
    Ecrire(ANumeroDevoir, [&](TypeDevoir& D) { D.Commentaire = ACommentaire; });
}

void TServiceDevoir::ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TBaseXiZV& b = *FBaseXiZV;
    VerifierDroit(DroitModifierDevoirs());
    if (EstDansPeriodeCloturee(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    if (EstVerrouille(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseSuppressionElementImpossible>();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiDevoir);
    VerifierModificationAutorisee(*b.XiDevoir, ANumeroDevoir);
    const Ref<IServiceNoteDEleve> notes = FListe->GetService<IServiceNoteDEleve>();
    for (const uint32_t n : b.XiNoteDEleve->NotesDeDevoir(ANumeroDevoir)) {
        TypeNoteDEleve note;
        if (b.XiNoteDEleve->Lire(n, note) && NoteDepasse(note.Note, ABareme))
            notes->ModifierValeur(n, ABareme);
    }
    Ecrire(ANumeroDevoir, [&](TypeDevoir& D) { D.Bareme = ABareme; });
    transaction->Valider();
}

void TServiceDevoir::ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Verifier(ANumeroDevoir, true, true);
    Ecrire(ANumeroDevoir, [&](TypeDevoir& D) { D.RamenerSur20 = ARamenerSur20; });
}

Ref<IResultat> TServiceDevoir::ModifierFacultatif(std::span<const uint32_t> ATableauDevoirs, bool AFacultatif, bool AEstBonus,
                                                  TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauDevoirs, AOption, true, true, [&](TypeDevoir& D) {
        D.Facultatif = AFacultatif;
        D.Bonus = AEstBonus;
    });
}

Ref<IResultat> TServiceDevoir::ModifierVerrouillage(std::span<const uint32_t> ATableauDevoirs, bool AVerrouiller,
                                                    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauDevoirs, AOption, true, false, [&](TypeDevoir& D) { D.Verrouille = AVerrouiller; });
}

void TServiceDevoir::ModifierPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPeriodeNotation) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TBaseXiZV& b = *FBaseXiZV;
    Verifier(ANumeroDevoir, false, true);
    if (b.XiRessource->ArticleExistant(ANumeroRessource).Genre == TypeGenreRessource::Professeur)
        return;
    for (const uint32_t p : b.XiRelationDevoirRessourcePeriodeNotation->PeriodesDeDevoirPourRessource(ANumeroRessource, ANumeroDevoir).Items())
        EnleverPeriode(ANumeroDevoir, ANumeroRessource, p);
    for (const uint32_t p : ATableauPeriodeNotation)
        AjouterPeriode(ANumeroDevoir, ANumeroRessource, p);
}

void TServiceDevoir::AjouterPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TBaseXiZV& b = *FBaseXiZV;
    VerifierDroit(DroitModifierDevoirs());
    if (EstVerrouille(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    const TCardinalDynArray periodes = b.XiRelationRessourcePeriodeNotation->PeriodesDeRessource(b.RequetesRessources->RessourceMere(ANumeroRessource));
    if (!periodes.contains(ANumeroPeriodeNotation))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    VerifierModificationAutorisee(*b.XiDevoir, ANumeroDevoir);
    TXiRelationDevoirRessourcePeriodeNotation& attaches = *b.XiRelationDevoirRessourcePeriodeNotation;
    TypeRelationDevoirRessourcePeriodeNotation attache;
    attaches.InitialiserArticle(attache);
    attache.NumeroDevoir = ANumeroDevoir;
    attache.NumeroRessource = ANumeroRessource;
    attache.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(attaches);
    attaches.Ajouter(attache);
    transaction->Valider();
}

void TServiceDevoir::EnleverPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Verifier(ANumeroDevoir, false, true);
    TXiRelationDevoirRessourcePeriodeNotation& attaches = *FBaseXiZV->XiRelationDevoirRessourcePeriodeNotation;
    const uint32_t relation = attaches.RelationDe(ANumeroDevoir, ANumeroRessource, ANumeroPeriodeNotation);
    attaches.ArticleExistant(relation);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(attaches);
    attaches.Supprimer(relation);
    transaction->Valider();
}

void TServiceDevoir::ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                                         bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                                         TDateTime ADatePublication, uint32_t ANumeroGenre) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitModifierDevoirs());
    if (AVerrouille && EstVerrouille(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseSuppressionElementImpossible>();
    VerifierModificationAutorisee(*FBaseXiZV->XiDevoir, ANumeroDevoir);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiDevoir);
    ModifierBareme(ANumeroDevoir, ABareme);
    Ecrire(ANumeroDevoir, [&](TypeDevoir& D) {
        D.DateDevoir = ADateDevoir;
        D.Coefficient = ACoefficient;
        D.Verrouille = AVerrouille;
        D.Facultatif = AFacultatif;
        D.Bonus = ABonus;
        D.Commentaire = ACommentaire;
        D.RamenerSur20 = ARamenerSur20;
        D.DatePublication = ADatePublication;
        D.NumeroGenreNotation = ANumeroGenre;
    });
    transaction->Valider();
}

void TServiceDevoir::ModifierUnGenre(uint32_t ANumeroDevoir, uint32_t ANumeroGenre) {
    Verifier(ANumeroDevoir, true, true);
    VerifierModificationAutorisee(*FBaseXiZV->XiGenreNotation, ANumeroGenre);
    Ecrire(ANumeroDevoir, [&](TypeDevoir& D) { D.NumeroGenreNotation = ANumeroGenre; });
}

Ref<IResultat> TServiceDevoir::ModifierGenreNotation(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroGenreNotation,
                                                     TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauDevoirs), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiDevoir,
                           [&](uint32_t N) { ModifierUnGenre(N, ANumeroGenreNotation); });
}

void TServiceDevoir::SupprimerUnDevoir(uint32_t ANumeroDevoir, bool AAvecVerifCloture) {
    TBaseXiZV& b = *FBaseXiZV;
    VerifierDroit(DroitModifierDevoirs());
    if (AAvecVerifCloture && EstDansPeriodeCloturee(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    if (AAvecVerifCloture && EstVerrouille(ANumeroDevoir))
        outilsservices::Refuser<TResultatBaseSuppressionElementImpossible>();
    VerifierSuppressionAutorisee(*b.XiDevoir, ANumeroDevoir);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiDevoir);
    const Ref<IServiceNoteDEleve> notes = FListe->GetService<IServiceNoteDEleve>();
    for (const uint32_t n : b.XiNoteDEleve->NotesDeDevoir(ANumeroDevoir))
        notes->Supprimer(n);
    for (const uint32_t r : b.XiRelationDevoirRessourcePeriodeNotation->RelationsDeDevoir(ANumeroDevoir))
        b.XiRelationDevoirRessourcePeriodeNotation->Supprimer(r);
    b.XiDevoir->Supprimer(ANumeroDevoir);
    transaction->Valider();
}

void TServiceDevoir::Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    SupprimerUnDevoir(ANumeroDevoir, AAvecVerifCloture);
}

Ref<IResultat> TServiceDevoir::SupprimerTableau(std::span<const uint32_t> ATableauDevoirs, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauDevoirs), AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiDevoir,
                           [&](uint32_t N) { SupprimerUnDevoir(N, true); });
}

void TServiceDevoir::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceDevoir>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroService")
            return b.XiServiceNotation;
        if (P == u"ANumeroGenre" || P == u"ANumeroGenreNotation")
            return b.XiGenreNotation;
        if (P == u"ANumeroCree" || P == u"ANumeroDevoir" || P == u"ATableauDevoirs")
            return b.XiDevoir;
        if (P == u"ANumeroRessource")
            return b.XiRessource;
        if (P == u"ATableauPeriodeNotation" || P == u"ANumeroPeriodeNotation")
            return b.XiPeriodeNotation;
        return nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Students' grades

void TServiceNoteDEleve::VerifierNote(uint16_t ANote, uint32_t ANumeroDevoir) const {
    TypeDevoir devoir;
    if (!FBaseXiZV->XiDevoir->Lire(ANumeroDevoir, devoir))
        return;
    if (devoir.Verrouille || (FBaseXiZV->RequetesNotation && FBaseXiZV->RequetesNotation->DevoirDansPeriodeCloturee(ANumeroDevoir)))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    if (NoteDepasse(ANote, devoir.Bareme))
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
}

void TServiceNoteDEleve::Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierDroit(DroitSaisirNotes());
    TXiNoteDEleve& notes = *FBaseXiZV->XiNoteDEleve;
    TypeNoteDEleve note;
    notes.InitialiserArticle(note);
    VerifierNote(ANote, ANumeroDevoir);
    note.Note = ANote;
    note.NumeroEleve = ANumeroEleve;
    note.NumeroDevoir = ANumeroDevoir;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(notes);
    const uint32_t numero = notes.Ajouter(note);
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceNoteDEleve::ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitSaisirNotes());
    TXiNoteDEleve& notes = *FBaseXiZV->XiNoteDEleve;
    VerifierModificationAutorisee(notes, ANumeroNoteDEleve);
    TypeNoteDEleve note = notes.ArticleExistant(ANumeroNoteDEleve);
    VerifierNote(ANote, note.NumeroDevoir);
    note.Note = ANote;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(notes);
    notes.ModifierArticle(ANumeroNoteDEleve, note);
    transaction->Valider();
}

void TServiceNoteDEleve::Supprimer(uint32_t ANumeroNoteDEleve) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitSaisirNotes());
    TXiNoteDEleve& notes = *FBaseXiZV->XiNoteDEleve;
    VerifierSuppressionAutorisee(notes, ANumeroNoteDEleve);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(notes);
    notes.Supprimer(ANumeroNoteDEleve);
    transaction->Valider();
}

void TServiceNoteDEleve::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceNoteDEleve>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroEleve")
            return b.XiEleve;
        if (P == u"ANumeroDevoir")
            return b.XiDevoir;
        if (P == u"ANumeroCree" || P == u"ANumeroNoteDEleve")
            return b.XiNoteDEleve;
        return nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

} // namespace zv
