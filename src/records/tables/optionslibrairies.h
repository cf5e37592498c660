#pragma once
// The library options: switches for diagnostics and fine tuning read by the libraries, in one
// process-wide record. The record describes itself (each option's name, type and description, the
// group's name) so that the developers' options screen lists, edits and resets them through the
// field descriptors; they are not saved.

#include "foundation/types/typeinfo.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TInfoChamp;
class TInfosChamps;

enum class TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };
ZV_ENUMERATION_NOMS(TypeOptionAssert, cAssertStd, cAssertAsmInt3, cAssertDialogue)

// The defaults are the member initialisers.
struct TypeOptionsLibrairies {
    struct TTrace {
        bool actif = false;
    };
    struct TXi {
        bool debugxi = false;
        bool decalagenumeros = false;
        bool verifximodifie = false;
        bool verifindexes = false;
        bool IgnoreCheckCurrent = true;
    };
    struct TAssertions {
        TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
    };
    struct TNetbase {
        bool affichageTrace = false;
        bool verificationpostlecture = false;
        bool boitechecktransactionclient = false;
        bool NouvelleBaseCommeExemple = false;
    };
    struct TDatabase {
        bool coutVerificateurs = false;
    };
    struct TResultatBase {
        bool tracer = false;
        bool tracerpileappel = false;
        int32_t profondeurpileappels = -1;
    };
    struct TServeurHttp {
        bool TracesThreadEcoute = false;
        bool ActiverKeepAlive = true;
    };
    struct TReseau {
        uint32_t TaillePaquetsFlux = 64;
        uint32_t TraceChargementBase = 0;
        bool TraceEvenementsCommunication = false;
    };
    struct TGestionTransfertFlux {
        bool CalculEmpreinteFluxComplet = false;
        bool TraceCalculFluxMinimal = false;
    };
    struct TGuiMaravel {
        uint32_t DelaiEditabiliteDoubleClicMultilignes = 160;
    };
    struct TLancementADistance {
        bool PauseAvantLancementCopieLocale = false;
        bool Simuler = false;
    };

    bool debug = false;
    TTrace trace;
    TXi xi;
    TAssertions assertions;
    TNetbase netbase;
    TDatabase database;
    TResultatBase resultatbase;
    TServeurHttp serveurhttp;
    TReseau reseau;
    TGestionTransfertFlux GestionTransfertFlux;
    TGuiMaravel GuiMaravel;
    TLancementADistance LancementADistance;
};

ZV_ARTICLE(TypeOptionsLibrairies::TTrace, ZV_CHAMP(actif, DeclOption{"activation des traces"}))
ZV_ARTICLE(TypeOptionsLibrairies::TXi, ZV_CHAMP(debugxi, DeclOption{"debug des xi"}),
           ZV_CHAMP(decalagenumeros, DeclOption{"décalage numéros articles des xi (désactivez pour cacher les bugs)"}),
           ZV_CHAMP(verifximodifie, DeclOption{"vérification de non validation"}),
           ZV_CHAMP(verifindexes, DeclOption{"vérification des indexes"}),
           ZV_CHAMP(IgnoreCheckCurrent, DeclOption{"ignore interdiction usage article \"courant\""}))
ZV_ARTICLE(TypeOptionsLibrairies::TAssertions,
           ZV_CHAMP(asm_int_3, DeclOption{"Point d'arrêt automatique sur assertion fausse"}))
ZV_ARTICLE(TypeOptionsLibrairies::TNetbase,
           ZV_CHAMP(affichageTrace, DeclOption{"Affichage du compte rendu de la lecture et écriture"}),
           ZV_CHAMP(verificationpostlecture, DeclOption{"Déclenche une vérification postlecture"}),
           ZV_CHAMP(boitechecktransactionclient, DeclOption{"Boite si création transaction pas en simulation côté client"}),
           ZV_CHAMP(NouvelleBaseCommeExemple, DeclOption{"Nouvelle base considérée comme base exemple"}))
ZV_ARTICLE(TypeOptionsLibrairies::TDatabase,
           ZV_CHAMP(coutVerificateurs, DeclOption{"Trace la durée des vérificateurs les plus coûteux"}))
ZV_ARTICLE(TypeOptionsLibrairies::TResultatBase, ZV_CHAMP(tracer, DeclOption{"Trace chaque levée d'un résultat de base"}),
           ZV_CHAMP(tracerpileappel, DeclOption{"Trace aussi la pile d'appels"}),
           ZV_CHAMP(profondeurpileappels, DeclOption{"Profondeur pile d'appels (-1 pour tracer la pile complète)"}))
ZV_ARTICLE(TypeOptionsLibrairies::TServeurHttp,
           ZV_CHAMP(TracesThreadEcoute, DeclOption{"Active les traces du thread d'écoute du TServeurHttp"}),
           ZV_CHAMP(ActiverKeepAlive, DeclOption{"Activer le keep-alive"}))
ZV_ARTICLE(TypeOptionsLibrairies::TReseau,
           ZV_CHAMP(TaillePaquetsFlux, DeclOption{"Taille des \"paquets\" lors de l'envoi de flux (en Ko)"}),
           ZV_CHAMP(TraceChargementBase, DeclOption{"Trace des temps de transfert de flux"}),
           ZV_CHAMP(TraceEvenementsCommunication, DeclOption{"Trace des évènements reseau"}))
ZV_ARTICLE(TypeOptionsLibrairies::TGestionTransfertFlux,
           ZV_CHAMP(CalculEmpreinteFluxComplet, DeclOption{"Calcule une empreinte du flux complet côté serveur"}),
           ZV_CHAMP(TraceCalculFluxMinimal, DeclOption{"Activation trace de la fabrication du flux minimum"}))
ZV_ARTICLE(TypeOptionsLibrairies::TGuiMaravel,
           ZV_CHAMP(DelaiEditabiliteDoubleClicMultilignes,
                    DeclOption{"Pour que l'édition de cellule fonctionne avec élément multilignes"}))
ZV_ARTICLE(TypeOptionsLibrairies::TLancementADistance,
           ZV_CHAMP(PauseAvantLancementCopieLocale,
                    DeclOption{"Debug du lancement à distance (pour afficher une pause avant le lancement de la copie locale)"}),
           ZV_CHAMP(Simuler, DeclOption{"Test du lancement à distance (pour simuler un lancement à distance)"}))
ZV_ARTICLE(TypeOptionsLibrairies, DeclNomOptions{"Options Librairies"},
           ZV_CHAMP(debug, DeclOption{"active le mode de debug (accès aux menus + infos détaillées)"}), ZV_CHAMP(trace),
           ZV_CHAMP(xi), ZV_CHAMP(assertions), ZV_CHAMP(netbase), ZV_CHAMP(database), ZV_CHAMP(resultatbase),
           ZV_CHAMP(serveurhttp), ZV_CHAMP(reseau), ZV_CHAMP(GestionTransfertFlux), ZV_CHAMP(GuiMaravel),
           ZV_CHAMP(LancementADistance))

// The defaults, kept for the options screen's reset.
inline constexpr TypeOptionsLibrairies OptionsLibrairiesParDefaut{};

// The process's options, holding the defaults until someone changes them.
TypeOptionsLibrairies& OptionsLibrairies();

// One option of a record of options, as the options screen lists it.
struct TypeDescriptionOption {
    // Its descriptor: offset and type, to read and write it.
    const TInfoChamp* FChamp = nullptr;
    QString FNom;         // "xi.verifindexes"
    QString FType;        // "Boolean"
    QString FDescription; // its DeclOption
    QString FValeur;      // its value in the record given, as text
};

// The options of a record of options, in declaration order, with their values in AOptions: every
// field the descriptors show in mfStd mode (the groups are not options themselves).
QList<TypeDescriptionOption> DecrireOptions(const TInfosChamps& AInfosChamps, const void* AOptions);
// The name of the group of a record of options (DeclNomOptions); empty when it has none.
QString NomGroupeOptions(const TTypeInfo* ATypeOptions);

} // namespace zv
