#include "storage/units/convertisseurs.h"

#include "records/tables/optionslibrairies.h"

#include <gtest/gtest.h>

namespace zv {
namespace convertisseurs_test {

class TConvertisseurEssai : public TImplemente<TObjetInterfacable, IConvertisseurPostLecture, IConvertisseurPostTable> {
    ZV_CLASSE(TConvertisseurEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TConvertisseurEssai(QStringList& AJournal, const QString& ANom, bool ALeve)
        : TImplemente(true), FJournal(AJournal), FNom(ANom), FLeve(ALeve) {}
    Ref<IErreur> ExecuterPostLecture() override {
        FJournal.append(FNom);
        if (FLeve)
            throw Exception(QStringLiteral("échec ") + FNom);
        return nullptr;
    }
    Ref<IErreur> ExecuterPostTable(TClassXiCS) override {
        FJournal.append(FNom + QStringLiteral(" table"));
        if (FLeve)
            throw Exception(QStringLiteral("échec"));
        return Creer<TErreur>(QStringLiteral("table ") + FNom);
    }

private:
    QStringList& FJournal;
    QString FNom;
    bool FLeve;
};

TEST(Convertisseurs, LePremierDUnNomResteEtToutesLesErreursSontGardees) {
    QStringList journal;
    TDictionnaireConvertisseurs dictionnaire;
    dictionnaire.AjouterConvertisseur(QStringLiteral("a"), Creer<TConvertisseurEssai>(journal, QStringLiteral("a"), true).get());
    dictionnaire.AjouterConvertisseur(QStringLiteral("a"), Creer<TConvertisseurEssai>(journal, QStringLiteral("a2"), false).get());
    dictionnaire.AjouterConvertisseur(QStringLiteral("b"), Creer<TConvertisseurEssai>(journal, QStringLiteral("b"), false).get());
    Ref<IErreur> erreur;
    dictionnaire.TraiterPostLecture(erreur);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), QStringLiteral("---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture"));
    EXPECT_EQ(erreur->NombreResultats(), 1);
}

TEST(Convertisseurs, PostTableParClasseEtExceptionsIgnoreesHorsDebug) {
    QStringList journal;
    TDictionnaireConvertisseurs dictionnaire;
    static const TClasse classeA{"A", nullptr, nullptr};
    dictionnaire.AjouterConvertisseurPostTable(QStringLiteral("x"), Creer<TConvertisseurEssai>(journal, QStringLiteral("x"), false).get(),
                                               {&classeA});
    dictionnaire.AjouterConvertisseurPostTable(QStringLiteral("y"), Creer<TConvertisseurEssai>(journal, QStringLiteral("y"), true).get(),
                                               {&classeA});
    Ref<IErreur> erreur;
    dictionnaire.TraiterPostTable(&classeA, erreur);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("x table"), QStringLiteral("y table")}));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), QStringLiteral("Erreurs"));
    const bool debug = OptionsLibrairies().debug;
    OptionsLibrairies().debug = true;
    EXPECT_THROW(dictionnaire.TraiterPostTable(&classeA, erreur), Exception);
    OptionsLibrairies().debug = debug;
}

TEST(Convertisseurs, TranslateursCardinaux) {
    TDictionnaireConvertisseurs dictionnaire;
    dictionnaire.AjouterTranslateurCardinal(QStringLiteral("t"));
    dictionnaire.AjouterTranslation(QStringLiteral("t"), 5, 50);
    dictionnaire.AjouterTranslation(QStringLiteral("absent"), 5, 50);
    EXPECT_EQ(dictionnaire.Translater(QStringLiteral("t"), 5), 50u);
    EXPECT_EQ(dictionnaire.Translater(QStringLiteral("t"), 6), 0u);
    EXPECT_EQ(dictionnaire.Translater(QStringLiteral("t"), 0), 0u);
    EXPECT_EQ(dictionnaire.Translater(QStringLiteral("absent"), 5), 0u);
    EXPECT_THROW(dictionnaire.AjouterTranslation(QStringLiteral("t"), 5, 7), EListError);
}

} // namespace convertisseurs_test
} // namespace zv
