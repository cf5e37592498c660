#pragma once
// Test helper (header only; tests include it, the program never): the database of the courses
// (model/courses/testsupportcours.h) with the calendars, the external files, the curricula, the
// programmes and the internships, and the stored base that keeps the subjects and the tables of
// curricula, programmes, attached documents and internships.

#include "model/calendars/calendriers.h"
#include "model/calendars/testsupportcalendriers.h"
#include "model/courses/testsupportcours.h"
#include "model/curricula/netcursus.h"
#include "model/curricula/netdocumentsjoints.h"
#include "model/curricula/netprogrammes.h"
#include "model/documents/fichierexterne.h"
#include "model/internships/netstages.h"
#include "model/subjects/netmatieres.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/testsupportexportsql.h"

#include <QtCore/QTemporaryDir>

#include <algorithm>
namespace zv::test {

class TBaseXiCursus : public TBaseXiCours {
    ZV_CLASSE(TBaseXiCursus, TBaseXiCours)
public:
    using TBaseXiCours::TBaseXiCours;

    TXiCalendrier* XiCalendrier = nullptr;
    TXiPeriode* XiPeriode = nullptr;
    TXiFichierExterne* XiFichierExterne = nullptr;
    TXiRelationMatieres* XiRelationMatieres = nullptr;
    TXiCursus* XiCursus = nullptr;
    TXiModule* XiModule = nullptr;
    TXiRelationCursusModule* XiRelationCursusModule = nullptr;
    TXiLibelleMatiereCursus* XiLibelleMatiereCursus = nullptr;
    TXiMatiereCursus* XiMatiereCursus = nullptr;
    TXiApportCursus* XiApportCursus = nullptr;
    TXiRessourceCursus* XiRessourceCursus = nullptr;
    TXiPersonnalisationCursus* XiPersonnalisationCursus = nullptr;
    TXiRelationCoursCursus* XiRelationCoursCursus = nullptr;
    TXiProgramme* XiProgramme = nullptr;
    TXiProgrammeContenu* XiProgrammeContenu = nullptr;
    TXiRelationProgrammeRessource* XiRelationProgrammeRessource = nullptr;
    TXiDocumentJoint* XiDocumentJoint = nullptr;
    TXiRelationDocumentJoint* XiRelationDocumentJoint = nullptr;
    TXiURL* XiURL = nullptr;
    TXiRelationURLProgrammeContenu* XiRelationURLProgrammeContenu = nullptr;
    TXiActiviteEntreprise* XiActiviteEntreprise = nullptr;
    TXiFonctionDansEntreprise* XiFonctionDansEntreprise = nullptr;
    TXiAvantageEnNature* XiAvantageEnNature = nullptr;
    TXiEntreprise* XiEntreprise = nullptr;
    TXiMaitreDeStage* XiMaitreDeStage = nullptr;
    TXiStage* XiStage = nullptr;
    TXiDatesDeStage* XiDatesDeStage = nullptr;
    TXiRelationStageAvantageEnNature* XiRelationStageAvantageEnNature = nullptr;
    TXiDocumentDeStage* XiDocumentDeStage = nullptr;

protected:
    void DeclarerTables() override {
        TBaseXiCours::DeclarerTables();
        XiCalendrier = AjouterTable(CreerObjet<TXiCalendrier>(XiCopieUtilisateur));
        XiPeriode = AjouterTable(CreerObjet<TXiPeriode>(XiCalendrier));
        for (TXiClientServeur_* table : {static_cast<TXiClientServeur_*>(XiCalendrier),
                                         static_cast<TXiClientServeur_*>(XiPeriode)})
            table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table).get());
        XiFichierExterne = AjouterTable(CreerObjet<TXiFichierExterne>());
        XiRelationMatieres = AjouterTable(CreerObjet<TXiRelationMatieres>(XiMatiere));
        XiCursus = AjouterTable(CreerObjet<TXiCursus>(XiCopieUtilisateur));
        XiModule = AjouterTable(CreerObjet<TXiModule>(XiCopieUtilisateur));
        XiRelationCursusModule = AjouterTable(CreerObjet<TXiRelationCursusModule>(XiCursus, XiModule));
        XiLibelleMatiereCursus = AjouterTable(CreerObjet<TXiLibelleMatiereCursus>());
        XiMatiereCursus = AjouterTable(CreerObjet<TXiMatiereCursus>(XiLibelleMatiereCursus, XiMatiere));
        XiApportCursus = AjouterTable(CreerObjet<TXiApportCursus>(XiMatiereCursus, XiTypologieCours));
        XiRessourceCursus = AjouterTable(CreerObjet<TXiRessourceCursus>(XiCursus, XiPeriode, XiRessource));
        XiPersonnalisationCursus =
            AjouterTable(CreerObjet<TXiPersonnalisationCursus>(XiApportCursus, XiRessourceCursus));
        XiRelationCoursCursus = AjouterTable(CreerObjet<TXiRelationCoursCursus>(XiCours, XiCursus, XiModule));
        XiProgramme = AjouterTable(CreerObjet<TXiProgramme>(XiRessource));
        XiProgrammeContenu = AjouterTable(CreerObjet<TXiProgrammeContenu>(XiProgramme));
        XiRelationProgrammeRessource =
            AjouterTable(CreerObjet<TXiRelationProgrammeRessource>(XiMatiere, XiProgramme, XiRessource));
        XiDocumentJoint = AjouterTable(CreerObjet<TXiDocumentJoint>(XiFichierExterne, XiRessource));
        XiRelationDocumentJoint = AjouterTable(CreerObjet<TXiRelationDocumentJoint>(XiDocumentJoint, XiProgrammeContenu));
        XiFichierExterne->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(XiFichierExterne).get());
        XiURL = AjouterTable(CreerObjet<TXiURL>());
        XiRelationURLProgrammeContenu = AjouterTable(CreerObjet<TXiRelationURLProgrammeContenu>(XiProgrammeContenu, XiURL));
        XiActiviteEntreprise = AjouterTable(CreerObjet<TXiActiviteEntreprise>());
        XiFonctionDansEntreprise = AjouterTable(CreerObjet<TXiFonctionDansEntreprise>());
        XiAvantageEnNature = AjouterTable(CreerObjet<TXiAvantageEnNature>());
        TTablesEntreprise entreprise{XiActiviteEntreprise, XiCivilite, XiCopieUtilisateur, XiFonctionDansEntreprise,
                                     XiLieu, XiPays, XiProvince};
        XiEntreprise = AjouterTable(CreerObjet<TXiEntreprise>(entreprise));
        XiMaitreDeStage = AjouterTable(
            CreerObjet<TXiMaitreDeStage>(XiCivilite, XiCopieUtilisateur, XiEntreprise, XiFonctionDansEntreprise));
        XiStage = AjouterTable(CreerObjet<TXiStage>(&Configuration, XiEleve, XiEntreprise, XiMaitreDeStage, XiRessource));
        XiDatesDeStage = AjouterTable(CreerObjet<TXiDatesDeStage>(XiStage));
        XiRelationStageAvantageEnNature =
            AjouterTable(CreerObjet<TXiRelationStageAvantageEnNature>(XiAvantageEnNature, XiStage));
        XiDocumentDeStage = AjouterTable(CreerObjet<TXiDocumentDeStage>(XiFichierExterne, XiStage));
    }
    void DeclarerGenres() override {
        TBaseXiCours::DeclarerGenres();
        AssocGenres()->Ajouter(TypeGenreApport::ApportCursus, XiCursus);
        AssocGenres()->Ajouter(TypeGenreApport::ApportModule, XiModule);
    }
};

// The stored tables of the subjects, curricula, programmes, attached documents and internships
// (besides the courses'), in the order of appearance in the base.
class TNetBaseCursus : public TNetBaseCours {
    ZV_CLASSE(TNetBaseCursus, TNetBaseCours)
public:
    explicit TNetBaseCursus(TBaseXiCursus* ABaseXi) : TNetBaseCours(ABaseXi) {}

    void DeclarerNetDonnees() override {
        for (const TDeclarationNetXi* declaration : {&DeclarationNetMatiere(), &DeclarationNetRelationMatieres()})
            InstancierNetXiZV(this, *declaration);
        TNetBaseCours::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetCursus(), &DeclarationNetModule(), &DeclarationNetRelationCursusModule(),
              &DeclarationNetLibelleMatiereCursus(), &DeclarationNetMatiereCursus(), &DeclarationNetApportCursus(),
              &DeclarationNetRessourceCursus(), &DeclarationNetPersonnalisationCursus(),
              &DeclarationNetRelationCoursCursus(), &DeclarationNetProgramme(), &DeclarationNetProgrammeContenu(),
              &DeclarationNetDocumentJoint(), &DeclarationNetRelationDocumentJoint(),
              &DeclarationNetRelationProgrammeRessource(), &DeclarationNetURL(),
              &DeclarationNetRelationURLProgrammeContenu(), &DeclarationNetActiviteEntreprise(),
              &DeclarationNetFonctionDansEntreprise(), &DeclarationNetAvantageEnNature(), &DeclarationNetEntreprise(),
              &DeclarationNetMaitreDeStage(), &DeclarationNetStage(), &DeclarationNetDatesDeStage(),
              &DeclarationNetDocumentDeStage(), &DeclarationNetRelationStageAvantageEnNature()})
            InstancierNetXiZV(this, *declaration);
    }
};

// A new base of the program's version with a subject, a default weighting and a default typology.
struct TBaseCursusEssai {
    TBaseCursusEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiCursus>(0);
        FBase = std::make_unique<TNetBaseCursus>(FBaseXi.get());
        FBase->InitialiserBaseVide();
        TBaseXiCursus& b = *FBaseXi;
        TypeMatiere matiere;
        b.XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = QStringLiteral("Mathématiques");
        FMatiere = b.XiMatiere->Ajouter(matiere);
        TypeTypologieCours typologie;
        b.XiTypologieCours->InitialiserArticle(typologie);
        typologie.Nom = TXiTypologieCours::NomTypologieParDefaut();
        FTypologie = b.XiTypologieCours->Ajouter(typologie);
        b.XiTypologieCours->SetTypologieParDefaut(FTypologie);
        TypePonderation ponderation;
        ponderation.Numerateur = 1;
        ponderation.Denominateur = 1;
        b.XiPonderation->SetPonderationParDefaut(b.XiPonderation->Ajouter(ponderation));
    }
    ~TBaseCursusEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseCursus& Base() const { return *FBase; }
    TBaseXiCursus& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }
    TNetXi& Table(const char* ATag) const {
        TNetXi* table = FBase->GetNetTableParNom(QString::fromLatin1(ATag));
        if (!table)
            throw Exception(QStringLiteral("no stored table ") + QString::fromLatin1(ATag));
        return *table;
    }
    uint32_t AjouterMatiere(const QString& ALibelle) const {
        TypeMatiere matiere;
        FBaseXi->XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = ALibelle;
        return FBaseXi->XiMatiere->Ajouter(matiere);
    }
    uint32_t AjouterRessource(TypeGenreRessource AGenre, const QString& ANom) const {
        TypeRessource ressource;
        FBaseXi->XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = ANom;
        return FBaseXi->XiRessource->Ajouter(ressource);
    }
    uint32_t AjouterEleve(const QString& ANom, const QString& APrenom) const {
        TypeEleve eleve;
        FBaseXi->XiEleve->InitialiserArticle(eleve);
        eleve.Nom = ANom;
        eleve.Prenom = APrenom;
        return FBaseXi->XiEleve->Ajouter(eleve);
    }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiCursus> FBaseXi;
    std::unique_ptr<TNetBaseCursus> FBase;
    uint32_t FMatiere = 0;
    uint32_t FTypologie = 0;
};

// The records of the tables ATags of ASource, in identifier order, written as rows and read into
// ADestination; the errors of both ways.
inline Ref<IErreur> RecopierLignes(const TBaseCursusEssai& ASource, const TBaseCursusEssai& ADestination,
                                   std::initializer_list<const char*> ATags) {
    Ref<IErreur> erreur;
    for (const char* tag : ATags) {
        TNetXi& source = ASource.Table(tag);
        auto* table = static_cast<TXiClientServeur_*>(source.Table());
        TCardinalDynArray numeros;
        table->ListeNumeros(numeros);
        std::sort(numeros.begin(), numeros.end(), [table](uint32_t A, uint32_t B) {
            return table->IdentDepuisNumero(A) < table->IdentDepuisNumero(B);
        });
        for (uint32_t numero : std::as_const(numeros))
            LireLigne(ADestination.Table(tag), EcrireLigne(source, numero, erreur), erreur);
    }
    return erreur;
}

} // namespace zv::test
