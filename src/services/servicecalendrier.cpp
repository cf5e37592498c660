#include "services/servicecalendrier.h"

#include "foundation/text/chaineressource.h"
#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/calendars/nomcopie.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/interfacesnotation.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/users/copiesutilisateurs.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/resultatsbasezv.h"
#include "services/outilsservices.h"
#include "services/serialisateursarticle.h"

#include <algorithm>

namespace zv {

ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre1, u"Semestre 1");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre2, u"Semestre 2");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_AnneeComplete, u"Année complète");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestriel1, u"Semestriel 1ere année");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestriel2, u"Semestriel 2ème année");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestriel3, u"Semestriel 3ème année");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestriel4, u"Semestriel 4ème année");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Trimestriel, u"Trimestriel");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre3, u"Semestre 3");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre4, u"Semestre 4");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre5, u"Semestre 5");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre6, u"Semestre 6");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre7, u"Semestre 7");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Semestre8, u"Semestre 8");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Trimestre1, u"Trimestre 1");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Trimestre2, u"Trimestre 2");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Trimestre3, u"Trimestre 3");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Partiel1, u"Partiel 1");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Partiel2, u"Partiel 2");
ZV_CHAINE_RESSOURCE(ServiceCalendrier_RS_Examens, u"Examens");

namespace servicecalendrier {

using G = TypeGenreRessource;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
// The longest copy name of a calendar and how many names are tried.
constexpr int32_t CTailleMaxiCopie = 30;
constexpr int32_t CEssaisCopie = 100;

// The first candidate of the copy names of ASource that AExiste does not hold, or the last one.
template <class FExiste>
QString NomDeCopie(const QString& ASource, FExiste AExiste) {
    TNomCopie noms;
    noms.Init(ASource, QString(), QString(), CTailleMaxiCopie, CEssaisCopie, false);
    QString nom;
    while (noms.ProchainNomDestination(nom) && AExiste(nom) && !noms.NombreMaximalEssaiAtteint()) {
    }
    return nom;
}

} // namespace servicecalendrier


// ---- Calendars of weeks

void TServiceCalendrier::CreerCalendrier(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) {
    TXiCalendrier& calendriers = *FBaseXiZV->XiCalendrier;
    ANumeroCree = 0;
    VerifierDroit(DroitCreerCalendriers());
    VerifierContexte(!ALibelle.isEmpty());
    if (AEstParDefaut && calendriers.NbArticles() > 0 && calendriers.CalendrierParDefaut() != 0)
        outilsservices::Refuser<TResultatBaseModificationElementImpossible>();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
    TypeCalendrier calendrier;
    if (ANumeroModele != 0)
        calendrier = calendriers.ArticleExistant(ANumeroModele);
    else
        calendriers.InitialiserArticle(calendrier);
    calendrier.Ident = 0;
    calendrier.Libelle = ALibelle;
    calendrier.EstParDefaut = AEstParDefaut;
    const uint32_t numero = calendriers.Ajouter(calendrier);
    const Ref<IServicePeriode> periodes = FListe->GetService<IServicePeriode>();
    struct TPeriodeDefaut {
        QString FLibelle;
        TypeDomaine FDomaine;
        int32_t FCouleur;
    };
    TypeDomaine semestre1, semestre2;
    semestre1.AjouterIntervalle(1, 15);
    semestre2.AjouterIntervalle(19, 33);
    const TPeriodeDefaut defauts[] = {
        {ServiceCalendrier_RS_Semestre1.Texte(), semestre1, CouleurRVB(181, 243, 181)},
        {ServiceCalendrier_RS_Semestre2.Texte(), semestre2, CouleurRVB(153, 204, 255)},
        {ServiceCalendrier_RS_AnneeComplete.Texte(), semestre1 + semestre2, CouleurRVB(153, 255, 255)},
    };
    uint32_t ordre = 0;
    for (const TPeriodeDefaut& defaut : defauts) {
        uint32_t periode = 0;
        periodes->Creer(defaut.FLibelle, numero, defaut.FDomaine, ++ordre, periode);
        periodes->ModifierCouleur(periode, defaut.FCouleur);
    }
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceCalendrier::Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    CreerCalendrier(ALibelle, ANumeroModele, AEstParDefaut, ANumeroCree);
}

Ref<IResultat> TServiceCalendrier::DupliquerTableau(std::span<const uint32_t> ATableauCalendrier,
                                                    TCardinalDynArray& ATableauCalendrierDupliques, TypeOptionOperationTableau) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrier& calendriers = *FBaseXiZV->XiCalendrier;
    TXiPeriode& tablePeriodes = *FBaseXiZV->XiPeriode;
    const Ref<IServicePeriode> periodes = FListe->GetService<IServicePeriode>();
    ATableauCalendrierDupliques.clear();
    try {
        for (const uint32_t source : ATableauCalendrier) {
            const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
            const QString libelle = calendriers.ArticleExistant(source).Libelle;
            const QString nom = servicecalendrier::NomDeCopie(libelle, [&](const QString& N) { return calendriers.CalendrierDeLibelle(N) != 0; });
            uint32_t copie = 0;
            CreerCalendrier(nom, 0, false, copie);
            const TCardinalDynArray parDefaut = tablePeriodes.PeriodesDeCalendrier(copie);
            periodes->SupprimerTableau(outilsservices::Etendue(parDefaut), servicecalendrier::Continuer);
            TCardinalDynArray aCopier = tablePeriodes.PeriodesDeCalendrier(source);
            std::sort(aCopier.begin(), aCopier.end());
            for (const uint32_t p : aCopier) {
                const TypePeriode periode = tablePeriodes.ArticleExistant(p);
                uint32_t nouvelle = 0;
                periodes->Creer(periode.Libelle, copie, periode.Domaine, periode.Ordre, nouvelle);
                periodes->ModifierCouleur(nouvelle, int32_t(periode.Couleur));
            }
            transaction->Valider();
            ATableauCalendrierDupliques.push_back(copie);
        }
    } catch (...) {
        std::sort(ATableauCalendrierDupliques.begin(), ATableauCalendrierDupliques.end());
        throw;
    }
    std::sort(ATableauCalendrierDupliques.begin(), ATableauCalendrierDupliques.end());
    return {};
}

void TServiceCalendrier::Modifier(uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrier& calendriers = *FBaseXiZV->XiCalendrier;
    VerifierDroit(DroitModifierCalendriers());
    const TypeCalendrier stocke = calendriers.ArticleExistant(ANumeroCalendrier);
    TypeCalendrier calendrier = ACalendrier;
    calendrier.Ident = stocke.Ident;
    calendrier.EstParDefaut = stocke.EstParDefaut;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
    calendriers.ModifierArticle(ANumeroCalendrier, calendrier);
    transaction->Valider();
}

void TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrier& calendriers = *FBaseXiZV->XiCalendrier;
    VerifierDroit(DroitModifierCalendriers());
    VerifierModificationAutorisee(calendriers, ANumeroCalendrier);
    TypeCalendrier calendrier = calendriers.ArticleExistant(ANumeroCalendrier);
    calendrier.Libelle = ALibelle;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
    calendriers.ModifierArticle(ANumeroCalendrier, calendrier);
    transaction->Valider();
}

Ref<IResultat> TServiceCalendrier::ModifierParDefaut(uint32_t ANumeroCalendrier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrier& calendriers = *FBaseXiZV->XiCalendrier;
    VerifierAdministrateurServeur();
    VerifierDroit(DroitModifierCalendriers());
    const uint32_t actuel = calendriers.CalendrierParDefaut();
    if (actuel == ANumeroCalendrier && actuel != 0)
        return ::zv::Creer<TResultatBaseAffectationCalendrierParDefaut>(true);
    TypeCalendrier ancien = calendriers.ArticleExistant(actuel);
    TypeCalendrier nouveau = calendriers.ArticleExistant(ANumeroCalendrier);
    // Both changes or neither: a refused second write must not leave the base without default.
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
    ancien.EstParDefaut = false;
    calendriers.ModifierArticle(actuel, ancien);
    nouveau.EstParDefaut = true;
    calendriers.ModifierArticle(ANumeroCalendrier, nouveau);
    transaction->Valider();
    return {};
}

Ref<IResultat> TServiceCalendrier::ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrier& calendriers = *FBaseXiZV->XiCalendrier;
    VerifierDroit(DroitModifierCalendriers());
    VerifierModificationAutorisee(calendriers, ANumeroCalendrier);
    TypeCalendrier calendrier = calendriers.ArticleExistant(ANumeroCalendrier);
    calendrier.Proprietaire = ANumeroProprietaire;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
    calendriers.ModifierArticle(ANumeroCalendrier, calendrier);
    transaction->Valider();
    return {};
}

Ref<IResultat> TServiceCalendrier::ModifierProprietaireTableau(std::span<const uint32_t> ATableauCalendriers,
                                                               uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauCalendriers), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiCalendrier,
                           [&](uint32_t N) { ModifierProprietaire(N, ANumeroProprietaire); });
}

void TServiceCalendrier::SupprimerUnCalendrier(uint32_t ANumeroCalendrier) {
    TXiCalendrier& calendriers = *FBaseXiZV->XiCalendrier;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
    calendriers.ArticleExistant(ANumeroCalendrier);
    // Refusals come before the periods go, so that nothing is lost even where the transaction
    // covers only the calendars' table.
    const TXiRessource& ressources = *FBaseXiZV->XiRessource;
    for (const uint32_t r : TypeParcoursNumerosXi(&ressources)) {
        const TypeRessource& ressource = ressources.ArticleExistant(r);
        if ((ressource.Genre == servicecalendrier::G::Classe || ressource.Genre == servicecalendrier::G::TD || ressource.Genre == servicecalendrier::G::Option) &&
            ressource.NumeroCalendrier == ANumeroCalendrier)
            outilsservices::Refuser<TResultatBaseElementAffecteAAutreElement>();
    }
    VerifierSuppressionAutorisee(calendriers, ANumeroCalendrier);
    const TCardinalDynArray periodes = FBaseXiZV->XiPeriode->PeriodesDeCalendrier(ANumeroCalendrier);
    FListe->GetService<IServicePeriode>()->SupprimerTableau(outilsservices::Etendue(periodes), servicecalendrier::Continuer);
    calendriers.Supprimer(ANumeroCalendrier);
    transaction->Valider();
}

void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitSupprimerCalendriers());
    SupprimerUnCalendrier(ANumeroCalendrier);
}

Ref<IResultat> TServiceCalendrier::SupprimerTableau(std::span<const uint32_t> ATableauCalendriers, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierDroit(DroitSupprimerCalendriers());
    return ExecuterTableau(outilsservices::Tableau(ATableauCalendriers), AOption, TypeOperationTableau::Suppression, *FBaseXiZV->XiCalendrier,
                           [&](uint32_t N) { SupprimerUnCalendrier(N); });
}

void TServiceCalendrier::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCalendrier>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroProprietaire")
            return b.XiCopieUtilisateur;
        if (P == u"ANumeroModele" || P == u"ANumeroCree" || P == u"ANumeroCalendrier" || P.startsWith(u"ATableauCalendrier"))
            return b.XiCalendrier;
        return nullptr;
    });
    DeclarerParametreArticle(info.get(), QStringLiteral("Modifier"), QStringLiteral("ACalendrier"), b.XiCalendrier);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Grading calendars

uint32_t TServiceCalendrierNotation::AjouterCalendrier(const QString& ALibelle) {
    TXiCalendrierNotation& calendriers = *FBaseXiZV->XiCalendrierNotation;
    TypeCalendrierNotation calendrier;
    calendriers.InitialiserArticle(calendrier);
    calendrier.Libelle = ALibelle;
    return calendriers.Ajouter(calendrier);
}

uint32_t TServiceCalendrierNotation::CreerPeriode(const QString& ALibelle, uint32_t ACalendrier, TDateTime ADebut, TDateTime AFin,
                                                  int32_t ACouleur, bool AAvecCouleur) {
    const Ref<IServicePeriodeNotation> periodes = FListe->GetService<IServicePeriodeNotation>();
    uint32_t numero = 0;
    periodes->Creer(ALibelle, ACalendrier, ADebut, AFin, numero);
    if (AAvecCouleur) {
        const uint32_t un[] = {numero};
        periodes->ModifierCouleur(un, ACouleur, servicecalendrier::Continuer);
    }
    return numero;
}

void TServiceCalendrierNotation::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierDroit(DroitModifierPeriodes());
    const double t = FBaseXiZV->ParametresTemps->GetPremiereDate().Valeur;
    const uint32_t numero = AjouterCalendrier(ALibelle);
    ANumeroCree = numero;
    CreerPeriode(ALibelle + QStringLiteral("#1"), numero, TDateTime(t), TDateTime(t + 181), CouleurRVB(245, 227, 172));
    CreerPeriode(ALibelle + QStringLiteral("#2"), numero, TDateTime(t + 182), TDateTime(t + 363), CouleurRVB(172, 245, 206));
}

void TServiceCalendrierNotation::CreerArticlesExemples() {
    const TOperationServiceBaseZV operation = DebuterOperation();
    struct TPeriodeExemple {
        const TChaineRessource* FLibelle;
        int32_t FDebut;
        int32_t FFin;
        int32_t FCouleur;
    };
    struct TCalendrierExemple {
        const TChaineRessource* FLibelle;
        std::initializer_list<TPeriodeExemple> FPeriodes;
    };
    const int32_t c1 = CouleurRVB(245, 227, 172), c2 = CouleurRVB(172, 245, 206), c3 = CouleurRVB(245, 172, 208);
    const TCalendrierExemple exemples[] = {
        {&ServiceCalendrier_RS_Semestriel1, {{&ServiceCalendrier_RS_Semestre1, 0, 139, c1}, {&ServiceCalendrier_RS_Semestre2, 140, 272, c2}}},
        {&ServiceCalendrier_RS_Semestriel2, {{&ServiceCalendrier_RS_Semestre3, 0, 139, c1}, {&ServiceCalendrier_RS_Semestre4, 140, 272, c2}}},
        {&ServiceCalendrier_RS_Semestriel3, {{&ServiceCalendrier_RS_Semestre5, 0, 139, c1}, {&ServiceCalendrier_RS_Semestre6, 140, 272, c2}}},
        {&ServiceCalendrier_RS_Semestriel4, {{&ServiceCalendrier_RS_Semestre7, 0, 139, c1}, {&ServiceCalendrier_RS_Semestre8, 140, 272, c2}}},
        {&ServiceCalendrier_RS_Trimestriel,
         {{&ServiceCalendrier_RS_Trimestre1, 0, 90, c1}, {&ServiceCalendrier_RS_Trimestre2, 91, 181, c2}, {&ServiceCalendrier_RS_Trimestre3, 182, 272, c3}}},
    };
    const double t = FBaseXiZV->ParametresTemps->GetPremiereDate().Valeur;
    for (const TCalendrierExemple& exemple : exemples) {
        VerifierDroit(DroitModifierPeriodes());
        const uint32_t calendrier = AjouterCalendrier(exemple.FLibelle->Texte());
        for (const TPeriodeExemple& p : exemple.FPeriodes)
            CreerPeriode(p.FLibelle->Texte(), calendrier, TDateTime(t + p.FDebut), TDateTime(t + p.FFin), p.FCouleur);
    }
    for (const TChaineRessource* libelle : {&ServiceCalendrier_RS_Partiel1, &ServiceCalendrier_RS_Partiel2, &ServiceCalendrier_RS_Examens})
        CreerPeriode(libelle->Texte(), 0, TDateTime(0), TDateTime(0), 0, false);
}

Ref<IResultat> TServiceCalendrierNotation::DupliquerTableau(std::span<const uint32_t> ATableauCalendriersNotation,
                                                            TCardinalDynArray& ATableauCalendriersNotationDupliques,
                                                            TypeOptionOperationTableau) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrierNotation& calendriers = *FBaseXiZV->XiCalendrierNotation;
    TXiPeriodeNotation& periodes = *FBaseXiZV->XiPeriodeNotation;
    ATableauCalendriersNotationDupliques.clear();
    VerifierDroit(DroitModifierPeriodes());
    struct TTri {
        TCardinalDynArray& FNumeros;
        ~TTri() { std::sort(FNumeros.begin(), FNumeros.end()); }
    } tri{ATableauCalendriersNotationDupliques};
    for (const uint32_t source : ATableauCalendriersNotation) {
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
        const QString libelle = calendriers.ArticleExistant(source).Libelle;
        const uint32_t copie =
            AjouterCalendrier(servicecalendrier::NomDeCopie(libelle, [&](const QString& N) { return calendriers.CalendrierDeLibelle(N) != 0; }));
        for (const uint32_t p : periodes.PeriodesDeCalendrierNotation(source)) {
            const TypePeriodeNotation periode = periodes.ArticleExistant(p);
            const QString nom = servicecalendrier::NomDeCopie(periode.Libelle, [&](const QString& N) { return periodes.PeriodeDeLibelle(N) != 0; });
            CreerPeriode(nom, copie, periode.DateDebut, periode.DateFin, int32_t(periode.Couleur));
        }
        transaction->Valider();
        ATableauCalendriersNotationDupliques.push_back(copie);
    }
    return {};
}

void TServiceCalendrierNotation::ModifierLibelle(uint32_t ANumeroCalendrierNotation, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrierNotation& calendriers = *FBaseXiZV->XiCalendrierNotation;
    VerifierDroit(DroitModifierPeriodes());
    VerifierModificationAutorisee(calendriers, ANumeroCalendrierNotation);
    TypeCalendrierNotation calendrier = calendriers.ArticleExistant(ANumeroCalendrierNotation);
    calendrier.Libelle = ALibelle;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
    calendriers.ModifierArticle(ANumeroCalendrierNotation, calendrier);
    transaction->Valider();
}

Ref<IResultat> TServiceCalendrierNotation::ModifierProprioCalendriers(std::span<const uint32_t> ATableauCalendriersNotation,
                                                                      uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrierNotation& calendriers = *FBaseXiZV->XiCalendrierNotation;
    TXiPeriodeNotation& periodes = *FBaseXiZV->XiPeriodeNotation;
    return ExecuterTableau(outilsservices::Tableau(ATableauCalendriersNotation), AOption, TypeOperationTableau::Creation, calendriers, [&](uint32_t N) {
        VerifierDroit(DroitModifierPeriodes());
        VerifierModificationAutorisee(calendriers, N);
        TCustomXi::VerifierArticleExiste(FBaseXiZV->XiCopieUtilisateur, ANumeroCopieUtilisateur, true);
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
        TypeCalendrierNotation calendrier = calendriers.ArticleExistant(N);
        calendrier.Proprietaire = ANumeroCopieUtilisateur;
        calendriers.ModifierArticle(N, calendrier);
        for (const uint32_t p : periodes.PeriodesDeCalendrierNotation(N)) {
            TypePeriodeNotation periode = periodes.ArticleExistant(p);
            periode.Proprietaire = ANumeroCopieUtilisateur;
            periodes.ModifierArticle(p, periode);
        }
        transaction->Valider();
    });
}

Ref<IResultat> TServiceCalendrierNotation::Supprimer(std::span<const uint32_t> ATableauCalendriersNotation,
                                                     TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrierNotation& calendriers = *FBaseXiZV->XiCalendrierNotation;
    return ExecuterTableau(outilsservices::Tableau(ATableauCalendriersNotation), AOption, TypeOperationTableau::Suppression, calendriers, [&](uint32_t N) {
        VerifierSuppressionAutorisee(calendriers, N);
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
        VerifierDroit(DroitModifierPeriodes());
        if (!FBaseXiZV->XiRelationRessourcePeriodeNotation->RelationsDeCalendrier(N).empty())
            outilsservices::Refuser<TResultatBaseSuppressionElementImpossible>();
        const TCardinalDynArray periodes = FBaseXiZV->XiPeriodeNotation->PeriodesDeCalendrierNotation(N);
        if (!periodes.empty())
            FListe->GetService<IServicePeriodeNotation>()->Supprimer(outilsservices::Etendue(periodes), servicecalendrier::Annuler);
        if (calendriers.Existe(N))
            calendriers.Supprimer(N);
        transaction->Valider();
    });
}

void TServiceCalendrierNotation::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCalendrierNotation>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        if (P == u"ANumeroCopieUtilisateur")
            return b.XiCopieUtilisateur;
        if (P == u"ANumeroCree" || P == u"ANumeroCalendrierNotation" || P.startsWith(u"ATableauCalendriersNotation"))
            return b.XiCalendrierNotation;
        return nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Historical grading calendars

void TServiceCalendrierNotationHistorique::Creer(int32_t AAnnee, const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrierNotationHistorique& calendriers = *FBaseXiZV->XiCalendrierNotationHistorique;
    TypeCalendrierNotationHistorique calendrier;
    calendriers.InitialiserArticle(calendrier);
    calendrier.Annee = AAnnee;
    calendrier.Libelle = ALibelle;
    ANumeroCree = calendriers.Ajouter(calendrier);
}

Ref<IResultat> TServiceCalendrierNotationHistorique::Supprimer(std::span<const uint32_t> ANumerosCalendriersNotationHistoriques,
                                                               TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCalendrierNotationHistorique& calendriers = *FBaseXiZV->XiCalendrierNotationHistorique;
    return ExecuterTableau(outilsservices::Tableau(ANumerosCalendriersNotationHistoriques), AOption, TypeOperationTableau::Suppression, calendriers,
                           [&](uint32_t N) {
                               calendriers.ArticleExistant(N);
                               const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(calendriers);
                               const TCardinalDynArray periodes = FBaseXiZV->XiPeriodeNotationHistorique->PeriodesDeCalendrier(N);
                               if (!periodes.empty())
                                   FListe->GetService<IServicePeriodeNotationHistorique>()->Supprimer(
                                       outilsservices::Etendue(periodes), servicecalendrier::Annuler);
                               transaction->Valider();
                           });
}

void TServiceCalendrierNotationHistorique::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCalendrierNotationHistorique>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        return P == u"ANumeroCree" || P == u"ANumerosCalendriersNotationHistoriques" ? b.XiCalendrierNotationHistorique : nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

} // namespace zv
