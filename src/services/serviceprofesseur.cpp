#include "services/serviceprofesseur.h"

#include "foundation/types/methodesmathematique.h"
#include "model/base/basexizv.h"
#include "model/base/servicesminimaux.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/people/servicesauthentifiant.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/users/autorisationprofesseur.h"
#include "queries/resources/requetesressources.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"

#include <limits>

namespace zv {

namespace serviceprofesseur {


template <class TResultatRefus>
[[noreturn]] void Refuser() {
    Creer<TResultatRefus>(true)->CreerException()->Raise();
    throw Exception(QString()); // never reached: Raise throws
}

TCardinalDynArray Tableau(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

// The clear text of a login without any space, enciphered again.
TypeLoginChiffre LoginSansEspaces(const TypeLoginChiffre& ALogin) {
    QString clair = ALogin.FValeurChiffree.empty() ? QString() : ALogin.GetLoginEnClair();
    clair.remove(QLatin1Char(' '));
    TypeLoginChiffre login;
    login.SetLoginEnClair(clair);
    return login;
}

// The credential service of the base when it is registered, else the model's own change of the table.
Ref<IServiceAuthentifiant> ServiceAuthentifiant(TListeProxiesServicesInvocables* AListe, TBaseXiZV& ABase) {
    if (AListe && AListe->ProxyRecense(IServiceAuthentifiant::IID))
        return AListe->GetService<IServiceAuthentifiant>();
    return CreerServiceAuthentifiant(ABase.XiAuthentifiant);
}

[[noreturn]] void NonAssuree(const char* AOperation) { OperationNonAssuree("IServiceProfesseur", AOperation); }

constexpr uint32_t cCouleurGris = 0x808080u;

constexpr int64_t cQuotiteMaximale = 50000000;

// MulDiv for a stored category: a divisor of 0 (a status quota of 0, or no variable T2 and no T1)
// is refused rather than stored as -1, and so is a share too large to store.
int32_t Proportion(int64_t A, int64_t B, int64_t C) {
    const auto dans32 = [](int64_t V) {
        return V >= std::numeric_limits<int32_t>::min() && V <= std::numeric_limits<int32_t>::max();
    };
    if (C == 0 || !dans32(A) || !dans32(B) || !dans32(C) || !dans32(A * B / C))
        Refuser<TResultatBaseModificationElementImpossible>();
    return MulDivArrondi(int32_t(A), int32_t(B), int32_t(C));
}

int32_t T2Variable(const TypeStatutProfesseur& S) { return S.Quotite - S.T1 - S.T3 - S.T2Forfait; }

// T1 of what is left of AQuotite after T3 and the flat T2, shared in the status's proportion.
int32_t T1DeQuotite(const TypeStatutProfesseur& S, int32_t AQuotite, int32_t AT3) {
    return Proportion(int64_t(AQuotite) - AT3 - S.T2Forfait, S.T1, int64_t(T2Variable(S)) + S.T1);
}

} // namespace serviceprofesseur


// ---- Common steps

void TServiceProfesseur::ModifierChampProfesseur(uint32_t ANumeroRessource, const std::function<bool(TypeRessource&)>& AChanger) {
    VerifierDroit(DroitModifierProfesseurs());
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierModificationAutorisee(ressources, ANumeroRessource);
    TypeRessource ressource = ressources.ArticleExistant(ANumeroRessource);
    if (ressource.Genre != TypeGenreRessource::Professeur)
        serviceprofesseur::Refuser<TResultatBaseContexteIncorrect>();
    if (AChanger(ressource))
        ressources.ModifierArticle(ANumeroRessource, ressource);
}

// ---- Creation and quotas

void TServiceProfesseur::Creer(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel,
                               uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    CreerRessource(TypeGenreRessource::Professeur, ACode, ANom, APrenom, int32_t(serviceprofesseur::cCouleurGris), 0, true, 0, AApportAnnuel, false, ANumeroCree);
}

void TServiceProfesseur::AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
    FBaseXiZV->XiRessource->ArticleExistant(ANumeroProfesseur);
    TXiQuotitesProfesseur& quotites = *FBaseXiZV->XiQuotitesProfesseur;
    TypeQuotitesProfesseur quotite;
    quotites.InitialiserQuotites(ANumeroProfesseur, quotite);
    ANumeroCree = quotites.Ajouter(quotite);
}

uint32_t TServiceProfesseur::QuotitesDe(uint32_t ANumeroProfesseur) {
    uint32_t numero = FBaseXiZV->XiQuotitesProfesseur->QuotitesDeProfesseur(ANumeroProfesseur);
    if (numero == 0)
        AjouterQuotites(ANumeroProfesseur, numero);
    return numero;
}

void TServiceProfesseur::AffecterQuotites(uint32_t ANumeroRessource, uint32_t) {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeRessource professeur = b.XiRessource->ArticleExistant(ANumeroRessource);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiQuotitesProfesseur);
    const uint32_t numero = QuotitesDe(ANumeroRessource);
    TypeQuotitesProfesseur quotites = b.XiQuotitesProfesseur->ArticleExistant(numero);
    // The weeks that already carry a quota, or the whole year when none does.
    TypeDomaine semaines = quotites.Quotites.DomaineValeursPositives(TypeDomaine::Complet());
    if (semaines.EstVide())
        semaines = TypeDomaine::Complet();
    const uint32_t diviseur = b.ParametresConfiguration->GetCFAActive() ? 41u : 52u;
    quotites.Quotites.Remplir(int32_t(uint32_t(professeur.QuotiteService) / diviseur), semaines);
    b.XiQuotitesProfesseur->ModifierArticle(numero, quotites);
    transaction->Valider();
}

void TServiceProfesseur::EnleverQuotites(uint32_t ANumeroRessource) {
    TXiQuotitesProfesseur& quotites = *FBaseXiZV->XiQuotitesProfesseur;
    if (const uint32_t numero = quotites.QuotitesDeProfesseur(ANumeroRessource))
        quotites.Supprimer(numero);
}

// ---- Identity and contact

void TServiceProfesseur::ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) {
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        if (R.NumeroCivilite == ANumeroCivilite)
            return false;
        R.NumeroCivilite = ANumeroCivilite;
        return true;
    });
}

Ref<IResultat> TServiceProfesseur::ModifierCiviliteDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCivilite,
                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) { ModifierCivilite(N, ANumeroCivilite); });
}

void TServiceProfesseur::ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom) {
    VerifierDroit(DroitModifierProfesseurs());
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierModificationAutorisee(ressources, ANumeroRessource);
    TypeRessource ressource = ressources.ArticleExistant(ANumeroRessource);
    if (ressource.Prenom == APrenom)
        return;
    if (ressource.Genre != TypeGenreRessource::Professeur)
        serviceprofesseur::Refuser<TResultatBaseContexteIncorrect>();
    VerifierRessourceUnique(ressource.Genre, ressource.Nom, APrenom, ressource.Code, 0, ANumeroRessource);
    ressource.Prenom = APrenom;
    ressources.ModifierArticle(ANumeroRessource, ressource);
}

#define ZV_CHAMP_PROFESSEUR(Operation, Type, Champ)                                                                     \
    void TServiceProfesseur::Operation(uint32_t ANumeroRessource, Type AValeur) {                                        \
        ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {                                                \
            R.Champ = AValeur;                                                                                           \
            return true;                                                                                                 \
        });                                                                                                              \
    }

ZV_CHAMP_PROFESSEUR(ModifierNomJF, const QString&, NomJF)
ZV_CHAMP_PROFESSEUR(ModifierCodeFiscal, const QString&, CodeFiscal)
ZV_CHAMP_PROFESSEUR(ModifierDate, TDateTime, InfoNaissance.Date)
ZV_CHAMP_PROFESSEUR(ModifierAdresse1, const QString&, Adresse.Adresse1)
ZV_CHAMP_PROFESSEUR(ModifierAdresse2, const QString&, Adresse.Adresse2)
ZV_CHAMP_PROFESSEUR(ModifierAdresse3, const QString&, Adresse.Adresse3)
ZV_CHAMP_PROFESSEUR(ModifierAdresse4, const QString&, Adresse.Adresse4)
ZV_CHAMP_PROFESSEUR(ModifierCodePostal, const QString&, Adresse.CodePostal)
ZV_CHAMP_PROFESSEUR(ModifierTelephonePortable, const QString&, Telephone.Portable.Numero)
ZV_CHAMP_PROFESSEUR(ModifierTelephonePortableIndicatif, const QString&, Telephone.Portable.Indicatif)
ZV_CHAMP_PROFESSEUR(ModifierTelephoneFixe, const QString&, Telephone.Fixe)
ZV_CHAMP_PROFESSEUR(ModifierTelephoneBureau, const QString&, Telephone.Bureau)

#undef ZV_CHAMP_PROFESSEUR

// A reference field: 0 or a record of its table, checked once the teacher is known.
#define ZV_REFERENCE_PROFESSEUR(Operation, Table, Champ)                                                                 \
    void TServiceProfesseur::Operation(uint32_t ANumeroRessource, uint32_t ANumero) {                                    \
        ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {                                                \
            TCustomXi::VerifierArticleExiste(FBaseXiZV->Table, ANumero, true);                                           \
            R.Champ = ANumero;                                                                                           \
            return true;                                                                                                 \
        });                                                                                                              \
    }

ZV_REFERENCE_PROFESSEUR(ModifierVilleNaissance, XiLieu, InfoNaissance.NumeroLieu)
ZV_REFERENCE_PROFESSEUR(ModifierVille, XiLieu, Adresse.Ville)
ZV_REFERENCE_PROFESSEUR(ModifierPays, XiPays, Adresse.NumeroPays)
ZV_REFERENCE_PROFESSEUR(ModifierProvince, XiProvince, Adresse.NumeroProvince)
ZV_REFERENCE_PROFESSEUR(AffecterPhoto, XiFichierExterne, NumeroPhoto)

#undef ZV_REFERENCE_PROFESSEUR

Ref<IResultat> TServiceProfesseur::ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauRessources,
                                                                             const QString& AIndicatif,
                                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) { ModifierTelephonePortableIndicatif(N, AIndicatif); });
}

// ---- Reception of SMS and e-mails

Ref<IResultat> TServiceProfesseur::ModifierReception(uint32_t ANumeroRessource, bool AAvec, bool ASMS) {
    VerifierDroit(DroitModifierProfesseurs());
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierModificationAutorisee(ressources, ANumeroRessource);
    TypeRessource ressource = ressources.ArticleExistant(ANumeroRessource);
    bool& drapeau = ASMS ? ressource.AvecReceptionSMS : ressource.AvecReceptionEMAIL;
    if (drapeau == AAvec)
        return {};
    if (AAvec && ASMS && ressource.Telephone.Portable.Numero.isEmpty())
        return zv::Creer<TResultatBaseSMSimpossibleProfSansNoTelephone>(true);
    if (AAvec && !ASMS && ressource.Email.isEmpty())
        return zv::Creer<TResultatBaseReceptionEmailimpossibleSansEmail>(true);
    drapeau = AAvec;
    ressources.ModifierArticle(ANumeroRessource, ressource);
    return {};
}

Ref<IResultat> TServiceProfesseur::ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) {
    return ModifierReception(ANumeroRessource, AAvecReceptionSMS, true);
}

Ref<IResultat> TServiceProfesseur::ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) {
    return ModifierReception(ANumeroRessource, AAvecReceptionEMAIL, false);
}

Ref<IResultat> TServiceProfesseur::ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionSMS,
                                                               TypeOptionOperationTableau AOption) {
    // A refusal returned for a teacher counts as a failure of its element.
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) {
                               if (const Ref<IResultat> refus = ModifierReceptionSMS(N, AAvecReceptionSMS))
                                   refus->CreerException()->Raise();
                           });
}

Ref<IResultat> TServiceProfesseur::ModifierReceptionEMAILTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionEMAIL,
                                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) {
                               if (const Ref<IResultat> refus = ModifierReceptionEMAIL(N, AAvecReceptionEMAIL))
                                   refus->CreerException()->Raise();
                           });
}

// ---- CAS identifier

void TServiceProfesseur::ModifierIdentifiantCAS(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiantCAS) {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeRessource ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    VerifierDroit(ressource.Genre == TypeGenreRessource::Professeur && DroitModifierProfesseurs());
    const TypeLoginChiffre login = serviceprofesseur::LoginSansEspaces(AIdentifiantCAS);
    const bool vide = login.GetLoginEnClair().isEmpty();
    TXiAuthentifiant& comptes = *b.XiAuthentifiant;
    const uint32_t compte =
        comptes.AuthentifiantDeIndividu(ANumeroRessource, TypeGenreAuthentifiant::GAut_CAS, TypeGenreConnexion::GConnex_Professeur);
    const Ref<IServiceAuthentifiant> service = serviceprofesseur::ServiceAuthentifiant(FListe, b);
    if (!vide) {
        // An identifier is cleared before it is replaced, and never shared with another teacher.
        const uint32_t titulaire =
            comptes.AuthentifiantDeLogin(login, TypeGenreAuthentifiant::GAut_CAS, TypeGenreConnexion::GConnex_Professeur);
        if (compte != 0 || (titulaire != 0 && comptes.ArticleExistant(titulaire).NumeroIndividu != ANumeroRessource))
            serviceprofesseur::Refuser<TResultatBaseIdentifiantCASDejaAffecte>();
        uint32_t cree = 0;
        service->Creer(ANumeroRessource, TypeGenreConnexion::GConnex_Professeur, TypeGenreAuthentifiant::GAut_CAS, login,
                       TypeMotDePasseChiffre(), cree);
    } else if (compte != 0) {
        if (FListe && FListe->ProxyRecense(IServiceAuthentifiant::IID)) {
            service->Supprimer(compte);
            return;
        }
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(comptes);
        comptes.Supprimer(compte);
        transaction->Valider();
    }
}

Ref<IResultat> TServiceProfesseur::EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauRessources,
                                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) { ModifierIdentifiantCAS(N, TypeLoginChiffre()); });
}

// ---- Workload

void TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRessource);
    int32_t ancienne = 0;
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        if (AQuotite > serviceprofesseur::cQuotiteMaximale)
            serviceprofesseur::Refuser<TResultatBaseContexteIncorrect>();
        ancienne = R.QuotiteService;
        R.QuotiteService = AQuotite;
        const TypeStatutProfesseur S = b.XiStatutProfesseur->ArticleExistant(R.NumeroStatut);
        R.QuotiteT3 = serviceprofesseur::Proportion(AQuotite, b.ParametresStatutProfesseur->GetT3MinParDefaut(), S.Quotite);
        R.QuotiteT1 = serviceprofesseur::T1DeQuotite(S, AQuotite, R.QuotiteT3);
        R.QuotiteT2 = T2DeT1(QuotitesDeStatut(S), R.QuotiteT1);
        return true;
    });
    if (!b.ParametresConfiguration->GetCFAActive() || ancienne == 0)
        AffecterQuotites(ANumeroRessource, uint32_t(AQuotite));
    transaction->Valider();
}

Ref<IResultat> TServiceProfesseur::ModifierApportAnnuelDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AQuotite,
                                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification,
                           *FBaseXiZV->XiRessource, [&](uint32_t N) { ModifierQuotiteService(N, AQuotite); });
}

void TServiceProfesseur::ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) {
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        const TypeStatutProfesseur S = FBaseXiZV->XiStatutProfesseur->ArticleExistant(R.NumeroStatut);
        R.QuotiteT1 = AQuotiteT1;
        R.QuotiteT2 = T2DeT1(QuotitesDeStatut(S), AQuotiteT1);
        R.QuotiteT3 = R.QuotiteService - R.QuotiteT1 - R.QuotiteT2 - S.T2Forfait;
        return true;
    });
}

void TServiceProfesseur::ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) {
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        const TypeStatutProfesseur S = FBaseXiZV->XiStatutProfesseur->ArticleExistant(R.NumeroStatut);
        R.QuotiteT3 = AQuotiteT3;
        R.QuotiteT1 = serviceprofesseur::T1DeQuotite(S, R.QuotiteService, AQuotiteT3);
        R.QuotiteT2 = T2DeT1(QuotitesDeStatut(S), R.QuotiteT1);
        return true;
    });
}

void TServiceProfesseur::ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRessource);
    TypeStatutProfesseur S;
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        S = b.XiStatutProfesseur->ArticleExistant(ANumeroStatutProfesseur);
        R.NumeroStatut = ANumeroStatutProfesseur;
        if (b.ParametresConfiguration->GetCFAActive())
            R.QuotiteService = S.Quotite;
        R.QuotiteT1 = S.T1;
        R.QuotiteT2 = T2DeT1(QuotitesDeStatut(S), S.T1);
        R.QuotiteT3 = R.QuotiteService - R.QuotiteT1 - R.QuotiteT2 - S.T2Forfait;
        R.QuotiteT1MaxHebdo = S.MaxT1ParSemaine;
        R.QuotiteT1MaxCycle = S.MaxT1ParCycle;
        return true;
    });
    if (AAvecApportHebdo) {
        ModifierQuotiteHebdomadaire(ANumeroRessource, 0, TypeDomaine::Complet() - S.DomaineApplication);
        ModifierQuotiteHebdomadaire(ANumeroRessource, uint32_t(S.QuotiteHebdomadaire), S.DomaineApplication);
    }
    transaction->Valider();
}

void TServiceProfesseur::ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite, const TypeDomaine& ADomaineFiltre) {
    TXiQuotitesProfesseur& table = *FBaseXiZV->XiQuotitesProfesseur;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    const uint32_t numero = QuotitesDe(ANumeroRessource);
    if (AQuotite > uint32_t(serviceprofesseur::cQuotiteMaximale))
        serviceprofesseur::Refuser<TResultatBaseContexteIncorrect>();
    TypeQuotitesProfesseur quotites = table.ArticleExistant(numero);
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (ADomaineFiltre.Contient(semaine))
            quotites.Quotites.SetValeur(semaine, int32_t(AQuotite));
    table.ModifierArticle(numero, quotites);
    transaction->Valider();
}

// A field with an upper bound, tested after the right and before the record is read.
#define ZV_BORNE_PROFESSEUR(Operation, Champ, Borne, Refus, SiDifferent)                                                 \
    void TServiceProfesseur::Operation(uint32_t ANumeroRessource, int32_t AValeur) {                                     \
        VerifierDroit(DroitModifierProfesseurs());                                                                       \
        if (int64_t(AValeur) > int64_t(Borne))                                                                           \
            serviceprofesseur::Refuser<Refus>();                                                                         \
        ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {                                                \
            if (SiDifferent && R.Champ == AValeur)                                                                       \
                return false;                                                                                            \
            R.Champ = AValeur;                                                                                           \
            return true;                                                                                                 \
        });                                                                                                              \
    }

// Out of range is no question of rights: "Modification impossible".
ZV_BORNE_PROFESSEUR(ModifierQuotiteMensuelle, QuotiteMensuelle, serviceprofesseur::cQuotiteMaximale,
                    TResultatBaseModificationElementImpossible, false)
ZV_BORNE_PROFESSEUR(ModifierQuotiteT1MaxHebdo, QuotiteT1MaxHebdo, serviceprofesseur::cQuotiteMaximale, TResultatBaseContexteIncorrect, false)
ZV_BORNE_PROFESSEUR(ModifierQuotiteT1MaxCycle, QuotiteT1MaxCycle, serviceprofesseur::cQuotiteMaximale, TResultatBaseContexteIncorrect, false)
ZV_BORNE_PROFESSEUR(ModifierJoursParAnMaximum, JoursParAnMaximum, 364, TResultatBaseContexteIncorrect, true)
ZV_BORNE_PROFESSEUR(ModifierJoursParSemaineMaximum, JoursParSemaineMaximum, FBaseXiZV->ParametresTemps->JoursOuvres().Count(),
                    TResultatBaseContexteIncorrect, true)
ZV_BORNE_PROFESSEUR(ModifierDemiJoursParSemaineMaximum, DemiJoursParSemaineMaximum,
                    2 * FBaseXiZV->ParametresTemps->JoursOuvres().Count(), TResultatBaseContexteIncorrect, true)

#undef ZV_BORNE_PROFESSEUR

void TServiceProfesseur::ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) {
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        R.NombreMoisDeTravail = ANombreMois;
        return true;
    });
}

void TServiceProfesseur::ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) {
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        R.ModeCalculHS = AModeCalculHS;
        return true;
    });
}

Ref<IResultat> TServiceProfesseur::ModifierJoursParAnMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur,
                                                                    TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableau), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) { ModifierJoursParAnMaximum(N, AValeur); });
}

Ref<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur,
                                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableau), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) { ModifierJoursParSemaineMaximum(N, AValeur); });
}

Ref<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur,
                                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableau), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) { ModifierDemiJoursParSemaineMaximum(N, AValeur); });
}

// ---- Authorisation profile, preferred diplomas and hourly costs

void TServiceProfesseur::ModifierAutorisation(uint32_t ANumeroRessource, uint32_t ANumeroAutorisation) {
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        if (R.NumeroAutorisation == ANumeroAutorisation)
            return false;
        R.NumeroAutorisation = ANumeroAutorisation;
        return true;
    });
}

Ref<IResultat> TServiceProfesseur::ModifierAutorisationTableau(std::span<const uint32_t> ATableauRessource, uint32_t ANumeroAutorisation,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauRessource), AOption, TypeOperationTableau::Modification,
                           *FBaseXiZV->XiRessource, [&](uint32_t N) { ModifierAutorisation(N, ANumeroAutorisation); });
}

void TServiceProfesseur::VerifierProfesseurEtDiplome(uint32_t AProfesseur, uint32_t ADiplome) {
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierDroit(DroitModifierProfesseurs());
    VerifierModificationAutorisee(ressources, AProfesseur);
    if (ressources.ArticleExistant(AProfesseur).Genre != TypeGenreRessource::Professeur)
        serviceprofesseur::Refuser<TResultatBaseContexteIncorrect>();
    VerifierModificationAutorisee(ressources, ADiplome);
    const TypeGenreRessource genre = ressources.ArticleExistant(ADiplome).Genre;
    if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::TD && genre != TypeGenreRessource::Option)
        serviceprofesseur::Refuser<TResultatBaseContexteIncorrect>();
}

Ref<IResultat> TServiceProfesseur::AjouterDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome,
                                                                     TypeOptionOperationTableau AOption) {
    TXiRelationProfesseurDiplome& relations = *FBaseXiZV->XiRelationProfesseurDiplome;
    return ExecuterTableau(serviceprofesseur::Tableau(ATableau), AOption, TypeOperationTableau::Modification, relations,
                           [&](uint32_t N) {
                               VerifierProfesseurEtDiplome(N, ANumeroDiplome);
                               if (relations.RelationDeProfesseurEtDiplome(N, ANumeroDiplome) == 0)
                                   relations.Ajouter(TypeRelationProfesseurDiplome{0, N, ANumeroDiplome});
                           });
}

Ref<IResultat> TServiceProfesseur::SupprimerDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome,
                                                                       TypeOptionOperationTableau AOption) {
    TXiRelationProfesseurDiplome& relations = *FBaseXiZV->XiRelationProfesseurDiplome;
    return ExecuterTableau(serviceprofesseur::Tableau(ATableau), AOption, TypeOperationTableau::Modification, relations,
                           [&](uint32_t N) {
                               VerifierProfesseurEtDiplome(N, ANumeroDiplome);
                               if (const uint32_t relation = relations.RelationDeProfesseurEtDiplome(N, ANumeroDiplome))
                                   relations.Supprimer(relation);
                           });
}

Ref<IResultat> TServiceProfesseur::ModifierCoutParDefaut(uint32_t ANumeroRessource, uint32_t ANumeroCout) {
    TBaseXiZV& b = *FBaseXiZV;
    VerifierDroit(DroitModifierProfesseurs() && DroitCoutsProfesseurs());
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRessource);
    ModifierChampProfesseur(ANumeroRessource, [&](TypeRessource& R) {
        R.CoutHoraire = ANumeroCout;
        return true;
    });
    // A promotion's cost equal to the default is not kept as a relation.
    for (const uint32_t r : b.XiRelationCoutProfesseur->RelationsDeProfesseur(ANumeroRessource))
        if (b.XiRelationCoutProfesseur->ArticleExistant(r).NumeroCout == ANumeroCout)
            b.XiRelationCoutProfesseur->Supprimer(r);
    transaction->Valider();
    return {};
}

Ref<IResultat> TServiceProfesseur::ModifierCoutParDefautTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroCout,
                                                                TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceprofesseur::Tableau(ATableau), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t N) { ModifierCoutParDefaut(N, ANumeroCout); });
}

Ref<IResultat> TServiceProfesseur::AffecterCoutPromo(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPromo,
                                                     std::span<const uint32_t> ATableauCout) {
    TBaseXiZV& b = *FBaseXiZV;
    TXiRelationCoutProfesseur& relations = *b.XiRelationCoutProfesseur;
    VerifierDroit(DroitModifierProfesseurs() && DroitCoutsProfesseurs());
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(relations);
    const TypeRessource professeur = b.XiRessource->ArticleExistant(ANumeroRessource);
    if (professeur.Genre != TypeGenreRessource::Professeur)
        serviceprofesseur::Refuser<TResultatBaseContexteIncorrect>();
    if (ATableauPromo.size() != ATableauCout.size())
        serviceprofesseur::Refuser<TResultatBaseModificationElementImpossible>();
    TCardinalDynArray admises = b.RequetesProfesseurs->ClassesEtPartiesDuProfesseur(ANumeroRessource, true);
    admises.append(0);
    for (const uint32_t r : relations.RelationsDeProfesseur(ANumeroRessource))
        admises.append(relations.ArticleExistant(r).NumeroPromotion);
    for (size_t k = 0; k < ATableauPromo.size(); ++k) {
        const uint32_t promotion = ATableauPromo[k], cout = ATableauCout[k];
        if (!admises.contains(promotion))
            continue;
        const bool specifique = (cout == 0 || b.XiCoutHoraire->Existe(cout)) && cout != professeur.CoutHoraire;
        const uint32_t relation = relations.RelationDeProfesseurEtPromotion(ANumeroRessource, promotion);
        if (relation == 0) {
            if (specifique)
                relations.Ajouter(TypeRelationCoutProfesseur{0, ANumeroRessource, promotion, cout});
        } else if (specifique) {
            TypeRelationCoutProfesseur r = relations.ArticleExistant(relation);
            r.NumeroCout = cout;
            relations.ModifierArticle(relation, r);
        } else {
            relations.Supprimer(relation);
        }
    }
    transaction->Valider();
    return {};
}

Ref<IResultat> TServiceProfesseur::AffecterCoutPromoTableau(std::span<const uint32_t> ATableauProfs, std::span<const uint32_t> ATableauPromo,
                                                            std::span<const uint32_t> ATableauCout, TypeOptionOperationTableau AOption) {
    VerifierDroit(DroitModifierProfesseurs());
    return ExecuterTableau(serviceprofesseur::Tableau(ATableauProfs), AOption, TypeOperationTableau::Modification,
                           *FBaseXiZV->XiRessource, [&](uint32_t N) { AffecterCoutPromo(N, ATableauPromo, ATableauCout); });
}

Ref<IResultat> TServiceProfesseur::SupprimerAffectationsCoutPromo(uint32_t ANumeroRessource) {
    TXiRelationCoutProfesseur& relations = *FBaseXiZV->XiRelationCoutProfesseur;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(relations);
    for (const uint32_t r : relations.RelationsDeProfesseur(ANumeroRessource))
        relations.Supprimer(r);
    transaction->Valider();
    return {};
}

// ---- Not built yet: taught subjects and promotions

Ref<IResultat> TServiceProfesseur::AffecterMatieresEnseigneesPourTableau(std::span<const uint32_t>, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("AffecterMatieresEnseigneesPourTableau"); }
Ref<IResultat> TServiceProfesseur::AffecterPromotionsEnseigneesPourTableau(std::span<const uint32_t>, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("AffecterPromotionsEnseigneesPourTableau"); }

// ---- Registration

void TServiceProfesseur::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceProfesseur>();
    IInfoServiceInvocable* i = info.get();
    DeclarerParametresRessource(i);
    const int32_t premiere = InfoServiceInvocable<IServiceRessource>()->GetNombreMethodes();
    for (int32_t m = premiere; m < i->GetNombreMethodes(); ++m) {
        TInfoMethodeServiceInvocable* methode = i->GetInfoMethodeDIndice(m);
        const QString nom = methode->FNom;
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString p = methode->GetIEmeInfoParametre(k)->FNom;
            TXiClientServeur_* table = nullptr;
            if (p == u"ANumeroRessource" || p == u"ANumeroProfesseur" || p == u"ATableauProfesseurs" || p == u"ATableauRessource" ||
                p == u"ATableauRessources" || p == u"ATableau" || p == u"ATableauProfs" || p == u"ATableauPromo" ||
                p == u"ANumeroDiplome" || (p == u"ANumeroCree" && nom == u"Creer"))
                table = b.XiRessource;
            else if (p == u"ANumeroCree" && nom == u"AjouterQuotites")
                table = b.XiQuotitesProfesseur;
            else if (p == u"ANumeroAutorisation")
                table = b.XiAutorisationProfesseur;
            else if (p == u"ANumeroCivilite")
                table = b.XiCivilite;
            else if (p == u"ANumeroVille")
                table = b.XiLieu;
            else if (p == u"ANumeroPays")
                table = b.XiPays;
            else if (p == u"ANumeroProvince")
                table = b.XiProvince;
            else if (p == u"ANumeroPhoto")
                table = b.XiFichierExterne;
            else if (p == u"ANumeroStatutProfesseur")
                table = b.XiStatutProfesseur;
            else if (p == u"ANumeroCout" || p == u"ATableauCout")
                table = b.XiCoutHoraire;
            if (table)
                DeclarerParametreNumeroArticle(i, nom, p.startsWith(u"ATableau") ? p + QStringLiteral(".Elements") : p, table);
        }
    }
    RecenserProxyGenerique(i, CTypesDeClientServiceZV);
}

} // namespace zv
