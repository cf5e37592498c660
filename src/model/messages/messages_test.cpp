// The template tables and the archive of sent letters and SMS in memory: look-ups by kind and
// category, the predefined templates, the references by kind of person, the dates and the states.

#include "model/messages/testsupportmessages.h"

#include <gtest/gtest.h>

namespace zv {
namespace messages_test {
namespace {

using enum TypeGenreIndividu;
using enum TypeCategorieMessage;

uint32_t Fichier(test::TBaseMessagesEssai& ABase, const QString& ANom,
                 uint32_t AGenre = genres_fichier_externe::LettreType) {
    return ABase.Xi().XiFichiers->Ajouter(TypeFichierExterne{0, AGenre, ANom, 0, {}});
}

uint32_t LettreType(test::TBaseMessagesEssai& ABase, const char* ALibelle, TypeGenreIndividu AGenre,
                    TypeCategorieMessage ACategorie) {
    TypeLettreTypeCP l;
    l.Libelle = QString::fromUtf8(ALibelle);
    l._GenreDestinataire = OrdinalGenreIndividu(AGenre);
    l._Categorie = OrdinalCategorieMessage(ACategorie);
    l.NumeroFichierExterne = Fichier(ABase, l.Libelle + QStringLiteral(".COU"));
    return ABase.Xi().XiLettreType->Ajouter(l);
}

QStringList Libelles(const TXiLettreType& AXi, const TCardinalDynArray& ANumeros) {
    QStringList libelles;
    for (uint32_t numero : ANumeros)
        libelles << AXi.LibelleDeLettreType(numero);
    return libelles;
}

TEST(Messages, LesLettresTypesParGenreEtCategorie) {
    test::TBaseMessagesEssai base;
    TXiLettreType& lettres = *base.Xi().XiLettreType;
    LettreType(base, "b", GI_Etudiant, CM_Absence);
    LettreType(base, "A", GI_Etudiant, CM_Absence);
    LettreType(base, "c", GI_Etudiant, CM_Stage);
    LettreType(base, "d", GI_Parent, CM_MotDePasse);
    LettreType(base, "e", GI_Enseignant, CM_Absence);

    EXPECT_EQ(Libelles(lettres, lettres.LettresTypesDeGenreEtCategorie(GI_Etudiant, CM_Absence)),
              (QStringList{"A", "b"}));
    // Nothing of that category, though the kind has templates in the next one.
    EXPECT_TRUE(lettres.LettresTypesDeGenreEtCategorie(GI_Etudiant, CM_Divers).isEmpty());
    // Kind after kind, category after category, each group by name.
    TypeCategoriesMessage toutes;
    for (int c = 0; c <= int(CM_Cours); ++c)
        toutes.Inclure(TypeCategorieMessage(c));
    TypeGenresIndividu tous;
    for (int g = 0; g <= int(GI_MaitreDeStage); ++g)
        tous.Inclure(TypeGenreIndividu(g));
    EXPECT_EQ(Libelles(lettres, lettres.LettresTypesDeGenresEtCategories(tous, toutes)),
              (QStringList{"e", "A", "b", "c", "d"}));
    EXPECT_EQ(Libelles(lettres, lettres.LettresTypesDeGenresEtCategories({GI_Parent, GI_Etudiant}, {CM_Stage, CM_MotDePasse})),
              (QStringList{"c", "d"}));
}

TEST(Messages, LesModelesParDefautNeSontNiSupprimesNiModifies) {
    test::TBaseMessagesEssai base;
    TXiLettreType& lettres = *base.Xi().XiLettreType;
    TXiSMSType& sms = *base.Xi().XiSMSType;
    const uint32_t lettre = LettreType(base, "L", GI_Etudiant, CM_Absence);
    lettres.AjouterLettreTypeParDefaut(lettre);
    const uint32_t predefini = sms.SMSTypeDe(OrdinalGenreIndividu(GI_Etudiant), OrdinalCategorieMessage(CM_MotDePasse),
                                             QStringLiteral("Connexion des étudiants"));
    ASSERT_NE(predefini, 0u);
    EXPECT_FALSE(lettres.EstSupprimable(lettre));
    EXPECT_TRUE(lettres.EstModifiable(lettre));
    EXPECT_FALSE(sms.EstSupprimable(predefini));
    EXPECT_FALSE(sms.EstModifiable(predefini));

    lettres.Vider();
    sms.Vider();
    EXPECT_FALSE(lettres.EstLettreTypeParDefaut(lettre));
    EXPECT_FALSE(sms.EstSMSTypeParDefaut(predefini));
    EXPECT_TRUE(lettres.EstSupprimable(lettre));
    EXPECT_TRUE(sms.EstModifiable(predefini));
}

TEST(Messages, UnSMSProposeParDefaut) {
    test::TBaseMessagesEssai base;
    TXiSMSType& sms = *base.Xi().XiSMSType;
    sms.Vider();
    TypeSMSTypeCP s;
    s._GenreDestinataire = OrdinalGenreIndividu(GI_Parent);
    s._Categorie = OrdinalCategorieMessage(CM_Absence);
    s.Libelle = QStringLiteral("a");
    sms.Ajouter(s);
    EXPECT_FALSE(sms.ExisteProposeParDefautPour(GI_Parent, CM_Absence));
    s.Libelle = QStringLiteral("b");
    s.ProposeParDefaut = true;
    sms.Ajouter(s);
    EXPECT_TRUE(sms.ExisteProposeParDefautPour(GI_Parent, CM_Absence));
    EXPECT_FALSE(sms.ExisteProposeParDefautPour(GI_Parent, CM_Divers));
    // Same name and kind for the same products: refused.
    EXPECT_THROW(sms.Ajouter(s), Exception);
}

TypeLettreEnvoyeeCP Lettre(int32_t AGenre, uint32_t ADestinataire, double ADate) {
    TypeLettreEnvoyeeCP l;
    l._GenreDestinataire = AGenre;
    l.NumeroDestinataire = ADestinataire;
    l.DateEnvoi = TDateTime(ADate);
    return l;
}

TEST(Messages, UneLettreEnvoyeeAUnDestinataireAbsentEstRefusee) {
    test::TBaseMessagesEssai base;
    TXiLettreEnvoyee& envoyees = *base.Xi().XiLettreEnvoyee;
    const uint32_t etudiant = base.Xi().XiEtudiants->Ajouter(test::TypePersonneEssai{0, QStringLiteral("E")});
    const uint32_t parent = base.Xi().XiParents->Ajouter(test::TypePersonneEssai{0, QStringLiteral("P")});
    ASSERT_EQ(etudiant, parent); // the same number in two tables: only the kind tells them apart

    EXPECT_NE(envoyees.Ajouter(Lettre(OrdinalGenreIndividu(GI_Etudiant), etudiant, 1)), 0u);
    EXPECT_THROW(envoyees.Ajouter(Lettre(OrdinalGenreIndividu(GI_Etudiant), etudiant + 1, 1)),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(envoyees.Ajouter(Lettre(OrdinalGenreIndividu(GI_Personnel), 1, 1)), EExceptionReferencementInvalide);
    // 0 is allowed; a kind without table, or beyond the enumeration, names no table.
    EXPECT_NE(envoyees.Ajouter(Lettre(OrdinalGenreIndividu(GI_Etudiant), 0, 1)), 0u);
    EXPECT_NE(envoyees.Ajouter(Lettre(OrdinalGenreIndividu(GI_MaitreDeStage), 99, 1)), 0u);
    EXPECT_NE(envoyees.Ajouter(Lettre(0x100 + OrdinalGenreIndividu(GI_Etudiant), 99, 1)), 0u);
    TypeLettreEnvoyeeCP cible = Lettre(OrdinalGenreIndividu(GI_Parent), parent, 1);
    cible._GenreCible = OrdinalGenreIndividu(GI_Etudiant);
    cible.NumeroCible = 7;
    EXPECT_THROW(envoyees.Ajouter(cible), EExceptionReferencementInvalide);

    // The student is referenced by its letter, the parent by none.
    EXPECT_TRUE(base.Xi().XiEtudiants->EstReference(etudiant));
    EXPECT_FALSE(base.Xi().XiParents->EstReference(parent));
    EXPECT_EQ(envoyees.LettresEnvoyeesADestinataire(etudiant, GI_Etudiant).size(), 1);
}

TEST(Messages, LesLettresEtLesSMSEntreDeuxDates) {
    test::TBaseMessagesEssai base;
    TXiLettreEnvoyee& lettres = *base.Xi().XiLettreEnvoyee;
    TXiSMSEnvoye& sms = *base.Xi().XiSMSEnvoye;
    const int32_t enseignant = OrdinalGenreIndividu(GI_Enseignant);
    const double dates[] = {10.75, 10.25, 11.0, 9.5, 10.5};
    TCardinalDynArray numerosLettres, numerosSMS;
    int rang = 0;
    for (double date : dates) {
        numerosLettres << lettres.Ajouter(Lettre(enseignant, 0, date));
        TypeSMSEnvoyeCP s;
        s.TQSMID = QString::number(++rang);
        s._GenreDestinataire = enseignant;
        s.DateEnvoi = TDateTime(date);
        numerosSMS << sms.Ajouter(s);
    }
    lettres.Ajouter(Lettre(OrdinalGenreIndividu(GI_Personnel), 0, 10.5));

    // Letters by number, SMS by date, both bounds included.
    const TypeEnsembleCardinal entre = lettres.LettresEnvoyeesEntreDates(GI_Enseignant, TDateTime(10.25), TDateTime(11));
    EXPECT_EQ(entre.Count(), 4);
    EXPECT_TRUE(entre.Contains(numerosLettres[0]) && entre.Contains(numerosLettres[1]) &&
                entre.Contains(numerosLettres[2]) && entre.Contains(numerosLettres[4]));
    EXPECT_EQ(sms.SMSEnvoyesEntreDates(GI_Enseignant, TDateTime(10.25), TDateTime(11)),
              (TCardinalDynArray{numerosSMS[1], numerosSMS[4], numerosSMS[0], numerosSMS[2]}));
    // Equal bounds keep the letters of that very instant; reversed bounds nothing.
    EXPECT_EQ(lettres.LettresEnvoyeesEntreDates(GI_Enseignant, TDateTime(10.5), TDateTime(10.5)).Count(), 1);
    EXPECT_EQ(lettres.LettresEnvoyeesEntreDates(GI_Enseignant, TDateTime(11), TDateTime(9)).Count(), 0);
    EXPECT_EQ(lettres.LettresEnvoyeesDeGenre(GI_Enseignant).size(), 5);
}

TEST(Messages, LesSMSAMettreAJour) {
    test::TBaseMessagesEssai base;
    TXiSMSEnvoye& sms = *base.Xi().XiSMSEnvoye;
    QHash<uint32_t, int32_t> codes;
    for (int32_t code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -3}) {
        TypeSMSEnvoyeCP s;
        s.TQSMID = QStringLiteral("ID%1").arg(code);
        s.CodeStatut = code;
        codes.insert(sms.Ajouter(s), code);
    }
    QList<int32_t> suivis;
    for (uint32_t numero : sms.SMSEnvoyesAMettreAJour())
        suivis << codes.value(numero);
    EXPECT_EQ(suivis, (QList<int32_t>{0, 1, 2, 9, -3}));
    // A second SMS of the same identifier is refused.
    TypeSMSEnvoyeCP double_;
    double_.TQSMID = QStringLiteral("ID9");
    EXPECT_THROW(sms.Ajouter(double_), Exception);
    EXPECT_NE(sms.SMSDeTQSMID(QStringLiteral("ID9")), 0u);
}

} // namespace
} // namespace messages_test
} // namespace zv
