#pragma once
// Test helper (header only; tests include it, the program never): the tags of the stored tables in
// the order of their blocks in a base file, written out by hand, and a database with its base.

#include "model/base/basexizv.h"
#include "model/base/netbasezv.h"
#include "model/initialisation.h"
#include "storage/basefile/formateurszv.h"
#include "storage/sessions/instanciateurbase.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace zv::test {

inline const QStringList& TagsTablesStockeesZV() {
    static const QStringList tags{
        "ACTIVITEENTREPRISE", "ASSURANCE", "AUTORISATIONPROFESSEUR", "AVANTAGEENNATURE",
        "CALENDRIERNOTATIONHISTORIQUE", "CIVILITE", "CopieGroupeUtilisateur", "COPIEUTILISATEUR", "CALENDRIER",
        "CALENDRIERNOTATION", "COUTHORAIRE", "CURSUS", "DECISION", "ELEVEHISTORIQUE", "ENTETE", "FAMILLE",
        "FICHIEREXTERNE", "FONCTIONDANSENTREPRISE", "FIM", "GENREETABLISSEMENT", "ETABLISSEMENT", "GENRENOTATION",
        "JOURFERIE", "LIBELLEMATIERECURSUS", "LPA", "QUILLOR", "MAILTYPE", "MATIERE", "MODALITEADMISSION",
        "MODIFICATIONTRADUCTION", "MODULE", "MATIERECURSUS", "MOTIFANNULATION", "MOTIFCOTISATION", "MUTUELLE",
        "PANNEAULUMINEUX", "INFOAFFICHEEPANNEAULUMINEUX", "PAYS", "LIEU", "PERIODE", "PERIODENOTATION",
        "PERIODENOTATIONHISTORIQUE", "PERSONNEL", "PONDERATION", "PON", "PROVINCE", "ELEVE", "ENTREPRISE",
        "MAITREDESTAGE", "PUBLICATIONSURINTERNET", "RAPPORTDIMPORT", "REGROUPEMENTCOURS", "RELATIONCURSUSMODULE",
        "RELATIONMATIERE", "RESSOURCEHISTORIQUE", "SERVICENOTATION", "DEVOIR", "NOTEDELEVE",
        "RELATIONPERIODENOTATIONSERVICENOTATION", "APPRECIATION", "RELATIONELEVESERVICENOTATION",
        "RELATIONSERVICENOTATIONGENRENOTATION", "RELATIONSERVICENOTATION", "SERVICENOTATIONHISTORIQUE",
        "RELATIONHISTORIQUEPERIODENOTATIONSERVICENOTATION", "SIGNATURE", "MAQUETTEBULLETIN", "MAQUETTERELEVE", "SITE",
        "SIT", "RSP", "REB", "SOURCEIMPORTAUTO", "SOUSFAMILLE", "STATUTPROFESSEUR", "RESSOURCE", "AUTHENTIFIANT",
        "DISPONIBILITERESSOURCE", "DOJ", "LETTRETYPE", "LETTREENVOYEE", "LIENSPARTIE", "MODULENOTATION",
        "MODULENOTATIONHISTORIQUE", "PARTITION", "PRO", "CTN", "PROTECTIONRESSOURCE", "QUOTITEPROF",
        "RELATIONCOORDINATEURPROMOTION", "RELATIONCOUTPROFESSEUR", "RELATIONDEVOIRRESSOURCEPERIODENOTATION", "RDJ",
        "RELATIONELEVERESSOURCEPERIODENOTATION", "RELATIONHISTORIQUEPERIODENOTATIONMODULENOTATION",
        "RELATIONHISTORIQUERESSOURCEELEVE", "MOYENNEHISTORIQUE", "RELATIONHISTORIQUERESSOURCEPERIODENOTATION",
        "RELATIONHISTORIQUESERVICENOTATIONMODULENOTATION", "RELATIONLOGISTICIENSALLE", "PANNEAULUMINEUXRESSOURCE",
        "RELATIONPERIODENOTATIONMODULENOTATION", "RELPROFDIPLOME", "RELATIONPROGRAMMERESSOURCE",
        "RelationRessourceEleve", "RELATIONRESSOURCEMATIERE", "RELATIONRESSOURCEPARTITION",
        "RELATIONRESSOURCEPERIODENOTATION", "RELATIONRESSOURCES", "RELATIONRESSOURCESERVICENOTATION",
        "RELATIONSERVICENOTATIONMODULENOTATION", "RESSOURCECURSUS", "SMSTYPE", "MOTIFABSENCE", ".ABE", "SMSENVOYE",
        "STAGE", "DATESDESTAGE", "DOS", "RELATIONSTAGEAVANTAGEENNATURE", "TRAJETSITE", "TYPOLOGIECOURS",
        "APPORTCURSUS", "COURS", "RELATIONPARENTECOURS", "ANNULATIONCOURS", "APPEL", "DEMRESERVATION",
        "DEMRESHISTORIQUECOURS", "DISPONIBILITECOURS", "MODELECOURS", "ORAL", "PERSONNALISATIONCURSUS",
        "PROTECTIONCOURS", "PROTECTIONMODELECOURS", "RELATIONANNULATIONCOURSRESSOURCE", "RELATIONCOURS",
        "RELATIONCOURSCURSUS", "DEMRESERVATIONDESTINATAIRE", "RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE",
        "RELATIONDEMANDERESERVATIONRELATIONCOURS", "DEMRESERVATIONRESSOURCE", "DEMRESERVATIONFAMILLE",
        "RELATIONFAMILLE", "RELATIONMODELECOURSFAMILLE", "RELATIONORALELEVE", "URL", "RELATIONURLPROGRAMMECONTENU",
        "LIBELLECLASSE", "LIBELLESALLE", "PHO", "MEMOCOURS"};
    return tags;
}

// The application's bases as an instantiator makes them (a database and its stored base), for
// what opens bases of its own (the readers of identity cards).
class TInstanciateurBaseZVEssai : public TImplemente<TObjetInterfacable, IInstanciateurBase> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TInstanciateurBaseZVEssai() : TImplemente(true) {}
    void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        auto* baseXi = CreerBaseXi<TBaseXiZV>(ARang, Ref<IGestionUtilisateurConnecte>()).release();
        ABaseXi = baseXi;
        ANetBase = new TNetBaseClientServeurZV(ARang, baseXi, CreerListeNetFormatterClassZV().get());
    }
    TNetBase* GetNetBasePubliee() override { return nullptr; }
    void Publier(TNetBase*) override {}
};

// A database of a base and its stored base, in a temporary folder; the base is new and empty, with
// the parameters of a new base.
struct TNetBaseZVEssai {
    TNetBaseZVEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
        FBase = std::make_unique<TNetBaseClientServeurZV>(0, FBaseXi.get(), CreerListeNetFormatterClassZV().get());
        // The new-base step gives the blocks their values before the initial rows read them.
        FBaseXi->InitialiserParametres();
        FBase->InitialiserBaseVide();
    }
    ~TNetBaseZVEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseClientServeurZV& Base() const { return *FBase; }
    TBaseXiZV& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiZV> FBaseXi;
    std::unique_ptr<TNetBaseClientServeurZV> FBase;
};

} // namespace zv::test
