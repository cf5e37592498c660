#include "model/parameters/netparametresbase.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/testsupportparametres.h"

#include "application/identity/informationapplication.h"
#include "storage/errors/exceptionsnet.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresbase_test {

using namespace testsupportparametres;

class TPersistanceBase : public TImplemente<TObjetInterfacable, IPersistanceParametresBase> {
    ZV_CLASSE(TPersistanceBase, TObjetInterfacable)
public:
    TPersistanceBase() : TImplemente(false) {}
    void NotifierModification(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres,
                              bool) override {
        for (const auto& [nom, parametre] : AParametres) {
            QString valeur = QStringLiteral("?");
            if (const Ref<IParametreCardinal> cardinal = Supports<IParametreCardinal>(parametre.get()))
                valeur = QString::number(cardinal->GetValeur());
            FEnregistres << QStringLiteral("%1:%2=%3").arg(AIndex).arg(nom, valeur);
        }
    }
    bool ModificationLocale() override { return false; }
    int32_t PositionBase() override { return 0; }
    QString NomFichierBase() override { return QString(); }
    bool BaseChargee() override { return true; }
    QStringList FEnregistres;
};

TEST(ParametresBase, NewBasesRecordedWritesAndSmallHelpers) {
    const TypePaysDistribution pays = PaysDistribution();
    TParametresNotation notation;
    DefinirPaysDistribution(TypePaysDistribution::ITALIE);
    notation.InitialiserNouvelleBase();
    EXPECT_EQ(notation.GetBaremeNotation(), 30);
    DefinirPaysDistribution(TypePaysDistribution::FRANCE);
    notation.InitialiserNouvelleBase();
    EXPECT_EQ(notation.GetBaremeNotation(), 20);
    DefinirPaysDistribution(pays);
    EXPECT_FALSE(notation.GetAffichage(TParametresNotation::anAppreciationSousService));

    TPersistanceBase persistance;
    notation.SetPersistance(&persistance);
    notation.SetAffichage(TParametresNotation::anAppreciationSousService, true);
    TParametresProprietes proprietes;
    proprietes.InitialiserNouvelleBase();
    EXPECT_TRUE(proprietes.GetVerificationBaseNecessaire());
    proprietes.SetPersistance(&persistance);
    proprietes.SetOptionsVS(1u << uint8_t(TypeOptionVS::OVS_VieScolaire));
    EXPECT_EQ(persistance.FEnregistres, (QStringList{QStringLiteral("5:AAppreciationSousService=?"), QStringLiteral("1:AOptionsVS=2")}));

    TBaseTransEssai transactions;
    proprietes.SetSourceTransactions(&transactions);
    transactions.DebuterTransaction(false);
    proprietes.SetDateDerniereModification(TDateTime(45000));
    transactions.Annuler();
    EXPECT_EQ(proprietes.GetDateDerniereModification(), TDateTime(0));
    EXPECT_EQ(persistance.FEnregistres.size(), 2);

    EXPECT_EQ(TexteSansPlusInitial(QStringLiteral("  +33 \t")), QStringLiteral("33"));
    EXPECT_EQ(TexteSansPlusInitial(QStringLiteral("0033")), QStringLiteral("0033"));
    EXPECT_EQ(TexteSansPlusInitial(QStringLiteral("++33")), QStringLiteral("+33"));
    TypeGenreVisibilite visibilite = TypeGenreVisibilite::GV_Eleve;
    EXPECT_TRUE(GenreVisibiliteDeGenreListe(TypeGenreListe::GL_Classe, visibilite));
    EXPECT_EQ(visibilite, TypeGenreVisibilite::GV_Ressource);
    EXPECT_FALSE(GenreVisibiliteDeGenreListe(TypeGenreListe::GL_Cours, visibilite));
    EXPECT_EQ(visibilite, TypeGenreVisibilite::GV_Matiere);
}

TEST(ParametresBase, PropertiesByFileVersion) {
    TParametresProprietes proprietes;
    proprietes.InitialiserNouvelleBase();
    proprietes.SetCarteIdentite(QStringLiteral("<c/>"));
    proprietes.SetVerificationBaseNecessaire(false);
    TNetParametresProprietes bloc(nullptr, &proprietes);
    const QByteArray attendu = TOctets()
                                   .Chaine("PROPRIETES")
                                   .Double(0)
                                   .Valeur(uint32_t(0xFFEFCDAB))
                                   .Chaine("<c/>")
                                   .Octet(0)
                                   .Valeur(uint32_t(0))
                                   .Octet(0)
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());

    struct TCas {
        std::vector<uint8_t> Version;
        bool Verification;
    };
    for (const TCas& cas : {TCas{{12, 0, 1, 5}, true}, TCas{{12, 0, 2}, false}}) {
        TParametresProprietes relues;
        TNetParametresProprietes blocRelu(nullptr, &relues);
        blocRelu.SetVersionLecture(TypeVersion::Create(cas.Version));
        Lire(blocRelu, attendu);
        EXPECT_EQ(relues.GetVerificationBaseNecessaire(), cas.Verification);
        EXPECT_EQ(relues.GetCarteIdentite(), QStringLiteral("<c/>"));
    }

    TParametresProprietes anciennes;
    TNetParametresProprietes blocAncien(nullptr, &anciennes);
    blocAncien.SetVersionLecture(TypeVersion::Create({10, 2}));
    Lire(blocAncien, TOctets().Chaine("PROPRIETES").Double(2).Valeur(uint32_t(0xFFEFCDAB)).Chaine("x").Octets);
    EXPECT_TRUE(anciennes.GetVerificationBaseNecessaire());
    EXPECT_EQ(anciennes.GetDateDerniereModification(), TDateTime(2));

    TMemoryStream flux(TOctets().Chaine("PROPRIETES").Double(2).Valeur(uint32_t(0xFFEFCDAA)).Chaine("x").Octets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    EXPECT_THROW(blocAncien.Lire(formateur), EExceptionLectureFichier);
}

TEST(ParametresBase, GradingAndCustomisedWordsByFileVersion) {
    TParametresNotation notation;
    notation.InitialiserNouvelleBase();
    notation.SetHintRattrapage(QStringLiteral("R"));
    notation.SetBaremeNotation(20);
    TNetParametresNotation bloc(nullptr, &notation);
    const QByteArray attendu = TOctets()
                                   .Chaine("Notation")
                                   .Valeur(int32_t(20))
                                   .Octet(1).Octet(1).Octet(1).Octet(1).Octet(0).Octet(1).Octet(1)
                                   .Chaine("R")
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());
    TParametresNotation douze;
    douze.InitialiserNouvelleBase();
    TNetParametresNotation blocDouze(nullptr, &douze);
    blocDouze.SetVersionLecture(TypeVersion::Create({12, 0, 0}));
    Lire(blocDouze, attendu.left(attendu.size() - 5));
    EXPECT_EQ(douze.GetBaremeNotation(), 20);
    EXPECT_EQ(douze.GetHintRattrapage(), QStringLiteral("ECTS accordés sur la base de la moyenne générale"));

    TParametresModificationTraduction modification;
    TNetParametresModificationTraduction blocModification(nullptr, &modification);
    blocModification.SetVersionLecture(TypeVersion::Create({10, 3}));
    Lire(blocModification,
         TOctets().Chaine("ModifTraduction").Octet(1).Valeur(int32_t(2)).Chaine("a").Chaine("b").Chaine("c").Chaine("d").Octets);
    ASSERT_EQ(blocModification.RemplacementsLus().size(), 2);
    EXPECT_EQ(blocModification.RemplacementsLus()[1].ValeurModifiee, QStringLiteral("d"));
    EXPECT_TRUE(modification.GetAvecRemplacement());
    blocModification.SetVersionLecture(TypeVersion::Create({11, 0, 0, 4}));
    Lire(blocModification, TOctets().Chaine("ModifTraduction").Octet(0).Octets);
    EXPECT_TRUE(blocModification.RemplacementsLus().isEmpty());
    EXPECT_EQ(Ecrire(blocModification), TOctets().Chaine("ModifTraduction").Octet(0).Octets);
}

} // namespace parametresbase_test
} // namespace zv
