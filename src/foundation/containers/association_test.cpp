#include "foundation/containers/association.h"

#include <QtCore/QStringList>

#include <map>
#include <memory>
#include <random>

#include <gtest/gtest.h>

namespace zv {
namespace association_test {
namespace {

class TSuivi : public TObject {
public:
    TSuivi() { ++FVivants; }
    ~TSuivi() override { --FVivants; }
    static inline int FVivants = 0;
};

class TAutre : public TObject {
    ZV_CLASSE(TAutre, TObject)
};

template <class A>
QList<typename A::TCle> Cles(A& AAssociation) {
    QList<typename A::TCle> cles;
    typename A::TCle cle{};
    for (bool encore = AAssociation.PremiereCle(cle); encore; encore = AAssociation.CleSuivante(cle))
        cles.append(cle);
    return cles;
}

template <class A>
QList<typename A::TValeur> Valeurs(A& AAssociation) {
    QList<typename A::TValeur> valeurs;
    typename A::TValeur valeur{};
    for (bool encore = AAssociation.PremiereValeur(valeur); encore; encore = AAssociation.ValeurSuivante(valeur))
        valeurs.append(valeur);
    return valeurs;
}

TEST(Association, LaValeurParDefautTientLieuDAbsence) {
    Ref<TAssociationCardinalCardinal> cc = Creer<TAssociationCardinalCardinal>(7u, false);
    EXPECT_EQ(cc->GetValeur(1), 7u);
    cc->SetValeur(1, 3);
    EXPECT_TRUE(cc->Existe(1));
    EXPECT_EQ(cc->GetValeur(1), 3u);
    cc->SetValeur(1, 7); // the default removes the key
    EXPECT_FALSE(cc->Existe(1));
    EXPECT_EQ(cc->NombreCles(), 0);
    cc->SetValeur(2, 7); // nothing to remove
    EXPECT_FALSE(cc->Existe(2));

    EXPECT_EQ(Creer<TAssociationStringDouble>(-1.5, false)->GetValeur(QStringLiteral("x")), -1.5);
    EXPECT_EQ(Creer<TAssociationCardinalObjet>(false, false)->GetValeur(4), nullptr);
    EXPECT_EQ(Creer<TAssociationStringObject>(false, false)->GetValeur(QString()), nullptr);
    Ref<TAssociationClasseClasse> classes = Creer<TAssociationClasseClasse>();
    EXPECT_EQ(classes->GetValeur(&TAutre::Classe()), &TObject::Classe());
    classes->SetValeur(&TAutre::Classe(), &TAutre::Classe());
    EXPECT_EQ(classes->GetValeur(&TAutre::Classe()), &TAutre::Classe());
    classes->SetValeur(&TAutre::Classe(), &TObject::Classe());
    EXPECT_FALSE(classes->Existe(&TAutre::Classe()));
    TAutre objet;
    Ref<TAssociationObjetClasse> objets = Creer<TAssociationObjetClasse>();
    objets->SetValeur(&objet, &TAutre::Classe());
    EXPECT_EQ(objets->GetValeur(&objet), &TAutre::Classe());
    EXPECT_EQ(objets->GetValeur(nullptr), &TObject::Classe());
}

TEST(Association, ClesChainesExactes) {
    Ref<TAssociationStringCardinal> a = Creer<TAssociationStringCardinal>(0u, true);
    a->SetValeur(QStringLiteral("abc"), 1);
    a->SetValeur(QStringLiteral("ABC"), 2);
    a->SetValeur(QStringLiteral("abd"), 2);
    EXPECT_EQ(a->GetValeur(QStringLiteral("abc")), 1u);
    EXPECT_EQ(a->GetValeur(QStringLiteral("ABC")), 2u);
    EXPECT_FALSE(a->Existe(QStringLiteral("Abc")));
    EXPECT_EQ(Cles(*a), QStringList({QStringLiteral("ABC"), QStringLiteral("abc"), QStringLiteral("abd")}));
    EXPECT_EQ(Valeurs(*a), QList<uint32_t>({1, 2}));
}

TEST(Association, ParcoursParClesEtParValeurs) {
    Ref<TAssociationCardinalCardinal> a = Creer<TAssociationCardinalCardinal>(0u, true);
    for (const auto& [cle, valeur] : {std::pair{50u, 5u}, {10u, 9u}, {0xFFFFFFFFu, 5u}, {30u, 1u}, {20u, 5u}})
        a->SetValeur(cle, valeur);
    EXPECT_EQ(Cles(*a), QList<uint32_t>({10, 20, 30, 50, 0xFFFFFFFFu}));
    EXPECT_EQ(Valeurs(*a), QList<uint32_t>({1, 5, 9}));

    QList<std::pair<uint32_t, uint32_t>> paires;
    uint32_t cle = 0, valeur = 0;
    for (bool encore = a->PremierePaireParValeur(cle, valeur); encore; encore = a->PaireSuivanteParValeur(cle, valeur))
        paires.append({cle, valeur});
    EXPECT_EQ(paires, (QList<std::pair<uint32_t, uint32_t>>{{30, 1}, {20, 5}, {50, 5}, {0xFFFFFFFFu, 5}, {10, 9}}));

    // Past the last key the cursor goes back to idle, and the next call starts over.
    EXPECT_TRUE(a->PremiereCle(cle));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(a->CleSuivante(cle));
    EXPECT_EQ(cle, 0xFFFFFFFFu);
    EXPECT_FALSE(a->CleSuivante(cle));
    EXPECT_TRUE(a->CleSuivante(cle));
    EXPECT_EQ(cle, 10u);
    a->ArreterParcours();
    EXPECT_TRUE(a->CleSuivante(cle));
    EXPECT_EQ(cle, 10u);

    // A changed value moves the pair in the value order.
    a->SetValeur(20, 0xFFFFFFFFu);
    EXPECT_EQ(Valeurs(*a), QList<uint32_t>({1, 5, 9, 0xFFFFFFFFu}));
    Ref<TAssociationCardinalObjet> vide = Creer<TAssociationCardinalObjet>(false, true);
    TObject* objet = nullptr;
    EXPECT_FALSE(vide->PremiereCle(cle));
    EXPECT_FALSE(vide->PremiereValeur(objet));
    EXPECT_FALSE(vide->CleDeValeur(nullptr, cle));
}

TEST(Association, CleDeValeurDonneLaPlusPetiteCle) {
    Ref<TAssociationCardinalObjet> a = Creer<TAssociationCardinalObjet>(false, true);
    TSuivi x, y;
    for (const uint32_t c : {40u, 7u, 12u})
        a->SetValeur(c, &x);
    a->SetValeur(3, &y);
    uint32_t cle = 0;
    EXPECT_TRUE(a->CleDeValeur(&x, cle));
    EXPECT_EQ(cle, 7u);
    a->SetValeur(7, nullptr);
    EXPECT_TRUE(a->CleDeValeur(&x, cle));
    EXPECT_EQ(cle, 12u);
    TSuivi z;
    EXPECT_FALSE(a->CleDeValeur(&z, cle));
    EXPECT_EQ(a->NombreCles(), 3);
    TObject* valeur = nullptr;
    EXPECT_TRUE(a->PremierePaire(cle, valeur));
    EXPECT_EQ(cle, 3u);
    EXPECT_EQ(valeur, &y);
}

TEST(Association, ObjetsPossedesLibeesUneFois) {
    TSuivi::FVivants = 0;
    for (const bool ordreValeurs : {true, false}) {
        SCOPED_TRACE(ordreValeurs);
        Ref<TAssociationCardinalObjet> a = Creer<TAssociationCardinalObjet>(true, ordreValeurs);
        auto* partage = new TSuivi;
        a->SetValeur(1, partage);
        a->SetValeur(2, partage);
        a->SetValeur(1, nullptr);
        EXPECT_EQ(TSuivi::FVivants, 1);
        a->SetValeur(2, nullptr); // the last key holding it
        EXPECT_EQ(TSuivi::FVivants, 0);

        // A replaced object is not released: the caller keeps it.
        auto ancien = std::make_unique<TSuivi>();
        a->SetValeur(5, ancien.get());
        a->SetValeur(5, new TSuivi);
        EXPECT_EQ(TSuivi::FVivants, 2);
        ancien.reset();

        // Emptying frees each object once, even when several keys hold it.
        partage = new TSuivi;
        for (uint32_t c = 10; c < 15; ++c)
            a->SetValeur(c, partage);
        a->ViderAssociation();
        EXPECT_EQ(TSuivi::FVivants, 0);
        EXPECT_EQ(a->NombreCles(), 0);
        a->SetValeur(1, new TSuivi);
        a->SetValeur(2, new TSuivi);
    }
    EXPECT_EQ(TSuivi::FVivants, 0); // freed with their associations

    Ref<TAssociationStringObject> s = Creer<TAssociationStringObject>(true, false);
    s->SetValeur(QStringLiteral("a"), new TSuivi);
    s->SetValeur(QStringLiteral("b"), new TSuivi);
    s->SetValeur(QStringLiteral("a"), nullptr);
    EXPECT_EQ(TSuivi::FVivants, 1);
    s = nullptr;
    EXPECT_EQ(TSuivi::FVivants, 0);
    // Not owned: nothing is freed.
    TSuivi objet;
    Ref<TAssociationStringObject> n = Creer<TAssociationStringObject>(false, true);
    n->SetValeur(QStringLiteral("a"), &objet);
    n->SetValeur(QStringLiteral("a"), nullptr);
    n->SetValeur(QStringLiteral("b"), &objet);
    n = nullptr;
    EXPECT_EQ(TSuivi::FVivants, 1);
}

// Random changes checked against std::map, with the orders read between them.
TEST(Association, ConformeAUneTableTriee) {
    for (const bool ordreValeurs : {true, false}) {
        SCOPED_TRACE(ordreValeurs);
        std::mt19937 alea(ordreValeurs ? 7 : 8);
        Ref<TAssociationCardinalCardinal> a = Creer<TAssociationCardinalCardinal>(0u, ordreValeurs);
        std::map<uint32_t, uint32_t> reference;
        for (int tour = 0; tour < 3000; ++tour) {
            const uint32_t cle = alea() % 300;
            const uint32_t valeur = alea() % 4 == 0 ? 0 : alea() % 50;
            a->SetValeur(cle, valeur);
            if (valeur == 0)
                reference.erase(cle);
            else
                reference[cle] = valeur;
            if (alea() % 50 != 0)
                continue;
            ASSERT_EQ(a->NombreCles(), int32_t(reference.size()));
            QList<uint32_t> cles;
            QList<std::pair<uint32_t, uint32_t>> parValeur;
            for (const auto& [c, v] : reference) {
                cles.append(c);
                parValeur.append({v, c});
            }
            std::sort(parValeur.begin(), parValeur.end());
            ASSERT_EQ(Cles(*a), cles);
            QList<std::pair<uint32_t, uint32_t>> lus;
            uint32_t c = 0, v = 0;
            for (bool encore = a->PremierePaireParValeur(c, v); encore; encore = a->PaireSuivanteParValeur(c, v))
                lus.append({v, c});
            ASSERT_EQ(lus, parValeur);
            for (const auto& [cleRef, valeurRef] : reference)
                ASSERT_EQ(a->GetValeur(cleRef), valeurRef);
        }
    }
}

} // namespace
} // namespace association_test
} // namespace zv
