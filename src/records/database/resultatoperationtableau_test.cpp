#include "records/database/resultatoperationtableau.h"

#include "foundation/serialisation/flux.h"
#include "records/initialisation.h"
#include "foundation/core/testsupport.h"
#include "records/database/basexi.h"
#include "records/formatters/binaryformatter.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QtEndian>

namespace zv {
namespace resultatoperationtableau_test {
namespace {

std::vector<uint32_t> Elements(const TypeListeCardinal& AListe) {
    std::vector<uint32_t> elements;
    for (uint32_t e : AListe)
        elements.push_back(e);
    return elements;
}

TEST(ResultatOperationTableau, ResultatDeChaqueElement) {
    Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>();
    EXPECT_TRUE(r->AjouterResultatElement(nullptr, 1, true));
    EXPECT_TRUE(r->AjouterResultatElement(Creer<TResultat>().get(), 2, true));
    EXPECT_FALSE(r->AjouterResultatElement(Creer<TErreur>("refusé").get(), 3, true));
    EXPECT_FALSE(r->AjouterResultatElement(Creer<TErreurAnnulation>("annulé").get(), 4, true));
    EXPECT_EQ(r->GetNombreSucces(), 2);
    EXPECT_EQ(Elements(r->GetElementsEnErreur()), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(Elements(r->GetElementsAnnules()), std::vector<uint32_t>{4});
    EXPECT_EQ(r->GetNombreEchecs(), 2);
    EXPECT_EQ(r->NombreResultats(), 3); // the success without result leaves none
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(r->EstAnnulation());

    // Its own object is never its own sub-result.
    EXPECT_FALSE(r->AjouterResultatElement(static_cast<IResultat*>(r.get()), 5, true));
    EXPECT_EQ(r->NombreResultats(), 3);
    EXPECT_EQ(r->GetNombreEchecs(), 3);
}

TEST(ResultatOperationTableau, AnnulationTantQuAucunSucces) {
    Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>();
    EXPECT_FALSE(r->EstAnnulation());
    r->AjouterResultatElement(Creer<TErreurAnnulation>("annulé").get(), 1, true);
    EXPECT_TRUE(r->EstAnnulation());
    EXPECT_TRUE(r->EstErreur());
    // An element in error that was not cancelled ends the cancellation, and so does a success.
    Ref<TResultatOperationTableau> avecErreur = Creer<TResultatOperationTableau>();
    avecErreur->AjouterResultatElement(Creer<TErreurAnnulation>("annulé").get(), 1, true);
    avecErreur->AjouterResultatElement(Creer<TErreur>("refusé").get(), 2, true);
    EXPECT_FALSE(avecErreur->EstAnnulation());
    r->AjouterSucces();
    EXPECT_FALSE(r->EstAnnulation());
}

TEST(ResultatOperationTableau, EchecSansContinuerLeveLeResultatEntier) {
    Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>();
    r->AjouterSucces();
    r->AjouterResultatElement(Creer<TErreur>("premier").get(), 1, true);
    try {
        r->AjouterResultatElement(Creer<TErreur>("second").get(), 2, false);
        FAIL() << "rien levé";
    } catch (const EResultatAnnulation&) {
        FAIL() << "pas une annulation";
    } catch (EResultat& e) {
        EXPECT_EQ(e.GetResultat().get(), static_cast<IResultat*>(r.get()));
    }
    EXPECT_EQ(Elements(r->GetElementsEnErreur()), (std::vector<uint32_t>{1, 2}));

    Ref<TResultatOperationTableau> annule = Creer<TResultatOperationTableau>();
    EXPECT_THROW(annule->AjouterResultatElement(Creer<TErreurAnnulation>("stop").get(), 7, false), EResultatAnnulation);
    EXPECT_EQ(Elements(annule->GetElementsAnnules()), std::vector<uint32_t>{7});
}

TEST(ResultatOperationTableau, ExceptionsEnResultats) {
    Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>();
    EXPECT_TRUE(r->AjouterException(EListError(QStringLiteral("liste pleine")), 1, true));
    Ref<IResultat> porte = Creer<TErreurAnnulation>("porté");
    EXPECT_TRUE(r->AjouterException(EResultat(porte.get()), 2, true));
    const TypeTableauResultats sous = r->GetResultats();
    ASSERT_EQ(sous.size(), 2);
    EXPECT_EQ(sous[0]->GetMessage(), QStringLiteral("liste pleine"));
    EXPECT_TRUE(sous[0]->EstErreur());
    EXPECT_EQ(sous[1].get(), porte.get());
    EXPECT_EQ(Elements(r->GetElementsAnnules()), std::vector<uint32_t>{2});
}

TEST(ResultatOperationTableau, ResultatFinal) {
    struct TCas {
        bool AvecSousResultat;
        TypeOptionOperationTableau Option;
        bool Attendu;
    };
    const TCas cas[] = {
        {false, OOT_AnnulerSiErreur, false},
        {false, OOT_ContinuerSiErreur, false},
        {false, OOT_ContinuerSiErreurRetourSucces, true},
        {true, OOT_ContinuerSiErreur, true},
    };
    for (const TCas& c : cas) {
        Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>();
        r->AjouterSucces();
        if (c.AvecSousResultat)
            r->AjouterResultatElement(Creer<TErreur>("x").get(), 1, true);
        Ref<IResultat> resultat = Creer<TResultat>();
        EXPECT_EQ(r->GetResultatFinal(resultat, c.Option), c.Attendu);
        EXPECT_EQ(resultat.get(), c.Attendu ? static_cast<IResultat*>(r.get()) : nullptr);
    }
}

// --- Serialisation

struct TypeEleveEssai {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeEleveEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiEleves : public TXiClientServeur<TypeEleveEssai> {
    ZV_CLASSE(TXiEleves, TXiClientServeur<TypeEleveEssai>)
};

class TBaseEleves : public TBaseXi {
    ZV_CLASSE(TBaseEleves, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiEleves* FEleves = nullptr;

protected:
    void DeclarerTables() override { FEleves = AjouterTable(CreerObjet<TXiEleves>()); }
};

class TContexteEssai : public TImplemente<TObjetInterfacable, IContexteSerialisation> {
    ZV_CLASSE(TContexteEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TContexteEssai() : TImplemente(true) {}
    TObject* GetObjetNomme(const QString& ANom) override { return FObjets.value(ANom); }
    void SetObjetNomme(const QString& ANom, TObject* AObjet) override { FObjets.insert(ANom, AObjet); }
    void GetInterfaceNommee(const QString&, Ref<IInterface>& AValeur) override { AValeur = nullptr; }
    void SetInterfaceNommee(const QString&, IInterface*) override {}

private:
    QHash<QString, TObject*> FObjets;
};

QByteArray Entier(int32_t AValeur) {
    QByteArray octets(4, '\0');
    qToLittleEndian(AValeur, octets.data());
    return octets;
}

QByteArray Chaine(const char* ATexte) {
    return Entier(int32_t(qstrlen(ATexte))) + QByteArray(ATexte);
}

class ResultatOperationTableauSerialise : public ::testing::Test {
protected:
    ResultatOperationTableauSerialise() {
        InitialiserEnregistrements();
        // Numbers 1 to 3 get identifiers 1 to 3; 1 is deleted and 4 takes number 1.
        for (const char* nom : {"A", "B", "C"})
            FEcriture->FEleves->Ajouter({0, QString::fromUtf8(nom)});
        FEcriture->FEleves->Supprimer(1);
        FEcriture->FEleves->Ajouter({0, QStringLiteral("D")});
        // The reading base holds the same records under other numbers.
        FLecture->FEleves->Ajouter({0, QStringLiteral("X")});
        for (uint32_t ident : {2u, 3u, 4u}) {
            FLecture->FEleves->SetDernierIdent(int32_t(ident) - 1);
            FLecture->FEleves->Ajouter({0, QString::number(ident)});
        }
        FLecture->FEleves->Supprimer(1);
    }

    QByteArray Ecrire(TResultatOperationTableau* AResultat) {
        TMemoryStream flux;
        TBinaryFormatter formateur(nullptr, &flux, false);
        formateur.EcrireObjet(static_cast<IResultat*>(AResultat), TFSTout::Filtre());
        return flux.Octets();
    }
    Ref<IResultatOperationTableau> Lire(const QByteArray& AOctets, TBaseXi* ABase) {
        TMemoryStream flux;
        flux.Write(AOctets.constData(), AOctets.size());
        flux.SetPosition(0);
        TBinaryFormatter formateur(nullptr, &flux, false);
        Ref<TContexteEssai> contexte = Creer<TContexteEssai>();
        if (ABase)
            contexte->SetObjetNomme(QStringLiteral("BaseXi"), ABase);
        formateur.SetContexte(contexte.get());
        Ref<IInterface> objet;
        formateur.LireObjet(TFSTout::Filtre(), objet);
        EXPECT_EQ(flux.GetPosition(), flux.GetSize());
        return objet.As<IResultatOperationTableau>();
    }

    std::unique_ptr<TBaseEleves> FEcriture = CreerBaseXi<TBaseEleves>(0);
    std::unique_ptr<TBaseEleves> FLecture = CreerBaseXi<TBaseEleves>(1);
};

// Records travel as identifiers: read in another base, they come back as that base's numbers.
TEST_F(ResultatOperationTableauSerialise, ElementsParIdentifiants) {
    Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>(FEcriture->FEleves);
    r->AjouterSucces();
    r->AjouterResultatElement(Creer<TErreur>("refusé").get(), 1, true);   // D, identifier 4
    r->AjouterResultatElement(Creer<TErreurAnnulation>("annulé").get(), 3, true); // C, identifier 3

    const QByteArray octets = Ecrire(r.get());
    const QByteArray fin = Chaine("TXiEleves") + Entier(1) + Entier(2) + Entier(4) + Entier(3) + Entier(1) + Entier(3);
    EXPECT_TRUE(octets.endsWith(fin)) << octets.toHex().toStdString();

    Ref<IResultatOperationTableau> lu = Lire(octets, FLecture.get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetNombreSucces(), 1);
    EXPECT_EQ(lu->NombreResultats(), 2);
    EXPECT_EQ(Elements(lu->GetElementsEnErreur()), (std::vector<uint32_t>{4, 3}));
    EXPECT_EQ(Elements(lu->GetElementsAnnules()), std::vector<uint32_t>{3});
    EXPECT_EQ(dynamic_cast<TResultatOperationTableau*>(lu.get())->GetTable(), FLecture->FEleves);
}

TEST_F(ResultatOperationTableauSerialise, ArticlesAbsents) {
    Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>(FEcriture->FEleves);
    r->AjouterElementEnErreur(2);
    r->AjouterElementEnErreur(9);
    r->AjouterElementEnErreur(0);
    EXPECT_THROW(Ecrire(r.get()), EExceptionArticleInexistant);

    r->SetAccepterArticlesAbsents(true);
    const QByteArray octets = Ecrire(r.get());
    EXPECT_TRUE(octets.endsWith(QByteArray(Entier(3) + Entier(2) + Entier(0) + Entier(0) + Entier(0))));
    Ref<IResultatOperationTableau> lu = Lire(octets, FLecture.get());
    ASSERT_TRUE(lu);
    EXPECT_EQ(Elements(lu->GetElementsEnErreur()), (std::vector<uint32_t>{2, 0, 0}));

    // An identifier the reading base does not hold, or a base missing from the context.
    FLecture->FEleves->Supprimer(2);
    EXPECT_THROW(Lire(octets, FLecture.get()), EExceptionArticleInexistant);
    EXPECT_THROW(Lire(octets, nullptr), EExceptionArticleInexistant);

    // Without elements, nothing needs the table.
    Ref<TResultatOperationTableau> vide = Creer<TResultatOperationTableau>();
    Ref<IResultatOperationTableau> videLu = Lire(Ecrire(vide.get()), nullptr);
    ASSERT_TRUE(videLu);
    EXPECT_EQ(videLu->GetNombreEchecs(), 0);
}

TEST_F(ResultatOperationTableauSerialise, CompteInvalideRefuse) {
    Ref<TResultatOperationTableau> r = Creer<TResultatOperationTableau>(FEcriture->FEleves);
    QByteArray octets = Ecrire(r.get());
    // The elements in error claim more identifiers than the stream holds, then a negative count.
    for (int32_t nombre : {1000000, -1}) {
        QByteArray abime = octets;
        abime.replace(abime.size() - 8, 4, Entier(nombre));
        EXPECT_THROW(Lire(abime, FLecture.get()), EReadError) << nombre;
    }
}

} // namespace
} // namespace resultatoperationtableau_test
} // namespace zv
