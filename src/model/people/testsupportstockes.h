#pragma once
// Test helper (header only; tests include it, the program never): the database of the courses
// with the people, access and link tables beside it, the stored base that keeps them, and the
// bytes of stored rows built by hand.

#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "model/documents/fichierexterne.h"
#include "foundation/text/encodage.h"
#include "model/courses/testsupportcours.h"
#include "model/links/netpartitions.h"
#include "model/people/neteleves.h"
#include "model/people/responsables.h"
#include "model/references/netreferences.h"
#include "model/resources/netressources.h"
#include "model/users/netacces.h"
#include "records/formatters/binaryformatter.h"
#include "stored/tables/testsupportlignes.h"

namespace zv::test {

class TBaseXiStockes : public TBaseXiCours {
    ZV_CLASSE(TBaseXiStockes, TBaseXiCours)
public:
    using TBaseXiCours::TBaseXiCours;

    TXiProfession* XiProfession = nullptr;
    TXiSituation* XiSituation = nullptr;
    TXiLienParente* XiLienParente = nullptr;
    TXiResponsable* XiResponsable = nullptr;
    TXiRelationEleveResponsable* XiRelationEleveResponsable = nullptr;
    TXiAuthentifiant* XiAuthentifiant = nullptr;
    TXiAutorisationProfesseur* XiAutorisationProfesseur = nullptr;
    TXiPartition* XiPartition = nullptr;
    TXiRelationRessourcePartition* XiRelationRessourcePartition = nullptr;
    TXiRelationRessources* XiRelationRessources = nullptr;
    TXiLiensPartie* XiLiensPartie = nullptr;
    TXiRelationRessourceMatiere* XiRelationRessourceMatiere = nullptr;
    TXiDisponibiliteRessource* XiDisponibiliteRessource = nullptr;
    TXiFichierExterne* XiFichierExterne = nullptr;
    TXiEleveHistorique* XiEleveHistorique = nullptr;
    TXiRessourceHistorique* XiRessourceHistorique = nullptr;
    TXiRelationHistoriqueRessourceEleve* XiRelationHistoriqueRessourceEleve = nullptr;

protected:
    void DeclarerTables() override {
        TBaseXiCours::DeclarerTables();
        XiProfession = AjouterTable(CreerObjet<TXiProfession>());
        XiSituation = AjouterTable(CreerObjet<TXiSituation>());
        XiLienParente = AjouterTable(CreerObjet<TXiLienParente>());
        XiResponsable =
            AjouterTable(CreerObjet<TXiResponsable>(XiCivilite, XiLieu, XiPays, XiProfession, XiProvince, XiSituation));
        XiRelationEleveResponsable =
            AjouterTable(CreerObjet<TXiRelationEleveResponsable>(XiEleve, XiLienParente, XiResponsable));
        XiAuthentifiant = AjouterTable(CreerObjet<TXiAuthentifiant>());
        XiAutorisationProfesseur = AjouterTable(CreerObjet<TXiAutorisationProfesseur>());
        XiPartition = AjouterTable(CreerObjet<TXiPartition>(XiRessource));
        XiRelationRessourcePartition =
            AjouterTable(CreerObjet<TXiRelationRessourcePartition>(XiRessource, XiPartition));
        XiRelationRessources = AjouterTable(CreerObjet<TXiRelationRessources>(XiRessource));
        XiLiensPartie = AjouterTable(CreerObjet<TXiLiensPartie>(XiRessource));
        XiRelationRessourceMatiere = AjouterTable(CreerObjet<TXiRelationRessourceMatiere>(XiRessource, XiMatiere));
        XiDisponibiliteRessource = AjouterTable(CreerObjet<TXiDisponibiliteRessource>(XiRessource));
        XiFichierExterne = AjouterTable(CreerObjet<TXiFichierExterne>());
        XiEleveHistorique = AjouterTable(CreerObjet<TXiEleveHistorique>());
        XiRessourceHistorique = AjouterTable(CreerObjet<TXiRessourceHistorique>());
        XiRelationHistoriqueRessourceEleve = AjouterTable(CreerObjet<TXiRelationHistoriqueRessourceEleve>());
        for (TXiClientServeur_* table :
             {static_cast<TXiClientServeur_*>(XiProfession), static_cast<TXiClientServeur_*>(XiSituation),
              static_cast<TXiClientServeur_*>(XiResponsable), static_cast<TXiClientServeur_*>(XiFichierExterne)})
            table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table).get());
    }
    void DeclarerGenres() override {
        TBaseXiCours::DeclarerGenres();
        AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Eleve, XiEleve);
        AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Professeur, XiRessource);
        AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Salle, XiRessource);
        AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Responsable, XiResponsable);
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_Eleve, XiEleve);
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_EleveHistorique, XiEleveHistorique);
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_Promo, XiRessource);
        AssocGenres()->Ajouter(TypeGenreTableHistorique::TH_PromoHistorique, XiRessourceHistorique);
    }
};

class TNetBaseStockes : public TNetBaseCours {
    ZV_CLASSE(TNetBaseStockes, TNetBaseCours)
public:
    using TNetBaseCours::TNetBaseCours;

    void DeclarerNetDonnees() override {
        TNetBaseCours::DeclarerNetDonnees();
        if (FAvecRessources) {
            InstancierNetXiZV(this, DeclarationNetCivilite());
            InstancierNetRessource(this);
        }
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetCopieGroupeUtilisateur(), &DeclarationNetCopieUtilisateur(),
              &DeclarationNetAutorisationProfesseur(), &DeclarationNetEleve(), &DeclarationNetLienParente(),
              &DeclarationNetRelationEleveResponsable(), &DeclarationNetRelationRessourceEleve(),
              &DeclarationNetPartition(), &DeclarationNetLiensPartie(), &DeclarationNetDisponibiliteCours(),
              &DeclarationNetDisponibiliteRessource(), &DeclarationNetRelationRessourceMatiere(),
              &DeclarationNetRelationRessourcePartition(), &DeclarationNetRelationRessources(),
              &DeclarationNetEleveHistorique(), &DeclarationNetRelationHistoriqueRessourceEleve(),
              &DeclarationNetRessourceHistorique(), &DeclarationNetAuthentifiant()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetPhoto(this);
    }
    // The civilities and the resources stored too, for a whole file.
    bool FAvecRessources = false;
};

// A new base of the program's version.
struct TBaseStockesEssai {
    explicit TBaseStockesEssai(bool AAvecRessources = false) {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiStockes>(0);
        FBase = std::make_unique<TNetBaseStockes>(FBaseXi.get());
        FBase->FAvecRessources = AAvecRessources;
        FBase->InitialiserBaseVide();
    }
    ~TBaseStockesEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TBaseXiStockes& Xi() const { return *FBaseXi; }
    TNetBaseStockes& Base() const { return *FBase; }
    TNetXi& Table(const char* ATag) const {
        TNetXi* table = FBase->GetNetTableParNom(QString::fromLatin1(ATag));
        if (!table)
            throw Exception(QStringLiteral("no stored table ") + QString::fromLatin1(ATag));
        return *table;
    }
    // Declares the stored tables again for a file of that version, as a read does.
    void Version(std::initializer_list<uint8_t> AVersion) const {
        FBase->SetVersionFichier(TypeVersion::Create(AVersion), true);
    }
    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom, const QString& ACode = {}) const {
        TypeRessource ressource;
        FBaseXi->XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = ANom;
        ressource.Code = ACode;
        return FBaseXi->XiRessource->Ajouter(ressource);
    }

    std::unique_ptr<TBaseXiStockes> FBaseXi;
    std::unique_ptr<TNetBaseStockes> FBase;
};

// The highest-numbered record of AXi, 0 when empty.
inline uint32_t DernierNumero(const TXiClientServeur_& AXi) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    return numeros.isEmpty() ? 0 : *std::max_element(numeros.begin(), numeros.end());
}

} // namespace zv::test
