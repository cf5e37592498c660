#include "preferences/clients/clientsressources.h"

#include "foundation/process/messagesimple.h"
#include "foundation/text/chaineressource.h"
#include "model/links/liensressources.h"
#include "model/publication/publicationsurinternet.h"
#include "model/publication/servicespublication.h"
#include "model/resources/servicesressource.h"
#include "preferences/clients/routinesclients.h"

namespace zv {
namespace clientsressources {

ZV_CHAINE_RESSOURCE(ClientsRessources_RS_EchecCreationRelationRessourceMatiere,
                    u"Echec à la création de la relation ressource matière");

bool ModifierValeurPublication(uint32_t ANumeroNoeud, const QString& AValeur, bool AModifie) {
    return RoutineSimple<IServicePublicationSurInternet>(
        [&](IServicePublicationSurInternet& s) { s.ModifierValeur(ANumeroNoeud, AValeur, AModifie); });
}

bool ModifierValeurCardinalPublication(uint32_t ANumeroNoeud, uint32_t AValeur, bool AModifie) {
    return ModifierValeurPublication(ANumeroNoeud, QString::number(AValeur), AModifie);
}

void ModifierLongueurMotDePassePublication(uint32_t ALongueur) {
    uint32_t noeud = 0;
    if (const TBaseXiZV* base = BaseXiZVCourante(); base && base->XiPublicationSurInternet) {
        const TXiPublicationSurInternet& xi = *base->XiPublicationSurInternet;
        const uint32_t dossier = xi.IdentDeCategorie(0, QStringLiteral("Espace"), 0);
        if (dossier != 0)
            noeud = xi.NumeroDeNoeud(dossier, QStringLiteral("LongueurMotDePasse"), 0);
    }
    ModifierValeurCardinalPublication(noeud, ALongueur, true);
}

bool AjouterMatiere(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t AMatierePerso) {
    const TBaseXiZV* base = BaseXiZVCourante();
    if (!base || !base->XiRelationRessourceMatiere)
        return false;
    return RoutineCreationAvecCourant<IServiceRessource>(
        *base->XiRelationRessourceMatiere, [&](IServiceRessource& s, uint32_t& ANumero) {
            s.AjouterMatiere(ARessource, AMatiere, AGenre, ANumero, AMatierePerso);
        });
}

bool AjouterMatieresAuTableau(const QList<uint32_t>& ARessources, const QList<uint32_t>& AMatieres,
                              TypeGenreRessource AGenre) {
    if (ARessources.isEmpty())
        return true;
    try {
        const auto operation = [&](IServiceRessource& s) {
            return s.AjouterMatieresAuTableau(ARessources, AMatieres, AGenre, 0,
                                              TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        };
        const Ref<IResultat> resultat = clients::Appeler<IServiceRessource>(operation);
        return ResultatJuge(resultat.get());
    } catch (...) {
        MessageSimpleAvecTitre(ClientsRessources_RS_EchecCreationRelationRessourceMatiere.Texte(), QString());
        return false;
    }
}

bool EnleverMatieresAuTableau(const QList<uint32_t>& AMatieres, const QList<uint32_t>& ARessources) {
    if (AMatieres.isEmpty())
        return true;
    return RoutineJugee<IServiceRessource>([&](IServiceRessource& s) {
        return s.EnleverMatieresAuTableau(ARessources, AMatieres, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

bool ModifierMatierePersoDuTableau(const QList<uint32_t>& ARessources, uint32_t AMatiere, uint32_t AMatierePerso,
                                   bool AUniquement) {
    return RoutineTableau<IServiceRessource>(ARessources, [&](IServiceRessource& s, TypeOptionOperationTableau AOption) {
        return s.ModifierMatierePersoDuTableau(ARessources, AMatiere, AMatierePerso, AUniquement, AOption);
    });
}

} // namespace clientsressources
} // namespace zv
