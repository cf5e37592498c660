#include "services/servicestatutprofesseur.h"

#include "model/base/basexizv.h"
#include "model/resources/interfacesressources.h"
#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/serialisateursarticle.h"

namespace zv {

void TServiceStatutProfesseur::ModifierChamp(uint32_t ANumero, const std::function<bool(TypeStatutProfesseur&)>& AChanger) {
    VerifierUtilisateurModification();
    TXiStatutProfesseur& statuts = *FBaseXiZV->XiStatutProfesseur;
    TypeStatutProfesseur statut = statuts.ArticleExistant(ANumero);
    if (AChanger(statut))
        statuts.ModifierArticle(ANumero, statut);
}

void TServiceStatutProfesseur::Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumeroCree) {
    VerifierUtilisateurModification();
    TXiStatutProfesseur& statuts = *FBaseXiZV->XiStatutProfesseur;
    TypeStatutProfesseur statut;
    statuts.InitialiserArticle(statut);
    statut.Nom = ANom;
    statut.Quotite = AQuotite;
    statut.T1 = AT1;
    statut.T3 = AT3;
    ANumeroCree = statuts.Ajouter(statut);
}

void TServiceStatutProfesseur::ModifierNom(uint32_t ANumeroStatutProfesseur, const QString& ANom) {
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(*FBaseXiZV->XiStatutProfesseur, ANumeroStatutProfesseur);
    ModifierChamp(ANumeroStatutProfesseur, [&](TypeStatutProfesseur& S) {
        S.Nom = ANom;
        return true;
    });
}

#define ZV_CHAMP_STATUT(Operation, Type, Champ)                                                                          \
    void TServiceStatutProfesseur::Operation(uint32_t ANumeroStatutProfesseur, Type AValeur) {                           \
        ModifierChamp(ANumeroStatutProfesseur, [&](TypeStatutProfesseur& S) {                                            \
            S.Champ = AValeur;                                                                                           \
            return true;                                                                                                 \
        });                                                                                                              \
    }

ZV_CHAMP_STATUT(ModifierQuotite, int32_t, Quotite)
ZV_CHAMP_STATUT(ModifierT1, int32_t, T1)
ZV_CHAMP_STATUT(ModifierT2Forfait, int32_t, T2Forfait)
ZV_CHAMP_STATUT(ModifierT3, int32_t, T3)
ZV_CHAMP_STATUT(ModifierDefaut, bool, Defaut)
ZV_CHAMP_STATUT(ModifierMaxT1ParSemaine, int32_t, MaxT1ParSemaine)
ZV_CHAMP_STATUT(ModifierMaxT1ParCycle, int32_t, MaxT1ParCycle)
ZV_CHAMP_STATUT(ModifierQuotiteHebdo, int32_t, QuotiteHebdomadaire)

#undef ZV_CHAMP_STATUT

void TServiceStatutProfesseur::ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur, const TypeDomaine& ADomaine) {
    ModifierChamp(ANumeroStatutProfesseur, [&](TypeStatutProfesseur& S) {
        if (S.DomaineApplication == ADomaine)
            return false;
        S.DomaineApplication = ADomaine;
        return true;
    });
}

Ref<IResultat> TServiceStatutProfesseur::ModifierDomaineApplicationTableau(std::span<const uint32_t> ATableauStatutsProf,
                                                                          const TypeDomaine& ADomAAjouter,
                                                                          const TypeDomaine& ADomAEnlever,
                                                                          TypeOptionOperationTableau AOption) {
    TXiStatutProfesseur& statuts = *FBaseXiZV->XiStatutProfesseur;
    return ExecuterTableau(TCardinalDynArray(ATableauStatutsProf.begin(), ATableauStatutsProf.end()), AOption,
                           TypeOperationTableau::Modification, statuts, [&](uint32_t N) {
                               const TypeDomaine domaine = statuts.ArticleExistant(N).DomaineApplication;
                               ModifierDomaineApplication(N, (domaine + ADomAAjouter) - ADomAEnlever);
                           });
}

void TServiceStatutProfesseur::Supprimer(uint32_t ANumeroStatutProfesseur) {
    TBaseXiZV& b = *FBaseXiZV;
    TXiStatutProfesseur& statuts = *b.XiStatutProfesseur;
    VerifierUtilisateurModification();
    VerifierSuppressionAutorisee(statuts, ANumeroStatutProfesseur);
    const bool etaitDefaut = statuts.ArticleExistant(ANumeroStatutProfesseur).Defaut;
    // One transaction: a refusal at any step leaves the teachers on their status.
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(statuts);
    const uint32_t remplacant = statuts.StatutDeCoefficient(cRapportRemplacement);
    TCardinalDynArray professeurs;
    for (const uint32_t p : b.XiRessource->NumerosParGenre(TypeGenreRessource::Professeur))
        if (b.XiRessource->ArticleExistant(p).NumeroStatut == ANumeroStatutProfesseur)
            professeurs.append(p);
    if (!professeurs.isEmpty()) {
        const Ref<IServiceProfesseur> service = FListe->GetService<IServiceProfesseur>();
        for (const uint32_t p : professeurs)
            service->ModifierStatut(p, remplacant, true);
    }
    statuts.Supprimer(ANumeroStatutProfesseur);
    if (etaitDefaut)
        if (const uint32_t nouveau = statuts.StatutDeCoefficient(cRapportRemplacement)) {
            if (const uint32_t actuel = statuts.StatutParDefaut())
                ModifierDefaut(actuel, false);
            ModifierDefaut(nouveau, true);
        }
    transaction->Valider();
}

Ref<IResultat> TServiceStatutProfesseur::SupprimerTableau(std::span<const uint32_t> ATableauStatuts, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(TCardinalDynArray(ATableauStatuts.begin(), ATableauStatuts.end()), AOption,
                           TypeOperationTableau::Suppression, *FBaseXiZV->XiStatutProfesseur,
                           [&](uint32_t N) { Supprimer(N); });
}

void TServiceStatutProfesseur::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceStatutProfesseur>();
    IInfoServiceInvocable* i = info.get();
    TXiStatutProfesseur* statuts = FBaseXiZV->XiStatutProfesseur;
    DeclarerParametreNumeroArticle(i, QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), statuts);
    for (int32_t m = 3; m < i->GetNombreMethodes(); ++m) {
        TInfoMethodeServiceInvocable* methode = i->GetInfoMethodeDIndice(m);
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString p = methode->GetIEmeInfoParametre(k)->FNom;
            if (p == u"ANumeroStatutProfesseur")
                DeclarerParametreNumeroArticle(i, methode->FNom, p, statuts);
            else if (p == u"ATableauStatutsProf" || p == u"ATableauStatuts")
                DeclarerParametreNumeroArticle(i, methode->FNom, p + QStringLiteral(".Elements"), statuts);
        }
    }
    RecenserProxyGenerique(i, CTypesDeClientServiceZV);
}

} // namespace zv
