// The in-memory database's annex-data manager: the bytes a call carries, the transaction it runs
// in on the serving side, and its form in a reply.

#include "records/database/gestiondonneesannexesbasexi.h"

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/database/basexi.h"
#include "records/database/testsupportbasexi.h"
#include "records/formatters/binaryformatter.h"
#include "records/initialisation.h"

#include <gtest/gtest.h>

namespace zv {
namespace gestiondonneesannexesbasexi_test {
namespace {

struct TypeNoteAnnexes {
    uint32_t Ident = 0;
    QString Texte;
};
ZV_ARTICLE(TypeNoteAnnexes, ZV_CHAMP(Ident), ZV_CHAMP(Texte))

class TXiNotesAnnexes : public TXiClientServeur<TypeNoteAnnexes> {
    ZV_CLASSE(TXiNotesAnnexes, TXiClientServeur<TypeNoteAnnexes>)
};

class TBaseAnnexes : public TBaseXi {
    ZV_CLASSE(TBaseAnnexes, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiNotesAnnexes* FNotes = nullptr;

protected:
    void DeclarerTables() override { FNotes = AjouterTable(CreerObjet<TXiNotesAnnexes>()); }
};

class GestionDonneesAnnexesBaseXi : public ::testing::Test {
protected:
    GestionDonneesAnnexesBaseXi()
        : FBase(CreerBaseXi<TBaseAnnexes>(0)), FFournisseur(Creer<test::TBaseTransMemoire>(*FBase)),
          FGestion(Creer<TGestionDonneesAnnexesBaseXi>(FBase.get(), true)) {
        TSetupBaseXi::SetTransactionBase(*FBase, FFournisseur.get());
    }
    ~GestionDonneesAnnexesBaseXi() override { TSetupBaseXi::SetTransactionBase(*FBase, nullptr); }

    // A call adding one note, run between DebuterAppel and TerminerAppel.
    void Appel(const QByteArray& AAnnexes, bool ASucces) {
        const Ref<IInterface> handle = FGestion->DebuterAppel(AAnnexes);
        FBase->FNotes->Ajouter({0, QStringLiteral("note")});
        FGestion->TerminerAppel(handle.get(), ASucces);
    }

    std::unique_ptr<TBaseAnnexes> FBase;
    Ref<test::TBaseTransMemoire> FFournisseur;
    Ref<TGestionDonneesAnnexesBaseXi> FGestion;
};

TEST_F(GestionDonneesAnnexesBaseXi, SimulationTravelsAsItsTenBytes) {
    EXPECT_TRUE(FGestion->GetDonneesAnnexes().isEmpty());
    const Ref<ITransactionBase> simulation = FBase->DebuterTransaction(true);
    EXPECT_EQ(FGestion->GetDonneesAnnexes(), QByteArray("SIMULATION"));
    simulation->Annuler();
    EXPECT_TRUE(FGestion->GetDonneesAnnexes().isEmpty());
    EXPECT_TRUE(Creer<TGestionDonneesAnnexesBaseXi>(true)->GetDonneesAnnexes().isEmpty());
}

TEST_F(GestionDonneesAnnexesBaseXi, OrdinaryCallCommitsOnSuccessOnly) {
    Appel({}, false);
    EXPECT_EQ(FBase->FNotes->NbArticles(), 0);
    Appel({}, true);
    EXPECT_EQ(FBase->FNotes->NbArticles(), 1);
    EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*FBase));
}

TEST_F(GestionDonneesAnnexesBaseXi, SimulationCallIsAlwaysUndone) {
    const Ref<IInterface> handle = FGestion->DebuterAppel(QByteArray("SIMULATION"));
    EXPECT_TRUE(FBase->EstEnSimulation());
    FBase->FNotes->Ajouter({0, QStringLiteral("essai")});
    FGestion->TerminerAppel(handle.get(), true);
    EXPECT_EQ(FBase->FNotes->NbArticles(), 0);
    EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*FBase));
}

TEST_F(GestionDonneesAnnexesBaseXi, UnknownAnnexDataOpenNothing) {
    for (const QByteArray& annexes : {QByteArray("SIMULATIO"), QByteArray("SIMULATION!"), QByteArray(1, '\0')}) {
        EXPECT_EQ(test::MessageDe([&] { FGestion->DebuterAppel(annexes); }),
                  QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
        EXPECT_FALSE(TSetupBaseXi::EstEnTransaction(*FBase));
    }
}

TEST_F(GestionDonneesAnnexesBaseXi, TravelsWithoutItsDatabase) {
    InitialiserEnregistrements();
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.EcrireObjet(static_cast<IGestionDonneesAnnexes*>(FGestion.get()), TFSTout::Filtre());
    EXPECT_EQ(flux.Octets(), test::Hex("1c000000") + QByteArray("TGESTIONDONNEESANNEXESBASEXI"));
    flux.SetPosition(0);
    const Ref<IGestionDonneesAnnexes> relu = LireObjetDe<IGestionDonneesAnnexes, TGestionDonneesAnnexes>(&formateur, TFSTout::Filtre());
    ASSERT_TRUE(relu);
    EXPECT_EQ(dynamic_cast<TGestionDonneesAnnexesBaseXi*>(relu.get())->GetBaseXi(), nullptr);
    EXPECT_TRUE(relu->GetDonneesAnnexes().isEmpty());
}

} // namespace
} // namespace gestiondonneesannexesbasexi_test
} // namespace zv
