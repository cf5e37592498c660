#include "services/servicefichierexterneserveur.h"

#include "foundation/text/format.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "services/serialisateursarticle.h"

namespace zv {

void TServiceFichierExterneServeur::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFichierExterneServeur>();
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("GetStreamFichierServeur"),
                                   QStringLiteral("ANumeroFichierExterne"), FTable);
    info->GetInfoMethodeDeNom(QStringLiteral("GetStreamFichierServeur"))->FAutorisationsSpeciales = CAutorisationLecture;
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceFichierExterneServeur::GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) {
    AStream = nullptr;
    if (const TypeFichierExterne* fichier = FTable->Donnees(ANumeroFichierExterne))
        if (FTable->CheminCompletDuGenre(fichier->Genre, fichier->CheminRelatif).isEmpty())
            throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {fichier->CheminRelatif}));
    std::unique_ptr<TFluxSerialisable> flux;
    FListe->GetService<IServiceFichierExterne>()->GetStreamFichier(ANumeroFichierExterne, flux);
    AStream = flux.release();
}

void RecenserServiceFichierExterneServeur(TListeProxiesServicesInvocables* AProxies, TXiFichierExterne* ATable,
                                          TBaseXi* ABaseXi) {
    CreerService<TServiceFichierExterneServeur>(AProxies, ATable, ABaseXi);
}

} // namespace zv
