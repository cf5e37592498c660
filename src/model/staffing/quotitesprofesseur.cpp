#include "model/staffing/quotitesprofesseur.h"

#include "model/parameters/parametresconfiguration.h"
#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"

namespace zv {

TXiQuotitesProfesseur::TXiQuotitesProfesseur(const TParametresConfiguration* AConfiguration, TXiRessource* AXiRessource,
                                             const TXiStatutProfesseur* AXiStatutProfesseur)
    : FConfiguration(AConfiguration), FXiRessource(AXiRessource), FXiStatutProfesseur(AXiStatutProfesseur),
      FIndexProfesseur(CreerIndex(true, {QStringLiteral("NumeroProfesseur")})) {}

void TXiQuotitesProfesseur::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroProfesseur"), FXiRessource, false);
}

void TXiQuotitesProfesseur::InitialiserQuotites(uint32_t ANumeroProfesseur, TypeQuotitesProfesseur& AQuotites) {
    AQuotites = TypeQuotitesProfesseur();
    InitialiserArticle(AQuotites);
    const TypeRessource* professeur = FXiRessource->ArticleDeNumero(ANumeroProfesseur, cAbsentNil);
    int32_t service = 0;
    TypeDomaine domaine;
    if (FConfiguration && FConfiguration->GetCFAActive()) {
        const TypeStatutProfesseur* statut = nullptr;
        if (FXiStatutProfesseur)
            statut = FXiStatutProfesseur->ArticleDeNumero(FXiStatutProfesseur->StatutParDefaut(), cAbsentNil);
        if (statut) {
            service = statut->Quotite;
            domaine = statut->DomaineApplication;
        }
        // A teacher without an existing status keeps the default status's service and weeks.
        const TypeStatutProfesseur* sien =
            professeur && FXiStatutProfesseur
                ? FXiStatutProfesseur->ArticleDeNumero(professeur->NumeroStatut, cAbsentNil)
                : nullptr;
        if (sien) {
            service = professeur->QuotiteService;
            domaine = sien->DomaineApplication;
        }
    } else {
        service = professeur ? professeur->QuotiteService : 0;
        domaine = TypeDomaine::Complet();
    }
    const int semaines = domaine.NombreSemaines();
    AQuotites.Quotites.Remplir(semaines > 0 ? service / semaines : 0, domaine);
    AQuotites.NumeroProfesseur = ANumeroProfesseur;
}

} // namespace zv
