#pragma once
// Test helper (header only; tests include it, the program never): a database of the resources
// with what the links, availabilities, teacher quotas, costs and diplomas refer to (statuses and
// hourly costs, staff and logins, subjects and typologies, families, course templates), those
// tables, and the stored base that keeps the tables stored with them. Tables without a stored table
// number their records themselves.

#include "foundation/errors/resultat.h"
#include "model/calendars/testsupportcalendriers.h"
#include "model/courses/modelescours.h"
#include "model/families/netsousfamilles.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/links/netliensressources.h"
#include "model/links/partitions.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/parameters/parametrestemps.h"
#include "model/references/listesreference.h"
#include "model/resources/netressources.h"
#include "model/resources/ressources.h"
#include "model/staffing/netpersonnel.h"
#include "model/staffing/netprofesseurs.h"
#include "model/statuses/netstatutsprofesseur.h"
#include "model/subjects/matieres.h"
#include "model/subjects/nettypologiescours.h"

namespace zv::test {

class TBaseXiLiens : public TBaseXi {
    ZV_CLASSE(TBaseXiLiens, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    uint32_t FConnecte = 0;
    TParametresConfiguration FConfiguration;
    TParametresTemps FTemps;
    TXiCivilite* XiCivilite = nullptr;
    TXiCopieGroupeUtilisateur* XiCopieGroupe = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiStatutProfesseur* XiStatutProfesseur = nullptr;
    TXiCoutHoraire* XiCoutHoraire = nullptr;
    TXiRessource* XiRessource = nullptr;
    TXiPersonnel* XiPersonnel = nullptr;
    TXiAuthentifiant* XiAuthentifiant = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiTypologieCours* XiTypologieCours = nullptr;
    TXiFamille* XiFamille = nullptr;
    TXiSousFamille* XiSousFamille = nullptr;
    TXiPartition* XiPartition = nullptr;
    TXiRelationRessourcePartition* XiRelationRessourcePartition = nullptr;
    TXiRelationRessources* XiRelationRessources = nullptr;
    TXiLiensPartie* XiLiensPartie = nullptr;
    TXiRelationLogisticienSalle* XiRelationLogisticienSalle = nullptr;
    TXiRelationCoordinateurPromotion* XiRelationCoordinateurPromotion = nullptr;
    TXiRelationRessourceMatiere* XiRelationRessourceMatiere = nullptr;
    TXiDisponibiliteRessource* XiDisponibiliteRessource = nullptr;
    TXiQuotitesProfesseur* XiQuotitesProfesseur = nullptr;
    TXiRelationCoutProfesseur* XiRelationCoutProfesseur = nullptr;
    TXiRelationProfesseurDiplome* XiRelationProfesseurDiplome = nullptr;
    TXiModeleCours* XiModeleCours = nullptr;

    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom, const QString& ACode = {}) {
        TypeRessource r;
        r.Genre = AGenre;
        XiRessource->InitialiserArticle(r);
        r.Nom = ANom;
        r.Code = ACode;
        return XiRessource->Ajouter(r);
    }

protected:
    template <class T> T* SansStockage(T* AXi) {
        AXi->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(AXi).get());
        return AXi;
    }
    void DeclarerTables() override {
        XiCivilite = SansStockage(AjouterTable(CreerObjet<TXiCivilite>()));
        XiCopieGroupe = SansStockage(AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>()));
        XiCopieUtilisateur = SansStockage(AjouterTable(CreerObjet<TXiCopieUtilisateur>([this] { return FConnecte; })));
        XiStatutProfesseur = AjouterTable(CreerObjet<TXiStatutProfesseur>());
        XiCoutHoraire = AjouterTable(CreerObjet<TXiCoutHoraire>());
        TTablesRessource tables;
        tables.Configuration = &FConfiguration;
        tables.XiCivilite = XiCivilite;
        tables.XiCopieUtilisateur = XiCopieUtilisateur;
        tables.XiCoutHoraire = XiCoutHoraire;
        tables.XiStatutProfesseur = XiStatutProfesseur;
        XiRessource = AjouterTable(CreerObjet<TXiRessource>(tables));
        XiPersonnel = AjouterTable(CreerObjet<TXiPersonnel>(XiCivilite, XiCopieUtilisateur));
        XiAuthentifiant = SansStockage(AjouterTable(CreerObjet<TXiAuthentifiant>()));
        XiMatiere = SansStockage(AjouterTable(CreerObjet<TXiMatiere>(XiCopieUtilisateur)));
        XiTypologieCours = AjouterTable(CreerObjet<TXiTypologieCours>());
        XiFamille = AjouterTable(CreerObjet<TXiFamille>(&FConfiguration, XiCopieUtilisateur));
        XiSousFamille = AjouterTable(CreerObjet<TXiSousFamille>(&FConfiguration, XiFamille));
        XiPartition = SansStockage(AjouterTable(CreerObjet<TXiPartition>(XiRessource)));
        XiRelationRessourcePartition =
            SansStockage(AjouterTable(CreerObjet<TXiRelationRessourcePartition>(XiRessource, XiPartition)));
        XiRelationRessources = SansStockage(AjouterTable(CreerObjet<TXiRelationRessources>(XiRessource)));
        XiLiensPartie = SansStockage(AjouterTable(CreerObjet<TXiLiensPartie>(XiRessource)));
        XiRelationLogisticienSalle = AjouterTable(CreerObjet<TXiRelationLogisticienSalle>(XiPersonnel, XiRessource));
        XiRelationCoordinateurPromotion = AjouterTable(CreerObjet<TXiRelationCoordinateurPromotion>(XiRessource));
        XiRelationRessourceMatiere =
            SansStockage(AjouterTable(CreerObjet<TXiRelationRessourceMatiere>(XiRessource, XiMatiere)));
        XiDisponibiliteRessource = SansStockage(AjouterTable(CreerObjet<TXiDisponibiliteRessource>(XiRessource)));
        XiQuotitesProfesseur =
            AjouterTable(CreerObjet<TXiQuotitesProfesseur>(&FConfiguration, XiRessource, XiStatutProfesseur));
        XiRelationCoutProfesseur = AjouterTable(CreerObjet<TXiRelationCoutProfesseur>(XiRessource, XiCoutHoraire));
        XiRelationProfesseurDiplome = AjouterTable(CreerObjet<TXiRelationProfesseurDiplome>(XiRessource));
        TTablesModeleCours modeles;
        modeles.Temps = &FTemps;
        modeles.XiTypologieCours = XiTypologieCours;
        XiModeleCours = SansStockage(AjouterTable(CreerObjet<TXiModeleCours>(modeles)));
    }
    void DeclarerGenres() override { AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Personnel, XiPersonnel); }
};

class TNetBaseLiens : public TNetBase {
    ZV_CLASSE(TNetBaseLiens, TNetBase)
public:
    explicit TNetBaseLiens(TBaseXiLiens* ABaseXi) : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration : {&DeclarationNetStatutProfesseur(), &DeclarationNetCoutHoraire()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetRessource(this);
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetFamille(), &DeclarationNetSousFamille(), &DeclarationNetQuotitesProfesseur(),
              &DeclarationNetRelationCoutProfesseur(), &DeclarationNetRelationProfesseurDiplome(),
              &DeclarationNetRelationCoordinateurPromotion()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetPersonnel(this);
        InstancierNetXiZV(this, DeclarationNetRelationLogisticienSalle());
        InstancierNetTypologieCours(this);
    }
    // A version later than every layout of these tables.
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({13, 0, 0, 0}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }
};

// A new base of the program's version.
struct TBaseLiensEssai {
    explicit TBaseLiensEssai(bool ACFAActive = false) {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiLiens>(0);
        FBaseXi->FConfiguration.SetCFAActive(ACFAActive);
        FBase = std::make_unique<TNetBaseLiens>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBaseLiensEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseLiens& Base() const { return *FBase; }
    TBaseXiLiens& Xi() const { return *FBaseXi; }
    TNetXi& Table(const char* ATag) const {
        TNetXi* table = FBase->GetNetTableParNom(QString::fromLatin1(ATag));
        if (!table)
            throw Exception(QStringLiteral("no stored table ") + QString::fromLatin1(ATag));
        return *table;
    }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }
    // Declares the stored tables again for a file of that version, as a read does.
    void Version(std::initializer_list<uint8_t> AVersion) const {
        FBase->SetVersionFichier(TypeVersion::Create(AVersion), true);
    }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiLiens> FBaseXi;
    std::unique_ptr<TNetBaseLiens> FBase;
};

} // namespace zv::test
