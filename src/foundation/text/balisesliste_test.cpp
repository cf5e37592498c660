#include "foundation/text/balisesliste.h"

#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;

namespace balisesliste_test {

namespace {

// Values "<tag index>:<record>"; <<Lignes>> has two lines, <<Renvoi>> gives the tag <<NomSalle>>.
class TBalisesEssai : public TBalisesListe {
public:
    QString ValeurBalise(int32_t ANumero, uint32_t ARessource) override {
        if (TexteBaliseNumero(ANumero) == QStringLiteral("<<Lignes>>"))
            return QStringLiteral("un\r\ndeux");
        if (TexteBaliseNumero(ANumero) == QStringLiteral("<<Renvoi>>"))
            return QStringLiteral("<<NomSalle>>");
        return QStringLiteral("%1:%2").arg(ANumero).arg(ARessource);
    }
    QString ValeurBaliseAvecDomaine(int32_t ANumero, const TypeCardinalDomaine& ARessource) override {
        return QStringLiteral("%1/%2").arg(ANumero).arg(ARessource.Numero);
    }
    void Libelles(const QStringList& ALibelles) {
        for (const QString& l : ALibelles)
            FTexteOccurences.Append(l);
    }
};

TypeListeCardinal Liste(std::initializer_list<uint32_t> ANumeros) {
    TypeListeCardinal l;
    for (uint32_t n : ANumeros)
        l.Append(n);
    return l;
}

TEST(Balises, TexteEcritSelonLOccurrence) {
    struct Cas {
        int32_t occurence;
        const char* nom;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, "NomSalle", "<<NomSalle>>"}, {1, "NomSalle", "<<NomSalle>>"},    {2, "NomSalle", "<<NomSalle(2)>>"},
        {12, "Heure", "<<Heure(12)>>"},  {0, " \tNomSalle\r\n", "<<NomSalle>>"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TBalise(1, QStringLiteral("Salle"), c.occurence, QString(), QString::fromUtf8(c.nom)).TexteBalise(),
                  QString::fromUtf8(c.attendu));
    const TBalise b(1, QStringLiteral("Salle"), 0, QStringLiteral("Nom"), QStringLiteral("NomSalle"));
    EXPECT_TRUE(b.EstTexteBalise(QStringLiteral("  NomSalle ")));
    EXPECT_FALSE(b.EstTexteBalise(QStringLiteral("nomsalle")));
    EXPECT_TRUE(b.EstGenreBalise(QStringLiteral("Salle")));
    EXPECT_FALSE(b.EstGenreBalise(QStringLiteral("salle")));
    EXPECT_EQ(b.RemplacerTexteBalise(QStringLiteral("<<NomSalle>> et <<nomsalle>>"), QStringLiteral("B12")),
              QStringLiteral("B12 et <<nomsalle>>"));
}

TEST(Balises, RemplacementParListeDeRessources) {
    TBalisesEssai l;
    static const TypeDefinitionBalisePRS definitions[] = {{7, "Salle", "Nom de la salle", "NomSalle"}};
    l.Ajouter(2, definitions);
    ASSERT_EQ(l.GetNombreDeBalises(), 1);
    EXPECT_EQ(l.TexteBaliseNumero(0), QStringLiteral("<<NomSalle(2)>>"));
    EXPECT_EQ(l.TextePopupNumero(0), QStringLiteral("Nom de la salle"));
    const QString texte = QStringLiteral("Salle <<NomSalle(2)>>.");
    EXPECT_EQ(l.RemplacerLesBalises(texte, Liste({10, 20, 30}), false), QStringLiteral("Salle 0:20."));
    EXPECT_EQ(l.RemplacerLesBalises(texte, Liste({10}), false), QStringLiteral("Salle ."));
    EXPECT_EQ(l.RemplacerLesBalises(texte, Liste({}), false), QStringLiteral("Salle ."));

    TBalisesEssai zero;
    zero.Ajouter(1, QStringLiteral("Salle"), QStringLiteral("Nom"), QStringLiteral("NomSalle"));
    EXPECT_EQ(zero.RemplacerLesBalises(QStringLiteral("<<NomSalle>>"), Liste({10, 20}), false), QStringLiteral("0:10"));
}

TEST(Balises, RemplacementsSimplesEtParDomaine) {
    TBalisesEssai l;
    l.Ajouter(3, QStringLiteral("Cours"), QStringLiteral("Renvoi"), QStringLiteral("Renvoi"));
    l.Ajouter(1, QStringLiteral("Salle"), QStringLiteral("Nom"), QStringLiteral("NomSalle"));
    l.Ajouter(2, QStringLiteral("Salle"), QStringLiteral("Lignes"), QStringLiteral("Lignes"));
    // The same tag three times; an unknown one and one in another case are left.
    EXPECT_EQ(l.RemplacerLesBalises(QStringLiteral("<<NomSalle>>,<<NomSalle>>,<<NomSalle>> <<X>> <<nomsalle>>"), 5u,
                                    false),
              QStringLiteral("1:5,1:5,1:5 <<X>> <<nomsalle>>"));
    EXPECT_EQ(l.RemplacerLesBalises(QStringLiteral("[<<Lignes>>]"), 5u, true), QStringLiteral("[un - deux]"));
    EXPECT_EQ(l.RemplacerLesBalises(QStringLiteral("[<<Lignes>>]"), 5u, false), QStringLiteral("[un\r\ndeux]"));
    // A value holding a tag added later has it replaced too.
    EXPECT_EQ(l.RemplacerLesBalises(QStringLiteral("<<Renvoi>>"), 5u, false), QStringLiteral("1:5"));
    TypeCardinalDomaine rd;
    rd.Numero = 8;
    EXPECT_EQ(l.RemplacerLesBalises(QStringLiteral("<<NomSalle>>"), rd, false), QStringLiteral("1/8"));
    // The base class gives empty values.
    TBalisesListe vide;
    vide.Ajouter(1, QStringLiteral("Salle"), QStringLiteral("Nom"), QStringLiteral("NomSalle"));
    EXPECT_EQ(vide.RemplacerLesBalises(QStringLiteral("a<<NomSalle>>b"), 1u, false), QStringLiteral("ab"));
}

TEST(Balises, GroupesOccurrencesEtIndices) {
    TBalisesEssai l;
    l.Ajouter(1, QStringLiteral("Salle"), QStringLiteral("Nom"), QStringLiteral("NomSalle"));
    l.Ajouter(2, QStringLiteral("Salle"), QStringLiteral("Code"), QStringLiteral("CodeSalle"));
    l.Ajouter(3, QStringLiteral("Cours"), QStringLiteral("Heure"), QStringLiteral("Heure"));
    static const TypeDefinitionBalisePRS definitions[] = {{4, "Cours", "Heure", "Heure"}};
    l.Ajouter(2, definitions);
    EXPECT_TRUE(l.EstNouveauGenreNumero(0));
    EXPECT_FALSE(l.EstNouveauGenreNumero(1));
    EXPECT_TRUE(l.EstNouveauGenreNumero(2));
    EXPECT_TRUE(l.EstNouvelleOccurenceNumero(0));
    EXPECT_FALSE(l.EstNouvelleOccurenceNumero(2));
    EXPECT_TRUE(l.EstNouvelleOccurenceNumero(3));
    EXPECT_TRUE(l.Existe(QStringLiteral("Cours"), QStringLiteral(" Heure ")));
    EXPECT_FALSE(l.Existe(QStringLiteral("Salle"), QStringLiteral("Heure")));
    EXPECT_TRUE(l.EstTexteBaliseNumeroPresent(3, QStringLiteral("à <<Heure(2)>>")));
    EXPECT_FALSE(l.EstTexteBaliseNumeroPresent(3, QStringLiteral("à <<Heure>>")));

    EXPECT_FALSE(l.AvecTexteOccurences());
    EXPECT_EQ(l.TexteOccurenceNumero(3), QString());
    l.Libelles({QStringLiteral("premier cours")});
    EXPECT_EQ(l.TexteOccurenceNumero(3), QStringLiteral("premier cours")); // no label 2
    l.Libelles({QStringLiteral("second cours")});
    EXPECT_TRUE(l.AvecTexteOccurences());
    EXPECT_EQ(l.TexteOccurenceNumero(3), QStringLiteral("(2) second cours"));
    EXPECT_EQ(l.TexteOccurenceNumero(0), QStringLiteral("premier cours"));

    EXPECT_EQ(test::MessageDe<EListError>([&] { l.TexteGenreNumero(4); }), QStringLiteral("Index de liste hors limites (4)"));
    EXPECT_EQ(test::MessageDe<EListError>([&] { l.TexteBaliseNumero(-1); }),
              QStringLiteral("Index de liste hors limites (-1)"));
}

TEST(Balises, BaliseRestante) {
    struct Cas {
        const char* texte;
        bool attendu;
    };
    const Cas cas[] = {
        {"a <<X>> b", true}, {"a >> puis <<", false}, {"sans balise", false}, {"<< seule", false}, {">><<X>>", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TBalisesListe::ChercherBaliseRestante(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

} // namespace
} // namespace balisesliste_test
