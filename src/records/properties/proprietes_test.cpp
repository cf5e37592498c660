#include "records/properties/proprietes.h"

#include "foundation/text/format.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zv;
using zv::test::MessageDe;

namespace proprietes_test {

namespace {

using TVP = TypeValeurProp;

QString S(const char* ATexte) {
    return QString::fromUtf8(ATexte);
}

// The paths of the leaves, in enumeration order.
QStringList Feuilles(const TProprietes& AProps) {
    QStringList chemins;
    const auto enumerateur = AProps.GetEnumerator();
    while (enumerateur->MoveNext())
        chemins.append(enumerateur->GetCurrent().PathProp);
    return chemins;
}

TypeByteSet Ensemble(std::initializer_list<int> AElements) {
    TypeByteSet ensemble;
    for (int e : AElements)
        ensemble.Inclure(e);
    return ensemble;
}

} // namespace

TEST(Proprietes, ConversionsDansEtHorsDUneValeur) {
    EXPECT_EQ(TVP(int32_t(-7)).TypeProp, TypeTypeProp::tvInteger);
    EXPECT_EQ(int32_t(TVP(int32_t(-7))), -7);
    EXPECT_EQ(TVP(4000000000u).TypeProp, TypeTypeProp::tvCardinal);
    EXPECT_EQ(uint32_t(TVP(4000000000u)), 4000000000u);
    EXPECT_EQ(int64_t(TVP(int64_t(-5000000000))), -5000000000);
    EXPECT_EQ(TVP(1.5).TypeProp, TypeTypeProp::tvExtended);
    EXPECT_EQ(TExtended(TVP(TExtended(1.25L))), 1.25L);
    EXPECT_EQ(TDateTime(TVP(TDateTime(45000.5))), TDateTime(45000.5));
    EXPECT_EQ(TVP(S("é")).VString, QByteArray("\xC3\xA9"));
    EXPECT_EQ(QString(TVP("chaîne")), S("chaîne"));
    EXPECT_TRUE(bool(TVP(true)));
    EXPECT_EQ(TVP(true).TypeProp, TypeTypeProp::tvBoolean);

    // No widening: each reads only its own type.
    struct Cas {
        const char* FNom;
        TVP FValeur;
        std::function<void(const TVP&)> FLecture;
        const char* FMessage;
    };
    const Cas cas[] = {
        {"Cardinal en Integer", TVP(5u), [](const TVP& v) { (void)int32_t(v); }, "Type mismatch : 0 attendu 1 trouvé"},
        {"Integer en Cardinal", TVP(5), [](const TVP& v) { (void)uint32_t(v); }, "Type mismatch : 1 attendu 0 trouvé"},
        {"Integer en Int64", TVP(5), [](const TVP& v) { (void)int64_t(v); }, "Type mismatch : 2 attendu 0 trouvé"},
        {"TDateTime en Extended", TVP(TDateTime(1)), [](const TVP& v) { (void)TExtended(v); }, "Type mismatch : 3 attendu 9 trouvé"},
        {"Boolean en chaîne", TVP(true), [](const TVP& v) { (void)QString(v); }, "Type mismatch : 4 attendu 5 trouvé"},
        {"chaîne en Boolean", TVP("1"), [](const TVP& v) { (void)bool(v); }, "Type mismatch : 5 attendu 4 trouvé"},
        {"Integer en sac", TVP(5), [](const TVP& v) { (void)static_cast<TProprietes*>(v); }, "Type mismatch : 6 attendu 0 trouvé"},
        {"Integer en tableau", TVP(5), [](const TVP& v) { (void)TIntegerDynArray(v); }, "Type mismatch : 6 attendu 0 trouvé"},
        {"Integer en ensemble", TVP(5), [](const TVP& v) { (void)TypeByteSet(v); }, "Type mismatch : 7 attendu 0 trouvé"},
        {"Extended en TDateTime", TVP(1.0), [](const TVP& v) { (void)TDateTime(v); }, "Type mismatch : 9 attendu 3 trouvé"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { c.FLecture(c.FValeur); }), S(c.FMessage)) << c.FNom;
}

TEST(Proprietes, Egalite) {
    auto sac = std::make_shared<TProprietes>();
    TVP blob1, blob2, blob3;
    blob1.TypeProp = blob2.TypeProp = blob3.TypeProp = TypeTypeProp::tvBlob;
    blob1.VBuffer = blob2.VBuffer = QByteArray("\x01\x02", 2);
    blob3.VBuffer = QByteArray("\x01\x03", 2);
    TVP set1, set2;
    set1.TypeProp = set2.TypeProp = TypeTypeProp::tvSet;
    set1.VSet = Ensemble({0, 255});
    set2.VSet = Ensemble({0});

    struct Cas {
        const char* FNom;
        TVP A, B;
        bool FEgal;
    };
    const Cas cas[] = {
        {"types différents", TVP(1), TVP(1u), false},
        {"Integer", TVP(-3), TVP(-3), true},
        {"Int64", TVP(int64_t(1) << 40), TVP((int64_t(1) << 40) + 1), false},
        {"Extended dans la tolérance", TVP(TExtended(1E20L)), TVP(TExtended(1E20L) + 1000), true},
        {"Extended hors tolérance", TVP(TExtended(1.0L)), TVP(TExtended(1.0L + 1E-15L)), false},
        {"Extended près de zéro", TVP(TExtended(0)), TVP(TExtended(5E-17L)), true},
        {"chaînes sensibles à la casse", TVP("abc"), TVP("ABC"), false},
        {"chaînes égales", TVP("élan"), TVP(S("élan")), true},
        {"Boolean", TVP(true), TVP(false), false},
        {"même sac", TVP(sac), TVP(sac), true},
        {"sacs distincts", TVP(std::make_shared<TProprietes>()), TVP(std::make_shared<TProprietes>()), false},
        {"blobs égaux", blob1, blob2, true},
        {"blobs différents", blob1, blob3, false},
        {"ensembles", set1, set2, false},
        {"TDateTime exacts", TVP(TDateTime(1.5)), TVP(TDateTime(1.5)), true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.A == c.B, c.FEgal) << c.FNom;
}

TEST(Proprietes, CheminsPointesEtNomsSansCasse) {
    TProprietes props;
    props.Ajouter(S("A.B"), 1);
    ASSERT_EQ(props.NbProprietes(), 1);
    EXPECT_EQ(props.GetAvecException(S("A")).TypeProp, TypeTypeProp::tvProprietes);
    EXPECT_EQ(MessageDe<EListError>([&] { props.Ajouter(S("a.b"), 2); }),
              S("La liste de chaînes n'autorise pas les doublons"));
    props.Affecter(S("a.b"), 2);
    EXPECT_EQ(props.Get(S("A.B"), 0), 2);
    // The name keeps the case of its first insertion.
    QString nom;
    TVP valeur;
    props.GetPropNumero(0, nom, valeur);
    EXPECT_EQ(nom, S("A"));

    // A single trailing dot is ignored.
    props.Ajouter(S("C."), 3);
    EXPECT_EQ(props.Get(S("C"), 0), 3);
    EXPECT_TRUE(props.ProprieteExiste(S("A.B.")));

    struct Cas {
        const char* FChemin;
        const char* FMessage;
    };
    const Cas mauvaisChemins[] = {
        {".A", "Séparateur \".\" mal placé dans \".A\""},
        {"A..B", "Séparateur \".\" mal placé dans \".B\""},
        {"A..", "Séparateur \".\" mal placé dans \".\""},
    };
    for (const Cas& c : mauvaisChemins) {
        EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { props.Affecter(S(c.FChemin), 1); }), S(c.FMessage))
            << c.FChemin;
        EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { (void)props.ProprieteExiste(S(c.FChemin)); }),
                  S(c.FMessage))
            << c.FChemin;
    }

    // Through a value that is no bag: storing and reading raise, ProprieteExiste answers false.
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { props.Ajouter(S("C.D"), 1); }),
              S("Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"));
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { (void)props.Get(S("C.D"), 0); }),
              S("Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)"));
    EXPECT_FALSE(props.ProprieteExiste(S("C.D")));
    EXPECT_FALSE(props.ProprieteExiste(S("Z")));
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { (void)props.GetAvecException(S("A.Z")); }),
              S("Propriété non trouvée : A.Z"));
    EXPECT_EQ(Feuilles(props), (QStringList{S("A.B"), S("C")}));
}

TEST(Proprietes, UnStockageRateLaisseLeSacCommeIlEtait) {
    TProprietes props;
    props.Ajouter(S("X"), 1);
    // The nested bags created on the way stay; nothing else changes.
    EXPECT_THROW(props.Ajouter(S("N.M..P"), 2), EExceptionProprietePathInvalide);
    EXPECT_EQ(Feuilles(props), QStringList{S("X")});
    EXPECT_TRUE(props.ProprieteExiste(S("N.M")));
    EXPECT_THROW(props.Ajouter(S("x"), 2), EListError);
    EXPECT_EQ(props.Get(S("X"), 0), 1);
}

TEST(Proprietes, LierDansLesDeuxSens) {
    struct TReglages {
        int32_t Entier = -4;
        uint32_t Naturel = 4000000000u;
        int64_t Grand = int64_t(1) << 50;
        TExtended Reel = 2.5L;
        TDateTime Date = TDateTime(45123.25);
        QString Texte = S("Emploi du temps");
        bool Actif = true;
        TypeSensLiaison Enum = TypeSensLiaison::sEcrire;
        TEnsemble<0, 15> Jours{1, 9, 15};

        void Lier(TProprietes& p, TypeSensLiaison m) {
            p.Lier(S("R.Entier"), Entier, m);
            p.Lier(S("R.Naturel"), Naturel, m);
            p.Lier(S("R.Grand"), Grand, m);
            p.Lier(S("R.Reel"), Reel, m);
            p.Lier(S("R.Date"), Date, m);
            p.Lier(S("R.Texte"), Texte, m);
            p.Lier(S("R.Actif"), Actif, m);
            p.LierEnum(S("R.Enum"), Enum, m);
            p.LierSet(S("R.Jours"), &Jours, int(sizeof Jours), m);
        }
    };
    TProprietes props;
    TReglages ecrits;
    ecrits.Lier(props, TypeSensLiaison::sEcrire);
    EXPECT_EQ(props.GetAvecException(S("R.Enum")).TypeProp, TypeTypeProp::tvInteger);

    TReglages lus;
    lus.Entier = 0, lus.Naturel = 0, lus.Grand = 0, lus.Reel = 0, lus.Date = TDateTime(0), lus.Texte.clear();
    lus.Actif = false, lus.Enum = TypeSensLiaison::sLire, lus.Jours = {};
    lus.Lier(props, TypeSensLiaison::sLire);
    EXPECT_EQ(lus.Entier, ecrits.Entier);
    EXPECT_EQ(lus.Naturel, ecrits.Naturel);
    EXPECT_EQ(lus.Grand, ecrits.Grand);
    EXPECT_EQ(lus.Reel, ecrits.Reel);
    EXPECT_EQ(lus.Date, ecrits.Date);
    EXPECT_EQ(lus.Texte, ecrits.Texte);
    EXPECT_EQ(lus.Actif, ecrits.Actif);
    EXPECT_EQ(lus.Enum, ecrits.Enum);
    EXPECT_EQ(lus.Jours, ecrits.Jours);

    // Writing again into the filled bag is a duplicate; reading an absent path changes nothing;
    // reading another type raises.
    EXPECT_THROW(ecrits.Lier(props, TypeSensLiaison::sEcrire), EListError);
    TReglages absents;
    TProprietes vide;
    absents.Lier(vide, TypeSensLiaison::sLire);
    EXPECT_EQ(absents.Texte, S("Emploi du temps"));
    EXPECT_EQ(absents.Entier, -4);
    int32_t entier = 0;
    EXPECT_THROW(props.Lier(S("R.Naturel"), entier, TypeSensLiaison::sLire), EExceptionProprieteTypeMismatch);
    // An enumeration reads the low byte of any stored value.
    props.Ajouter(S("E"), 0x101u);
    TypeSensLiaison sens = TypeSensLiaison::sLire;
    props.LierEnum(S("E"), sens, TypeSensLiaison::sLire);
    EXPECT_EQ(sens, TypeSensLiaison::sEcrire);
}

TEST(Proprietes, GetRendLeDefautSeulementEnLAbsence) {
    TProprietes props;
    props.Ajouter(S("N"), 7u);
    props.Ajouter(S("T"), S("texte"));
    props.Ajouter(S("B"), false);
    EXPECT_EQ(props.Get(S("N"), 0u), 7u);
    EXPECT_EQ(props.Get(S("T"), "défaut"), S("texte"));
    EXPECT_FALSE(props.Get(S("B"), true));
    EXPECT_EQ(props.Get(S("Absent"), 5), 5);
    EXPECT_EQ(props.Get(S("Absent"), "défaut"), S("défaut"));
    EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { (void)props.Get(S("N"), 5); }),
              S("Type mismatch : 0 attendu 1 trouvé"));
}

TEST(Proprietes, EntiersEtEnsemblesEtBlobs) {
    TProprietes props;
    TIntegerDynArray douze;
    for (int i = 0; i < 12; ++i)
        douze.append(i * 10 - 3);
    props.AjouterIntegers(S("L"), douze);
    EXPECT_EQ(props.GetIntegers(S("L"), {}), douze);
    EXPECT_EQ(Feuilles(*static_cast<TProprietes*>(props.GetAvecException(S("L")))).size(), 12);
    EXPECT_TRUE(props.ProprieteExiste(S("L._0")));
    EXPECT_TRUE(props.ProprieteExiste(S("L._11")));
    EXPECT_EQ(props.GetIntegers(S("Absent"), {1, 2}), (TIntegerDynArray{1, 2}));
    // Children of other names are left out.
    props.Ajouter(S("L.autre"), 99);
    EXPECT_EQ(props.GetIntegers(S("L"), {}), douze);

    const uint8_t octets[3] = {0x81, 0x00, 0x7F};
    props.AjouterSet(S("S"), octets, 2);
    uint8_t lus[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(props.GetSet(S("S"), lus, 4));
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(lus), 4), QByteArray("\x81\x00\x00\x00", 4));
    EXPECT_EQ(TypeByteSet(props.GetAvecException(S("S"))), Ensemble({0, 7}));
    EXPECT_FALSE(props.GetSet(S("Absent"), lus, 4));
    // No more than the 32 bytes of a set are copied.
    uint8_t grand[40];
    std::fill(std::begin(grand), std::end(grand), uint8_t(0xEE));
    EXPECT_TRUE(props.GetSet(S("S"), grand, 40));
    EXPECT_EQ(grand[31], 0);
    EXPECT_EQ(grand[32], 0xEE);

    props.SetValeur(S("Blob"), TValeurProp::CreateBlob("abc", 3), false);
    props.SetValeur(S("Vide"), TValeurProp::CreateBlobVide(), false);
    EXPECT_EQ(props.GetBlob(S("Blob")), QByteArray("abc"));
    EXPECT_TRUE(props.GetBlob(S("Vide")).isEmpty());
    EXPECT_TRUE(props.GetBlob(S("Absent")).isEmpty());
    EXPECT_THROW((void)props.GetBlob(S("S")), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, Supprimer) {
    TProprietes props;
    props.Ajouter(S("A.B"), 1);
    props.Ajouter(S("C.D"), 1);
    props.Ajouter(S("C.E"), 1);
    props.Ajouter(S("F"), 1);
    EXPECT_TRUE(props.Supprimer(S("A.B"), true));
    EXPECT_FALSE(props.ProprieteExiste(S("A")));
    EXPECT_TRUE(props.Supprimer(S("C.D"), true));
    EXPECT_TRUE(props.ProprieteExiste(S("C")));
    EXPECT_TRUE(props.Supprimer(S("C.E"), false));
    EXPECT_TRUE(props.ProprieteExiste(S("C")));
    EXPECT_EQ(static_cast<TProprietes*>(props.GetAvecException(S("C")))->NbProprietes(), 0);
    EXPECT_FALSE(props.Supprimer(S("Absent"), true));
    EXPECT_FALSE(props.Supprimer(S("F.G"), true));
    EXPECT_TRUE(props.Supprimer(S("f"), true));
    EXPECT_EQ(props.NbProprietes(), 1);
}

TEST(Proprietes, EnumerationDesFeuilles) {
    TProprietes props;
    props.Ajouter(S("B"), 1);
    props.Ajouter(S("A.D"), 2);
    props.Ajouter(S("A.C"), TVP(std::make_unique<TProprietes>()));
    props.Ajouter(S("A.E.F.G"), 3);
    EXPECT_EQ(Feuilles(props), (QStringList{S("A.D"), S("A.E.F.G"), S("B")}));
    const auto enumerateur = props.GetEnumerator();
    ASSERT_TRUE(enumerateur->MoveNext());
    EXPECT_EQ(int32_t(enumerateur->GetCurrent().ValeurProp), 2);
    EXPECT_TRUE(Feuilles(TProprietes()).isEmpty());
}

TEST(Proprietes, PositionsHorsLimites) {
    TProprietes props;
    props.Ajouter(S("A"), 1);
    QString nom;
    TVP valeur;
    for (int numero : {1, -1})
        EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { props.GetPropNumero(numero, nom, valeur); }),
                  Format(S("Index propriété hors limites (%d)"), {numero}));
}

TEST(Proprietes, CopiesEtSacsImbriques) {
    TProprietes props;
    props.SetValeur(S("A.Blob"), TValeurProp::CreateBlob("xyz", 3), false);
    props.Ajouter(S("A.N"), 1);
    auto copie = props.CreerCopie();
    EXPECT_NE(static_cast<TProprietes*>(copie->GetAvecException(S("A"))),
              static_cast<TProprietes*>(props.GetAvecException(S("A"))));
    props.Vider();
    EXPECT_EQ(props.NbProprietes(), 0);
    EXPECT_EQ(copie->GetBlob(S("A.Blob")), QByteArray("xyz"));

    // A bag read from a bag is the same object; storing it elsewhere stores a copy, so each bag
    // has one holder.
    TProprietes autre;
    const TVP sousA = copie->GetAvecException(S("A"));
    EXPECT_EQ(sousA, copie->GetAvecException(S("A")));
    autre.Ajouter(S("Copie"), sousA);
    autre.Ajouter(S("Copie.Ajout"), 2);
    EXPECT_FALSE(copie->ProprieteExiste(S("A.Ajout")));
    EXPECT_EQ(autre.Get(S("Copie.N"), 0), 1);
    // A bag nobody holds is taken over.
    auto neuf = std::make_shared<TProprietes>();
    autre.Ajouter(S("Neuf"), TVP(neuf));
    neuf->Ajouter(S("X"), 5);
    EXPECT_EQ(autre.Get(S("Neuf.X"), 0), 5);
}

TEST(Proprietes, DetacherSousPropriete) {
    TProprietes props;
    props.Ajouter(S("A.B.C"), 1);
    props.Ajouter(S("N"), 1);
    const std::shared_ptr<TProprietes> b = props.DetacherSousPropriete(S("A.B"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Get(S("C"), 0), 1);
    EXPECT_FALSE(props.ProprieteExiste(S("A.B")));
    EXPECT_TRUE(props.ProprieteExiste(S("A")));
    EXPECT_EQ(props.DetacherSousPropriete(S("Absent.B")), nullptr);
    EXPECT_EQ(props.DetacherSousPropriete(S("A.Absent")), nullptr);
    EXPECT_THROW(props.DetacherSousPropriete(S("N.B")), EExceptionProprietePathInvalide);
    EXPECT_THROW(props.DetacherSousPropriete(S("N")), EExceptionProprietePathInvalide);
    EXPECT_TRUE(props.ProprieteExiste(S("N")));
    // The detached bag is free to be stored again, as it is.
    props.Ajouter(S("Retour"), TVP(b));
    b->Ajouter(S("D"), 2);
    EXPECT_EQ(props.Get(S("Retour.D"), 0), 2);
}

TEST(Proprietes, UpdateDepuisUneSource) {
    TProprietes cible, source;
    cible.Ajouter(S("A.X"), 1);
    cible.Ajouter(S("A.Y"), 1);
    cible.Ajouter(S("B"), 1);
    source.Ajouter(S("A.X"), 10);
    source.Ajouter(S("A.Seul"), 10);
    source.Ajouter(S("B.Sous"), 10);
    source.Ajouter(S("C"), 10);
    cible.Update(source, true);
    EXPECT_EQ(cible.Get(S("A.X"), 0), 10);
    EXPECT_EQ(cible.Get(S("A.Y"), 0), 1);
    // The source's nested bag is copied before the source lets it go.
    EXPECT_EQ(cible.Get(S("B.Sous"), 0), 10);
    EXPECT_FALSE(cible.ProprieteExiste(S("C")));
    EXPECT_EQ(Feuilles(source), (QStringList{S("A.Seul"), S("C")}));

    TProprietes sansPurge;
    sansPurge.Ajouter(S("C"), 0);
    sansPurge.Update(source, false);
    EXPECT_EQ(sansPurge.Get(S("C"), 0), 10);
    EXPECT_TRUE(source.ProprieteExiste(S("C")));
}
} // namespace proprietes_test
