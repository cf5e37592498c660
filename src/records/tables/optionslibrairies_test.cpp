#include "records/tables/optionslibrairies.h"
#include "records/tables/infochamp.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zv;

namespace optionslibrairies_test {

TEST(OptionsLibrairies, DescriptionsEtValeursParDefaut) {
    EXPECT_EQ(NomGroupeOptions(TypeInfo<TypeOptionsLibrairies>()), QStringLiteral("Options Librairies"));

    const auto infos = InfosChampsDe<TypeOptionsLibrairies>();
    const QList<TypeDescriptionOption> options = DecrireOptions(*infos, &OptionsLibrairiesParDefaut);
    struct Attendu {
        const char* Nom;
        const char* Type;
        const char* Valeur;
        const char* Description;
    };
    const Attendu attendus[] = {
        {"debug", "Boolean", "False", "active le mode de debug (accès aux menus + infos détaillées)"},
        {"trace.actif", "Boolean", "False", "activation des traces"},
        {"xi.debugxi", "Boolean", "False", "debug des xi"},
        {"xi.decalagenumeros", "Boolean", "False", "décalage numéros articles des xi (désactivez pour cacher les bugs)"},
        {"xi.verifximodifie", "Boolean", "False", "vérification de non validation"},
        {"xi.verifindexes", "Boolean", "False", "vérification des indexes"},
        {"xi.IgnoreCheckCurrent", "Boolean", "True", "ignore interdiction usage article \"courant\""},
        {"assertions.asm_int_3", "TypeOptionAssert", "cAssertStd", "Point d'arrêt automatique sur assertion fausse"},
        {"netbase.affichageTrace", "Boolean", "False", "Affichage du compte rendu de la lecture et écriture"},
        {"netbase.verificationpostlecture", "Boolean", "False", "Déclenche une vérification postlecture"},
        {"netbase.boitechecktransactionclient", "Boolean", "False",
         "Boite si création transaction pas en simulation côté client"},
        {"netbase.NouvelleBaseCommeExemple", "Boolean", "False", "Nouvelle base considérée comme base exemple"},
        {"database.coutVerificateurs", "Boolean", "False", "Trace la durée des vérificateurs les plus coûteux"},
        {"resultatbase.tracer", "Boolean", "False", "Trace chaque levée d'un résultat de base"},
        {"resultatbase.tracerpileappel", "Boolean", "False", "Trace aussi la pile d'appels"},
        {"resultatbase.profondeurpileappels", "Integer", "-1", "Profondeur pile d'appels (-1 pour tracer la pile complète)"},
        {"serveurhttp.TracesThreadEcoute", "Boolean", "False", "Active les traces du thread d'écoute du TServeurHttp"},
        {"serveurhttp.ActiverKeepAlive", "Boolean", "True", "Activer le keep-alive"},
        {"reseau.TaillePaquetsFlux", "Cardinal", "64", "Taille des \"paquets\" lors de l'envoi de flux (en Ko)"},
        {"reseau.TraceChargementBase", "Cardinal", "0", "Trace des temps de transfert de flux"},
        {"reseau.TraceEvenementsCommunication", "Boolean", "False", "Trace des évènements reseau"},
        {"GestionTransfertFlux.CalculEmpreinteFluxComplet", "Boolean", "False",
         "Calcule une empreinte du flux complet côté serveur"},
        {"GestionTransfertFlux.TraceCalculFluxMinimal", "Boolean", "False", "Activation trace de la fabrication du flux minimum"},
        {"GuiMaravel.DelaiEditabiliteDoubleClicMultilignes", "Cardinal", "160",
         "Pour que l'édition de cellule fonctionne avec élément multilignes"},
        {"LancementADistance.PauseAvantLancementCopieLocale", "Boolean", "False",
         "Debug du lancement à distance (pour afficher une pause avant le lancement de la copie locale)"},
        {"LancementADistance.Simuler", "Boolean", "False", "Test du lancement à distance (pour simuler un lancement à distance)"},
    };
    ASSERT_EQ(options.size(), qsizetype(std::size(attendus)));
    for (qsizetype i = 0; i < options.size(); ++i) {
        const Attendu& a = attendus[i];
        SCOPED_TRACE(a.Nom);
        EXPECT_EQ(options[i].FNom, QString::fromUtf8(a.Nom));
        EXPECT_EQ(options[i].FType, QString::fromUtf8(a.Type));
        EXPECT_EQ(options[i].FValeur, QString::fromUtf8(a.Valeur));
        EXPECT_EQ(options[i].FDescription, QString::fromUtf8(a.Description));
        EXPECT_EQ(options[i].FChamp, infos->GetInfoChamp(options[i].FNom));
    }
}

TEST(OptionsLibrairies, InstanceGlobale) {
    TypeOptionsLibrairies& options = OptionsLibrairies();
    EXPECT_EQ(&options, &OptionsLibrairies());
    const TypeOptionsLibrairies garde = options;

    // What the screen does: write an option through its descriptor, then reset from the defaults.
    const auto infos = InfosChampsDe<TypeOptionsLibrairies>();
    const TInfoChamp* delai = infos->GetInfoChamp(QStringLiteral("guimaravel.delaieditabilitedoubleclicmultilignes"));
    ASSERT_NE(delai, nullptr);
    const uint32_t valeur = 250;
    std::memcpy(reinterpret_cast<uint8_t*>(&options) + delai->FOffset, &valeur, sizeof valeur);
    options.netbase.affichageTrace = true;
    EXPECT_EQ(OptionsLibrairies().GuiMaravel.DelaiEditabiliteDoubleClicMultilignes, 250u);
    const QList<TypeDescriptionOption> listees = DecrireOptions(*infos, &options);
    EXPECT_EQ(listees[8].FValeur, QStringLiteral("True"));
    EXPECT_EQ(listees[23].FValeur, QStringLiteral("250"));

    options = OptionsLibrairiesParDefaut;
    EXPECT_FALSE(OptionsLibrairies().netbase.affichageTrace);
    EXPECT_EQ(OptionsLibrairies().GuiMaravel.DelaiEditabiliteDoubleClicMultilignes, 160u);
    options = garde;
}
} // namespace optionslibrairies_test
