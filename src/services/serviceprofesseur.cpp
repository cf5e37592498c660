#include "services/serviceprofesseur.h"

#include "model/base/basexizv.h"
#include "model/base/servicesminimaux.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/authentifiants.h"
#include "model/people/servicesauthentifiant.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/users/autorisationprofesseur.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"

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

// ---- Not built yet: workload, assignments and costs

Ref<IResultat> TServiceProfesseur::AffecterMatieresEnseigneesPourTableau(std::span<const uint32_t>, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("AffecterMatieresEnseigneesPourTableau"); }
void TServiceProfesseur::ModifierAutorisation(uint32_t, uint32_t) { serviceprofesseur::NonAssuree("ModifierAutorisation"); }
Ref<IResultat> TServiceProfesseur::ModifierAutorisationTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("ModifierAutorisationTableau"); }
Ref<IResultat> TServiceProfesseur::AffecterPromotionsEnseigneesPourTableau(std::span<const uint32_t>, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("AffecterPromotionsEnseigneesPourTableau"); }
Ref<IResultat> TServiceProfesseur::ModifierApportAnnuelDuTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("ModifierApportAnnuelDuTableau"); }
void TServiceProfesseur::ModifierQuotiteService(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierQuotiteService"); }
void TServiceProfesseur::ModifierNombreMoisDeTravail(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierNombreMoisDeTravail"); }
void TServiceProfesseur::ModifierModeCalculHS(uint32_t, TypeModeCalculHS) { serviceprofesseur::NonAssuree("ModifierModeCalculHS"); }
void TServiceProfesseur::ModifierQuotiteMensuelle(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierQuotiteMensuelle"); }
void TServiceProfesseur::ModifierQuotiteT1(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierQuotiteT1"); }
void TServiceProfesseur::ModifierStatut(uint32_t, uint32_t, bool) { serviceprofesseur::NonAssuree("ModifierStatut"); }
void TServiceProfesseur::ModifierQuotiteT3(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierQuotiteT3"); }
void TServiceProfesseur::ModifierQuotiteT1MaxHebdo(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierQuotiteT1MaxHebdo"); }
void TServiceProfesseur::ModifierQuotiteT1MaxCycle(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierQuotiteT1MaxCycle"); }
void TServiceProfesseur::ModifierQuotiteHebdomadaire(uint32_t, uint32_t, const TypeDomaine&) { serviceprofesseur::NonAssuree("ModifierQuotiteHebdomadaire"); }
void TServiceProfesseur::ModifierJoursParAnMaximum(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierJoursParAnMaximum"); }
Ref<IResultat> TServiceProfesseur::ModifierJoursParAnMaximumTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("ModifierJoursParAnMaximumTableau"); }
void TServiceProfesseur::ModifierJoursParSemaineMaximum(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierJoursParSemaineMaximum"); }
Ref<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximumTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("ModifierJoursParSemaineMaximumTableau"); }
void TServiceProfesseur::ModifierDemiJoursParSemaineMaximum(uint32_t, int32_t) { serviceprofesseur::NonAssuree("ModifierDemiJoursParSemaineMaximum"); }
Ref<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximumTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("ModifierDemiJoursParSemaineMaximumTableau"); }
Ref<IResultat> TServiceProfesseur::AjouterDiplomePreferentielTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("AjouterDiplomePreferentielTableau"); }
Ref<IResultat> TServiceProfesseur::SupprimerDiplomePreferentielTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("SupprimerDiplomePreferentielTableau"); }
Ref<IResultat> TServiceProfesseur::ModifierCoutParDefaut(uint32_t, uint32_t) { serviceprofesseur::NonAssuree("ModifierCoutParDefaut"); }
Ref<IResultat> TServiceProfesseur::ModifierCoutParDefautTableau(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("ModifierCoutParDefautTableau"); }
Ref<IResultat> TServiceProfesseur::AffecterCoutPromo(uint32_t, std::span<const uint32_t>, std::span<const uint32_t>) { serviceprofesseur::NonAssuree("AffecterCoutPromo"); }
Ref<IResultat> TServiceProfesseur::AffecterCoutPromoTableau(std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau) { serviceprofesseur::NonAssuree("AffecterCoutPromoTableau"); }
Ref<IResultat> TServiceProfesseur::SupprimerAffectationsCoutPromo(uint32_t) { serviceprofesseur::NonAssuree("SupprimerAffectationsCoutPromo"); }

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
