#include "model/base/basexizv.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/base/tablesbasezv.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/families/genrefamilles.h"
#include "model/grading/historiquenotation.h"
#include "model/initialisation.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresimportexport.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/protectionacces.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/referencement.h"
#include "records/formatters/binaryformatter.h"
#include "records/tables/infochamp.h"
#include "storage/basefile/formateurszv.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/listenetbases.h"

#include <gtest/gtest.h>

namespace zv {
namespace basexizv_test {

std::unique_ptr<TBaseXiZV> NouvelleBase() {
    InitialiserModele();
    return CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
}

QByteArray Octets(TParametresBase* ABloc) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    static_cast<TParametresBaseZV*>(ABloc)->Serialiser(&formateur);
    return flux.Octets();
}

TXiClientServeur_* TableDeGenre(TBaseXiZV& ABase, const TTypeInfo* AGenre, int64_t AValeur) {
    TTablesParGenre tables;
    if (!ABase.AssocGenres()->Tables(AGenre, tables) || AValeur >= tables.size())
        return nullptr;
    return tables.at(AValeur);
}

TEST(BaseXiZV, BlocksAndTablesInTheirOrderEachInItsMember) {
    const auto base = NouvelleBase();
    const auto& parametres = ParametresBaseZV();
    const auto& tables = TablesBaseZV();
    ASSERT_EQ(base->NbParametresBase(), 20);
    ASSERT_EQ(base->NbTables(), 148);
    ASSERT_EQ(parametres.size(), 20);
    ASSERT_EQ(tables.size(), 148);

    EXPECT_EQ(base->GetParametresBaseFromIndex(0)->ClassName(), QStringLiteral("TParametresArchivage"));
    EXPECT_EQ(base->GetParametresBaseFromIndex(19)->ClassName(), QStringLiteral("TParametresSite"));
    EXPECT_EQ(base->GetTableFromIndex(0)->ClassName(), QStringLiteral("TXiActiviteEntreprise"));
    EXPECT_EQ(base->GetTableFromIndex(147)->ClassName(), QStringLiteral("TXiRelationURLProgrammeContenu"));

    for (int32_t i = 0; i < 20; ++i) {
        TParametresBase* bloc = base->GetParametresBaseFromIndex(i);
        EXPECT_EQ(&bloc->ClassType(), parametres.at(i).FClasse) << i;
        EXPECT_EQ(parametres.at(i).FMembre(*base), bloc) << bloc->ClassName().toStdString();
    }
    for (int32_t i = 0; i < 148; ++i) {
        TXiClientServeur_* table = base->GetTableFromIndex(i);
        EXPECT_EQ(&table->ClassType(), tables.at(i).FClasse) << i;
        EXPECT_EQ(tables.at(i).FMembre(*base), table) << qPrintable(tables.at(i).NomMembre());
        EXPECT_EQ(base->GetTableFromType(tables.at(i).FClasse), table) << table->ClassName().toStdString();
    }
    EXPECT_EQ(tables.at(123).NomMembre(), QStringLiteral("XiCours"));
}

// What a block or table receives is made before it: blocks before every table, tables in the list.
TEST(BaseXiZV, EveryBlockAndTableReceivesOnlyWhatIsMadeBeforeIt) {
    QList<const TClasse*> faits;
    for (const TDeclarationParametresBaseZV& declaration : ParametresBaseZV()) {
        for (const TClasse* recu : declaration.FRecus)
            EXPECT_TRUE(faits.contains(recu)) << declaration.FClasse->FNom << " receives " << recu->FNom;
        faits.append(declaration.FClasse);
    }
    for (const TDeclarationTableBaseZV& declaration : TablesBaseZV()) {
        for (const TClasse* recu : declaration.FRecus)
            EXPECT_TRUE(faits.contains(recu)) << declaration.FClasse->FNom << " receives " << recu->FNom;
        EXPECT_FALSE(faits.contains(declaration.FClasse)) << declaration.FClasse->FNom << " twice";
        faits.append(declaration.FClasse);
    }
}

class TXiPasDansLaBase : public TXiClientServeur<TypeCopieGroupeUtilisateur> {
    ZV_CLASSE(TXiPasDansLaBase, TXiClientServeur<TypeCopieGroupeUtilisateur>)
};

// A factory that asks for a class its declaration does not list, or for one not made yet, fails.
TEST(BaseXiZV, FactoryRefusesWhatIsNotListedOrNotMade) {
    const auto base = NouvelleBase();
    TVoisinsBaseZV voisins;
    const QList<const TClasse*> recus{&TXiCours::Classe(), &TXiPasDansLaBase::Classe(), &TParametresTemps::Classe()};
    const TFabriqueBaseZV fabrique(*base, voisins, TXiCours::Classe(), recus);

    EXPECT_EQ(fabrique.Recu<TXiCours>(), base->XiCours);
    EXPECT_EQ(fabrique.Recu<TParametresTemps>(), base->ParametresTemps);
    EXPECT_THROW(fabrique.Recu<TXiPasDansLaBase>(), Exception);
    EXPECT_THROW(fabrique.Recu<TXiCopieUtilisateur>(), Exception);
    EXPECT_THROW(fabrique.Recu<TParametresSite>(), Exception);
    // The resource adapter needs the resource table, which this declaration does not list.
    EXPECT_THROW(fabrique.RessourcesNotation(), Exception);
}

TEST(BaseXiZV, CopiedCourseReferenceTargetsTheCourseTable) {
    const auto base = NouvelleBase();
    const TReferencement* copie = nullptr;
    for (const TReferencement* referencement : base->XiCours->Referencements())
        if (referencement->FChamp->FNomChamp == QStringLiteral("NumeroCoursCopie"))
            copie = referencement;
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->TablesCibles(), QList<TXiClientServeur_*>{base->XiCours});
    EXPECT_TRUE(copie->EstAutoReference());
}

TEST(BaseXiZV, KindValuesResolveToTheirTables) {
    const auto base = NouvelleBase();
    struct TCas {
        const TTypeInfo* FGenre;
        int64_t FValeur;
        TXiClientServeur_* FTable;
    };
    const TCas cas[] = {
        {TypeInfo<TypeGenreFamilles>(), int64_t(TypeGenreFamilles::GF_Salles), base->XiRessource},
        {TypeInfo<TypeGenreFamilles>(), int64_t(TypeGenreFamilles::GF_Calendriers), base->XiCalendrier},
        {TypeInfo<TypeGenreTableHistorique>(), int64_t(TypeGenreTableHistorique::TH_Promo), base->XiRessource},
        {TypeInfo<TypeGenreTableHistorique>(), int64_t(TypeGenreTableHistorique::TH_PromoHistorique),
         base->XiRessourceHistorique},
        {TypeInfo<TypeGenreAdministre>(), int64_t(TypeGenreAdministre::User), base->XiCopieUtilisateur},
        {TypeInfo<TypeGenreAdministre>(), int64_t(TypeGenreAdministre::Grp), base->XiCopieGroupeUtilisateur},
        {TypeInfo<TypeGenreModifiant>(), int64_t(TypeGenreModifiant::dmRessource), base->XiRessource},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TableDeGenre(*base, c.FGenre, c.FValeur), c.FTable) << c.FGenre->FNom << " " << c.FValeur;
}

// The new-base step resets every block but the SQL import settings; the time block takes the
// default grid (the clock stamps its other values, so they are not compared).
TEST(BaseXiZV, NewBaseStepKeepsOnlyTheSqlImportSettings) {
    const auto reference = NouvelleBase();
    reference->InitialiserParametres();
    const auto base = NouvelleBase();
    base->InitialiserParametres();

    base->ParametresImportSQL->SetActif(TypeImportAsciiAutomatique(0), true);
    base->ParametresImportSQL->SetIntervalle(TypeImportAsciiAutomatique(0), 3);
    base->ParametresConfiguration->SetGestionDesStages(!base->ParametresConfiguration->GetGestionDesStages());
    base->ParametresNotation->SetBaremeNotation(base->ParametresNotation->GetBaremeNotation() + 7);
    base->ParametresTemps->SetPlacesParJour(7);
    const QByteArray importSQL = Octets(base->ParametresImportSQL);
    ASSERT_NE(importSQL, Octets(reference->ParametresImportSQL));

    base->InitialiserParametres();
    const TParametresTemps& temps = *base->ParametresTemps;
    EXPECT_EQ(temps.GetPremiereDate(), reference->ParametresTemps->GetPremiereDate());
    EXPECT_EQ(temps.PlacesParHeure(), 2);
    EXPECT_EQ(temps.GetHeuresParJour(), 10);
    EXPECT_EQ(temps.GetPlacesParJour(), 20);
    EXPECT_EQ(temps.JoursOuvres().Count(), 6);
    for (int32_t i = 0; i < base->NbParametresBase(); ++i) {
        TParametresBase* bloc = base->GetParametresBaseFromIndex(i);
        if (bloc == base->ParametresTemps)
            continue;
        const QByteArray attendus = bloc == base->ParametresImportSQL
                                        ? importSQL
                                        : Octets(reference->GetParametresBaseFromIndex(i));
        EXPECT_EQ(Octets(bloc), attendus) << bloc->ClassName().toStdString();
    }
}

TEST(BaseXiZV, ResetGivesTheTimeBlockTheGridItIsGiven) {
    const auto base = NouvelleBase();
    TypeValeursTemps grille;
    grille.PremiereDate = TDateTime(46272); // a Monday
    grille.JoursOuvres = 62;                // Monday to Friday
    grille.PlacesParHeure = 4;
    grille.HeuresParJour = 8;
    base->ReinitialiserParametres(grille);
    const TParametresTemps& temps = *base->ParametresTemps;
    EXPECT_EQ(temps.GetPremiereDate(), grille.PremiereDate);
    EXPECT_EQ(temps.PlacesParHeure(), 4);
    EXPECT_EQ(temps.GetPlacesParJour(), 32);
    EXPECT_EQ(temps.JoursOuvres().Count(), 5);
}

QStringList GLiberes;

class TObjetAttacheA : public TObject {
    ZV_CLASSE(TObjetAttacheA, TObject)
public:
    ~TObjetAttacheA() override { GLiberes.append(QStringLiteral("A")); }
};

class TObjetAttacheB : public TObject {
    ZV_CLASSE(TObjetAttacheB, TObject)
public:
    ~TObjetAttacheB() override { GLiberes.append(QStringLiteral("B")); }
};

TEST(BaseXiZV, AttachedObjectsAreFreedLastAttachedFirst) {
    GLiberes.clear();
    auto base = NouvelleBase();
    base->AjouterObjet(new TObjetAttacheA(), true);
    base->AjouterObjet(new TObjetAttacheB(), true);
    EXPECT_NE(base->GetObjet<TObjetAttacheA>(), nullptr);
    base.reset();
    EXPECT_EQ(GLiberes, (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
}

QStringList GEtapes;

// The queries layer's steps run after every table exists and has declared its references.
TEST(BaseXiZV, QueryStepsRunAfterTheTables) {
    GEtapes.clear();
    TEtapesRequetesBaseZV etapes;
    etapes.FRequetes = [](TBaseXiZV& ABase) {
        GEtapes.append(ABase.XiRelationURLProgrammeContenu && !ABase.XiCours->Referencements().isEmpty()
                           ? QStringLiteral("requêtes")
                           : QStringLiteral("trop tôt"));
    };
    etapes.FRequetesVisu = [](TBaseXiZV&) { GEtapes.append(QStringLiteral("visu")); };
    RecenserEtapesRequetesBaseZV(etapes);
    NouvelleBase();
    RecenserEtapesRequetesBaseZV({});
    NouvelleBase();
    EXPECT_EQ(GEtapes, (QStringList{QStringLiteral("requêtes"), QStringLiteral("visu")}));
}

class TInstanciateurBaseZVEssai : public TCustomInstanciateurBase {
    ZV_CLASSE(TInstanciateurBaseZVEssai, TCustomInstanciateurBase)
public:
    TInstanciateurBaseZVEssai() : TCustomInstanciateurBase(true) {}
    void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
        ABaseXi = CreerBaseXi<TBaseXiZV>(ARang, Ref<IGestionUtilisateurConnecte>()).release();
        ANetBase = new TNetBase(ARang, ABaseXi, CreerListeNetFormatterClassZV().get());
    }
    Ref<IServicePublicationBase> GetServicePublication() override { return {}; }
};

TEST(BaseXiZV, CurrentDatabaseIsTheOneAtPositionZero) {
    EXPECT_EQ(BaseXiZVCourante(), nullptr);
    InitialiserModele();
    const Ref<TInstanciateurBaseZVEssai> instanciateur = Creer<TInstanciateurBaseZVEssai>();
    const Ref<TListeNetBases> liste = Creer<TListeNetBases>(instanciateur.get(), nullptr);
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
    EXPECT_EQ(BaseXiZVCourante(), nullptr);
    liste->CreerNetBase(1, nullptr);
    EXPECT_EQ(BaseXiZVCourante(), nullptr);
    liste->CreerNetBase(0, nullptr);
    EXPECT_NE(BaseXiZVCourante(), nullptr);
    EXPECT_EQ(BaseXiZVCourante(), liste->BaseXi(0));
    liste->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

} // namespace basexizv_test
} // namespace zv
