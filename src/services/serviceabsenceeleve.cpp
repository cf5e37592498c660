#include "services/serviceabsenceeleve.h"

#include "model/base/basexizv.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/eleves.h"
#include "model/people/responsables.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/serialisateursarticle.h"

#include <algorithm>
#include <vector>

namespace zv {

namespace serviceabsenceeleve {

TCardinalDynArray Tableau(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

// The letters and SMS of the absences a new one replaces.
struct THeritage {
    int32_t Lettres = 0;
    int32_t SMS = 0;
    uint32_t LettreEleve = 0;
    uint32_t LettreResponsable = 0;
    uint32_t SMSEleve = 0;
    uint32_t SMSResponsable = 0;

    void Accumuler(const TypeAbsenceEleve& A) {
        Lettres += A.CompteurLettresEnvoyees;
        SMS += A.CompteurSMSEnvoyes;
        if (LettreEleve == 0)
            LettreEleve = A.NumeroLettreTypeEleve;
        if (LettreResponsable == 0)
            LettreResponsable = A.NumeroLettreTypeResponsable;
        if (SMSEleve == 0)
            SMSEleve = A.NumeroSMSTypeEleve;
        if (SMSResponsable == 0)
            SMSResponsable = A.NumeroSMSTypeResponsable;
    }
};

} // namespace serviceabsenceeleve

int64_t TServiceAbsenceEleve::PlacesParSemaine() const {
    return std::max<int64_t>(1, FBaseXiZV->ParametresTemps->NombrePlacesParSemaine());
}

void TServiceAbsenceEleve::VerifierReferences(const TypeAbsenceEleve& AAbsence) const {
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiEleve, AAbsence.NumeroEleve, false);
    const TTablesModelesAbsence& modeles = FBaseXiZV->XiAbsenceEleve->Modeles();
    for (const uint32_t lettre : {AAbsence.NumeroLettreTypeEleve, AAbsence.NumeroLettreTypeResponsable})
        if (lettre != 0 && modeles.XiLettreType)
            TCustomXi::VerifierArticleExiste(modeles.XiLettreType, lettre, true);
    for (const uint32_t sms : {AAbsence.NumeroSMSTypeEleve, AAbsence.NumeroSMSTypeResponsable})
        if (sms != 0 && modeles.XiSMSType)
            TCustomXi::VerifierArticleExiste(modeles.XiSMSType, sms, true);
}

void TServiceAbsenceEleve::FusionnerPeriode(uint32_t AEleve, int64_t ADebut, int64_t AFin,
                                            const TypeModifiant& AModifiant, uint32_t AMotif, bool AReglee,
                                            bool ASuppression) {
    TXiAbsenceEleve& absences = *FBaseXiZV->XiAbsenceEleve;
    const int64_t parSemaine = PlacesParSemaine();
    const auto Debut = [&](const TypeAbsenceEleve& A) { return int64_t(A.SemaineDebut) * parSemaine + A.PlaceDebut; };
    const auto Fin = [&](const TypeAbsenceEleve& A) { return int64_t(A.SemaineFin) * parSemaine + A.PlaceFin; };
    const auto Borner = [&](TypeAbsenceEleve& A, int64_t ADu, int64_t AAu) {
        A.SemaineDebut = uint32_t(ADu / parSemaine);
        A.PlaceDebut = int32_t(ADu % parSemaine);
        A.SemaineFin = uint32_t(AAu / parSemaine);
        A.PlaceFin = int32_t(AAu % parSemaine);
    };

    serviceabsenceeleve::THeritage heritage;
    std::vector<uint32_t> aSupprimer;
    std::vector<std::pair<uint32_t, TypeAbsenceEleve>> aReecrire;
    std::vector<TypeAbsenceEleve> aAjouter;
    int64_t du = ADebut;
    int64_t au = AFin;
    for (const uint32_t numero : absences.AbsencesDeEleve(AEleve)) {
        const TypeAbsenceEleve& a = absences.ArticleExistant(numero);
        const int64_t aDu = Debut(a);
        const int64_t aAu = Fin(a);
        if (du <= aDu && aAu <= au) {
            if ((du == aDu && au == aAu) || a.Reglee == AReglee)
                heritage.Accumuler(a);
            aSupprimer.push_back(numero);
            continue;
        }
        const bool rencontre = du <= aAu && aDu <= au;
        const bool contigus = au + 1 == aDu || aAu + 1 == du;
        if (!rencontre && !contigus)
            continue;
        if (a.Reglee == AReglee)
            heritage.Accumuler(a);
        if (ASuppression || a.NumeroMotifAbsence != AMotif) {
            if (!rencontre)
                continue; // they only touch
            if (du >= aDu) {
                if (au < aAu) {
                    TypeAbsenceEleve reste = a;
                    reste.Ident = 0;
                    reste.CompteurLettresEnvoyees = 0;
                    reste.CompteurSMSEnvoyes = 0;
                    reste.Modifiant = AModifiant;
                    Borner(reste, au + 1, aAu);
                    aAjouter.push_back(reste);
                }
                if (du == aDu)
                    aSupprimer.push_back(numero);
                else {
                    TypeAbsenceEleve debut = a;
                    Borner(debut, aDu, du - 1);
                    aReecrire.emplace_back(numero, debut);
                }
            } else {
                TypeAbsenceEleve fin = a;
                Borner(fin, au + 1, aAu);
                aReecrire.emplace_back(numero, fin);
            }
        } else {
            du = std::min(du, aDu);
            au = std::max(au, aAu);
            aSupprimer.push_back(numero);
        }
    }

    for (const uint32_t numero : aSupprimer) {
        VerifierSuppressionAutorisee(absences, numero);
        absences.Supprimer(numero);
    }
    for (auto& [numero, absence] : aReecrire) {
        VerifierReferences(absence);
        if (Debut(absence) <= Fin(absence))
            absences.ModifierArticle(numero, &absence);
    }
    for (const TypeAbsenceEleve& absence : aAjouter) {
        VerifierReferences(absence);
        absences.AjouterArticle(&absence);
    }
    if (ASuppression)
        return;

    const TypeMotifAbsence& motif = FBaseXiZV->XiMotifAbsence->ArticleExistant(AMotif);
    const TypeEleve& eleve = FBaseXiZV->XiEleve->ArticleExistant(AEleve);
    bool responsableCourrier = false;
    bool responsableSMS = false;
    if (FBaseXiZV->XiRelationEleveResponsable && FBaseXiZV->XiResponsable)
        for (const uint32_t responsable : FBaseXiZV->XiRelationEleveResponsable->ResponsablesDeEleve(AEleve))
            if (const TypeResponsable* r = FBaseXiZV->XiResponsable->Donnees(responsable)) {
                responsableCourrier = responsableCourrier || r->DestinataireEnvoiInfo;
                responsableSMS = responsableSMS || r->SMSAutorise;
            }
    TypeAbsenceEleve nouvelle;
    absences.InitialiserArticle(nouvelle);
    nouvelle.NumeroEleve = AEleve;
    Borner(nouvelle, du, au);
    nouvelle.Reglee = AReglee;
    nouvelle.NumeroMotifAbsence = AMotif;
    nouvelle.NumeroLettreTypeEleve = eleve.DestinataireEnvoiInfo ? motif.LettreTypeEleve : heritage.LettreEleve;
    nouvelle.NumeroSMSTypeEleve = eleve.AvecReceptionSMS ? motif.SMSTypeEleve : heritage.SMSEleve;
    nouvelle.NumeroLettreTypeResponsable = responsableCourrier ? motif.LettreTypeResponsable : heritage.LettreResponsable;
    nouvelle.NumeroSMSTypeResponsable = responsableSMS ? motif.SMSTypeResponsable : heritage.SMSResponsable;
    nouvelle.NumeroLettreTypeTuteur = 0;
    nouvelle.NumeroLettreTypeMaitreDeStage = 0;
    nouvelle.NumeroLettreTypeResponsableDeStage = 0;
    nouvelle.CompteurLettresEnvoyees = heritage.Lettres;
    nouvelle.CompteurSMSEnvoyes = heritage.SMS;
    nouvelle.Modifiant = AModifiant;
    VerifierReferences(nouvelle);
    absences.AjouterArticle(&nouvelle);
}

void TServiceAbsenceEleve::AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                          uint32_t ASemaineFin, int32_t APlaceFin, bool AReglee, uint32_t ANumeroMotif,
                                          const TypeModifiant& AModifiant) {
    VerifierDroit(DroitGererAbsences());
    // The student and the reason first, so that a refused call changes no absence.
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiEleve, ANumeroEleve, false);
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiMotifAbsence, ANumeroMotif, false);
    const int64_t parSemaine = PlacesParSemaine();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAbsenceEleve);
    FusionnerPeriode(ANumeroEleve, int64_t(ASemaineDebut) * parSemaine + APlaceDebut,
                     int64_t(ASemaineFin) * parSemaine + APlaceFin, AModifiant, ANumeroMotif, AReglee, false);
    transaction->Valider();
}

void TServiceAbsenceEleve::SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                            uint32_t ASemaineFin, int32_t APlaceFin, const TypeModifiant& AModifiant) {
    VerifierDroit(DroitGererAbsences());
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiEleve, ANumeroEleve, false);
    const int64_t parSemaine = PlacesParSemaine();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAbsenceEleve);
    FusionnerPeriode(ANumeroEleve, int64_t(ASemaineDebut) * parSemaine + APlaceDebut,
                     int64_t(ASemaineFin) * parSemaine + APlaceFin, AModifiant,
                     FBaseXiZV->XiMotifAbsence->MotifAbsenceParDefaut(), true, true);
    transaction->Valider();
}

void TServiceAbsenceEleve::Refusionner(uint32_t AAbsence, uint32_t AMotif, bool AReglee, const TypeModifiant& AModifiant) {
    TXiAbsenceEleve& absences = *FBaseXiZV->XiAbsenceEleve;
    VerifierModificationAutorisee(absences, AAbsence);
    VerifierDroit(DroitGererAbsences());
    const TypeAbsenceEleve absence = absences.ArticleExistant(AAbsence);
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiMotifAbsence, AMotif, false);
    const int64_t parSemaine = PlacesParSemaine();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(absences);
    FusionnerPeriode(absence.NumeroEleve, int64_t(absence.SemaineDebut) * parSemaine + absence.PlaceDebut,
                     int64_t(absence.SemaineFin) * parSemaine + absence.PlaceFin, AModifiant, AMotif, AReglee, false);
    transaction->Valider();
}

void TServiceAbsenceEleve::ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) {
    VerifierModificationAutorisee(*FBaseXiZV->XiAbsenceEleve, ANumeroAbsenceEleve);
    const TypeAbsenceEleve absence = FBaseXiZV->XiAbsenceEleve->ArticleExistant(ANumeroAbsenceEleve);
    Refusionner(ANumeroAbsenceEleve, absence.NumeroMotifAbsence, AReglee, absence.Modifiant);
}

Ref<IResultat> TServiceAbsenceEleve::ModifierReglementTableau(std::span<const uint32_t> ATableauAbsences, bool AReglee,
                                                              TypeOptionOperationTableau AOption) {
    return ModifierChampTableau(ATableauAbsences, AOption, [&](uint32_t N) { ModifierReglement(N, AReglee); });
}

void TServiceAbsenceEleve::ModifierMotif(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotifAbsence,
                                         const TypeModifiant& AModifiant) {
    VerifierModificationAutorisee(*FBaseXiZV->XiAbsenceEleve, ANumeroAbsenceEleve);
    // Settled when the new reason is justified; a missing reason is refused by the merge.
    const TypeMotifAbsence* motif = FBaseXiZV->XiMotifAbsence->Donnees(ANumeroMotifAbsence);
    Refusionner(ANumeroAbsenceEleve, ANumeroMotifAbsence, motif && motif->EstJustifie, AModifiant);
}

Ref<IResultat> TServiceAbsenceEleve::ModifierMotifAbsenceTableau(std::span<const uint32_t> ATableauAbsences,
                                                                 uint32_t ANumeroMotifAbsence, const TypeModifiant& AModifiant,
                                                                 TypeOptionOperationTableau AOption) {
    return ModifierChampTableau(ATableauAbsences, AOption,
                                [&](uint32_t N) { ModifierMotif(N, ANumeroMotifAbsence, AModifiant); });
}

void TServiceAbsenceEleve::ModifierChamp(uint32_t AAbsence, uint32_t TypeAbsenceEleve::*AChamp, uint32_t AValeur) {
    TXiAbsenceEleve& absences = *FBaseXiZV->XiAbsenceEleve;
    VerifierModificationAutorisee(absences, AAbsence);
    VerifierDroit(DroitGererAbsences());
    TypeAbsenceEleve absence = absences.ArticleExistant(AAbsence);
    absence.*AChamp = AValeur;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(absences);
    absences.ModifierArticle(AAbsence, &absence);
    transaction->Valider();
}

Ref<IResultat> TServiceAbsenceEleve::ModifierChampTableau(std::span<const uint32_t> AAbsences,
                                                          TypeOptionOperationTableau AOption,
                                                          const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableau(serviceabsenceeleve::Tableau(AAbsences), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiAbsenceEleve,
                           AOperation);
}

#define ZV_CHAMP_ABSENCE(Nom, Champ, Parametre)                                                                        \
    void TServiceAbsenceEleve::Modifier##Nom(uint32_t ANumeroAbsenceEleve, uint32_t Parametre) {                       \
        ModifierChamp(ANumeroAbsenceEleve, &TypeAbsenceEleve::Champ, Parametre);                                       \
    }                                                                                                                  \
    Ref<IResultat> TServiceAbsenceEleve::Modifier##Nom##Tableau(std::span<const uint32_t> ATableauAbsences,            \
                                                                uint32_t Parametre, TypeOptionOperationTableau AOption) { \
        return ModifierChampTableau(ATableauAbsences, AOption, [&](uint32_t N) { Modifier##Nom(N, Parametre); });      \
    }

ZV_CHAMP_ABSENCE(LettreTypeEleve, NumeroLettreTypeEleve, ANumeroLettreType)
ZV_CHAMP_ABSENCE(LettreTypeResponsable, NumeroLettreTypeResponsable, ANumeroLettreType)
ZV_CHAMP_ABSENCE(LettreTypeTuteur, NumeroLettreTypeTuteur, ANumeroLettreType)
ZV_CHAMP_ABSENCE(LettreTypeMaitreDeStage, NumeroLettreTypeMaitreDeStage, ANumeroLettreType)
ZV_CHAMP_ABSENCE(LettreTypeResponsableDeStage, NumeroLettreTypeResponsableDeStage, ANumeroLettreType)
ZV_CHAMP_ABSENCE(SMSTypeEleve, NumeroSMSTypeEleve, ANumeroSMSType)
ZV_CHAMP_ABSENCE(SMSTypeResponsable, NumeroSMSTypeResponsable, ANumeroSMSType)
#undef ZV_CHAMP_ABSENCE

void TServiceAbsenceEleve::ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve, int32_t ANombreLettresEnvoyees) {
    TXiAbsenceEleve& absences = *FBaseXiZV->XiAbsenceEleve;
    VerifierModificationAutorisee(absences, ANumeroAbsenceEleve);
    VerifierDroit(DroitGererAbsences());
    TypeAbsenceEleve absence = absences.ArticleExistant(ANumeroAbsenceEleve);
    absence.CompteurLettresEnvoyees = ANombreLettresEnvoyees;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(absences);
    absences.ModifierArticle(ANumeroAbsenceEleve, &absence);
    transaction->Valider();
}

void TServiceAbsenceEleve::ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) {
    TXiAbsenceEleve& absences = *FBaseXiZV->XiAbsenceEleve;
    VerifierModificationAutorisee(absences, ANumeroAbsenceEleve);
    VerifierDroit(DroitGererAbsences());
    TypeAbsenceEleve absence = absences.ArticleExistant(ANumeroAbsenceEleve);
    absence.CompteurSMSEnvoyes = ANombreSMSEnvoyes;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(absences);
    absences.ModifierArticle(ANumeroAbsenceEleve, &absence);
    transaction->Valider();
}

void TServiceAbsenceEleve::Supprimer(uint32_t ANumeroAbsenceEleve) {
    TXiAbsenceEleve& absences = *FBaseXiZV->XiAbsenceEleve;
    VerifierSuppressionAutorisee(absences, ANumeroAbsenceEleve);
    VerifierDroit(DroitGererAbsences());
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(absences);
    absences.Supprimer(ANumeroAbsenceEleve);
    transaction->Valider();
}

Ref<IResultat> TServiceAbsenceEleve::SupprimerTableau(std::span<const uint32_t> ATableauAbsences,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableau(serviceabsenceeleve::Tableau(ATableauAbsences), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiAbsenceEleve, [&](uint32_t N) { Supprimer(N); });
}

void TServiceAbsenceEleve::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAbsenceEleve>();
    IInfoServiceInvocable* i = info.get();
    const TTablesModelesAbsence& modeles = b.XiAbsenceEleve->Modeles();
    for (int32_t m = 3; m < i->GetNombreMethodes(); ++m) {
        TInfoMethodeServiceInvocable* methode = i->GetInfoMethodeDIndice(m);
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString parametre = methode->GetIEmeInfoParametre(k)->FNom;
            TXiClientServeur_* table = nullptr;
            if (parametre == u"ANumeroEleve")
                table = b.XiEleve;
            else if (parametre == u"ANumeroMotif" || parametre == u"ANumeroMotifAbsence")
                table = b.XiMotifAbsence;
            else if (parametre == u"ANumeroAbsenceEleve" || parametre == u"ATableauAbsences")
                table = b.XiAbsenceEleve;
            else if (parametre == u"ANumeroLettreType")
                table = modeles.XiLettreType;
            else if (parametre == u"ANumeroSMSType")
                table = modeles.XiSMSType;
            if (table)
                DeclarerParametreNumeroArticle(
                    i, methode->FNom, parametre.startsWith(u"ATableau") ? parametre + QStringLiteral(".Elements") : parametre, table);
        }
    }
    RecenserProxyGenerique(i, CTypesDeClientServiceZV);
}

void RecenserServiceAbsenceEleve(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV) {
    CreerService<TServiceAbsenceEleve>(AProxies, nullptr, ABaseXiZV);
}

} // namespace zv
