#pragma once
// Test helper (header only; tests include it, the program never): the database of the courses with
// the weightings, oral exams, information panels and web publication settings beside them, the hour
// and sequence labels and the establishments the default publication tree reads, and the stored
// base that keeps them.

#include "model/courses/testsupportcours.h"
#include "model/orals/netoraux.h"
#include "model/panels/netpanneaux.h"
#include "model/parameters/parametreslibelles.h"
#include "model/publication/netpublication.h"
#include "model/references/etablissements.h"
#include "model/subjects/netponderation.h"
#include "model/calendars/testsupportcalendriers.h"

namespace zv::test {

class TBaseXiPublication : public TBaseXiCours {
    ZV_CLASSE(TBaseXiPublication, TBaseXiCours)
public:
    using TBaseXiCours::TBaseXiCours;

    TParametresLibelleHeure LibellesHeure{&Temps};
    TParametresLibelleSequence LibellesSequence{&Temps};
    TXiGenreEtablissement* XiGenreEtablissement = nullptr;
    TXiEtablissement* XiEtablissement = nullptr;
    TXiOral* XiOral = nullptr;
    TXiRelationOralEleve* XiRelationOralEleve = nullptr;
    TXiPanneauLumineux* XiPanneauLumineux = nullptr;
    TXiInfoAfficheePanneauLumineux* XiInfoAfficheePanneauLumineux = nullptr;
    TXiRelationPanneauLumineuxRessource* XiRelationPanneauLumineuxRessource = nullptr;
    TXiPublicationSurInternet* XiPublicationSurInternet = nullptr;

protected:
    void DeclarerTables() override {
        TBaseXiCours::DeclarerTables();
        LibellesHeure.InitialiserNouvelleBase();
        LibellesSequence.InitialiserNouvelleBase();
        XiGenreEtablissement = AjouterTable(CreerObjet<TXiGenreEtablissement>());
        XiEtablissement = AjouterTable(CreerObjet<TXiEtablissement>(XiGenreEtablissement));
        XiPanneauLumineux = AjouterTable(CreerObjet<TXiPanneauLumineux>(&Temps, XiCopieUtilisateur));
        XiOral = AjouterTable(CreerObjet<TXiOral>(XiCours, nullptr));
        XiRelationOralEleve = AjouterTable(CreerObjet<TXiRelationOralEleve>(XiOral, XiEleve));
        XiInfoAfficheePanneauLumineux = AjouterTable(CreerObjet<TXiInfoAfficheePanneauLumineux>(XiPanneauLumineux));
        XiRelationPanneauLumineuxRessource =
            AjouterTable(CreerObjet<TXiRelationPanneauLumineuxRessource>(XiPanneauLumineux, XiRessource));
        XiPublicationSurInternet = AjouterTable(CreerObjet<TXiPublicationSurInternet>());
        for (TXiClientServeur_* table : {static_cast<TXiClientServeur_*>(XiGenreEtablissement),
                                         static_cast<TXiClientServeur_*>(XiEtablissement)})
            table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table).get());
    }
};

class TNetBasePublication : public TNetBaseCours {
    ZV_CLASSE(TNetBasePublication, TNetBaseCours)
public:
    explicit TNetBasePublication(TBaseXiPublication* ABaseXi) : TNetBaseCours(ABaseXi), FXi(ABaseXi) {}

    void DeclarerNetDonnees() override {
        TNetBaseCours::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetPonderation(), &DeclarationNetPanneauLumineux(), &DeclarationNetOral(),
              &DeclarationNetRelationOralEleve(), &DeclarationNetInfoAfficheePanneauLumineux(),
              &DeclarationNetPanneauLumineuxRessource()})
            InstancierNetXiZV(this, *declaration);
        TSourcesPublication sources;
        sources.Temps = &FXi->Temps;
        sources.LibellesHeure = &FXi->LibellesHeure;
        sources.LibellesSequence = &FXi->LibellesSequence;
        sources.XiEtablissement = FXi->XiEtablissement;
        InstancierNetPublicationSurInternet(this, sources);
    }

private:
    TBaseXiPublication* FXi;
};

// A new base of the program's version, with a subject and the default typology for its courses.
struct TBasePublicationEssai {
    TBasePublicationEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiPublication>(0);
        FBase = std::make_unique<TNetBasePublication>(FBaseXi.get());
        FBase->InitialiserBaseVide();
        TBaseXiPublication& b = *FBaseXi;
        TypeMatiere matiere;
        b.XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = QStringLiteral("Mathématiques");
        FMatiere = b.XiMatiere->Ajouter(matiere);
        TypeTypologieCours typologie;
        b.XiTypologieCours->InitialiserArticle(typologie);
        typologie.Nom = TXiTypologieCours::NomTypologieParDefaut();
        b.XiTypologieCours->SetTypologieParDefaut(b.XiTypologieCours->Ajouter(typologie));
    }
    // A new course of the subject, changed by AChanger.
    template <class Changer>
    uint32_t AjouterCours(const Changer& AChanger) {
        TypeCours cours;
        FBaseXi->XiCours->InitialiserArticle(cours);
        cours.NumeroMatiere = FMatiere;
        AChanger(cours);
        return FBaseXi->XiCours->Ajouter(cours);
    }
    ~TBasePublicationEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBasePublication& Base() const { return *FBase; }
    TBaseXiPublication& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }
    TNetXi& Table(const char* ATag) const {
        TNetXi* table = FBase->GetNetTableParNom(QString::fromLatin1(ATag));
        if (!table)
            throw Exception(QStringLiteral("no stored table ") + QString::fromLatin1(ATag));
        return *table;
    }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiPublication> FBaseXi;
    std::unique_ptr<TNetBasePublication> FBase;
    uint32_t FMatiere = 0;
};

} // namespace zv::test
