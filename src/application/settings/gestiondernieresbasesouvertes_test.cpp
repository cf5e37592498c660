#include "application/settings/gestiondernieresbasesouvertes.h"

#include "application/identity/testsupportidentity.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/systeme/path.h"
#include "records/formatters/xmlformateur.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace zv {
namespace gestiondernieresbasesouvertes_test {
namespace {

using E = TypeEvenementBasesOuvertes;

struct TRecepteur {
    QList<E> Recus;
    void Recevoir(E AEvenement) { Recus.append(AEvenement); }
};

QString Chemin(int i) {
    return QStringLiteral("/srv/bases/b%1.zv").arg(i);
}

class DernieresBases : public test::TEnvironnementApplication {
protected:
    void SetUp() override {
        TEnvironnementApplication::SetUp();
        FFichier = FRacine + QStringLiteral("zorvane.xcfg");
        FStore = Creer<TPersistanceParametresApplicatif>(FFichier, nullptr);
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionDernieresBasesOuvertes::IID);
        TEnvironnementApplication::TearDown();
    }
    Ref<IGestionDernieresBasesOuvertes> Gestion(int32_t AMax = 20) {
        Ref<IGestionDernieresBasesOuvertes> g = Creer<TGestionDernieresBasesOuvertes>(FStore.get(), AMax);
        Ref<IInvocateurMultiple<TEvenementBasesOuvertes>> evenement;
        g->GetEvenement(evenement);
        evenement->Ajouter(Lier<&TRecepteur::Recevoir>(&FRecepteur));
        return g;
    }
    static QStringList Liste(IGestionDernieresBasesOuvertes* AGestion) {
        QStringList l;
        for (int32_t i = 0; i < AGestion->GetNbBases(); ++i)
            l.append(AGestion->GetBase(i));
        return l;
    }
    QString FFichier;
    Ref<TPersistanceParametresApplicatif> FStore;
    TRecepteur FRecepteur;
};

TEST_F(DernieresBases, OrdreEtLimites) {
    Ref<IGestionDernieresBasesOuvertes> g = Gestion();
    EXPECT_EQ(g->GetNbMaxBasesVisibles(), 10);
    EXPECT_EQ(g->GetNbMaxBasesMemorisees(), 20);
    EXPECT_EQ(g->GetBase(0), QString());
    for (int i = 19; i >= 0; --i)
        g->Memoriser(Chemin(i), true);
    QStringList attendue;
    for (int i = 0; i < 20; ++i)
        attendue.append(Chemin(i));
    EXPECT_EQ(Liste(g.get()), attendue);

    // The third one, already listed, goes first; the length stays.
    g->Memoriser(Chemin(2), true);
    attendue.move(2, 0);
    EXPECT_EQ(Liste(g.get()), attendue);
    // A 21st path drops the oldest.
    g->Memoriser(QStringLiteral("/srv/bases/nouvelle.zv"), true);
    attendue.removeLast();
    attendue.prepend(QStringLiteral("/srv/bases/nouvelle.zv"));
    EXPECT_EQ(Liste(g.get()), attendue);
    // Paths compare exactly; removing an unlisted path changes nothing but is still told.
    g->Memoriser(QStringLiteral("/SRV/bases/nouvelle.zv"), false);
    EXPECT_EQ(Liste(g.get()), attendue);
    g->Memoriser(Chemin(5), false);
    attendue.removeOne(Chemin(5));
    EXPECT_EQ(Liste(g.get()), attendue);
    EXPECT_EQ(g->GetBase(19), QString());

    g->SetNbMaxBasesVisibles(50);
    EXPECT_EQ(g->GetNbMaxBasesVisibles(), 20);
    EXPECT_EQ(FRecepteur.Recus.size(), 25);
    EXPECT_EQ(FRecepteur.Recus.count(E::evt_ChangementOrdre), 24);
    EXPECT_EQ(FRecepteur.Recus.last(), E::evt_ChangementNbBases);

    // Everything was saved: a new list reads it back.
    FStore = Creer<TPersistanceParametresApplicatif>(FFichier, nullptr);
    Ref<IGestionDernieresBasesOuvertes> relue = Gestion();
    EXPECT_EQ(Liste(relue.get()), attendue);
    EXPECT_EQ(relue->GetNbMaxBasesVisibles(), 20);
    EXPECT_EQ(Gestion(150)->GetNbMaxBasesMemorisees(), 99);
}

TEST_F(DernieresBases, SectionEcrite) {
    Ref<IGestionDernieresBasesOuvertes> g = Gestion();
    for (int i = 2; i >= 0; --i)
        g->Memoriser(Chemin(i), true);
    QFile f(FFichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                      "<ROOT>\r\n"
                                      "\t<DernieresBasesLues VERSION=\"1\">\r\n"
                                      "\t\t<NbMaxBasesVisibles>10</NbMaxBasesVisibles>\r\n"
                                      "\t\t<NbBasesMemorisees>3</NbBasesMemorisees>\r\n"
                                      "\t\t<BasesMemorisees0>/srv/bases/b0.zv</BasesMemorisees0>\r\n"
                                      "\t\t<BasesMemorisees1>/srv/bases/b1.zv</BasesMemorisees1>\r\n"
                                      "\t\t<BasesMemorisees2>/srv/bases/b2.zv</BasesMemorisees2>\r\n"
                                      "\t</DernieresBasesLues>\r\n"
                                      "</ROOT>"));
}

TEST_F(DernieresBases, SectionsAbimeesOuAbsentes) {
    struct Cas {
        const char* Section;
        int32_t Visibles;
        QStringList Bases;
    };
    const Cas cas[] = {
        {"<NbMaxBasesVisibles>x</NbMaxBasesVisibles><NbBasesMemorisees>abc</NbBasesMemorisees>", 10, {}},
        {"<NbMaxBasesVisibles>4</NbMaxBasesVisibles><NbBasesMemorisees>2</NbBasesMemorisees>"
         "<BasesMemorisees1>/b.zv</BasesMemorisees1>",
         4, {QString(), QStringLiteral("/b.zv")}},
        {"<NbBasesMemorisees>-3</NbBasesMemorisees>", 10, {}},
        // A damaged count reads no more than any list holds.
        {"<NbBasesMemorisees>2000000000</NbBasesMemorisees>", 10, QStringList(99, QString())},
    };
    for (const Cas& c : cas) {
        QFile f(FFichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("<ROOT><DernieresBasesLues>") + c.Section + "</DernieresBasesLues></ROOT>");
        f.close();
        FStore->Charger();
        Ref<IGestionDernieresBasesOuvertes> g = Gestion();
        EXPECT_EQ(g->GetNbMaxBasesVisibles(), c.Visibles) << c.Section;
        EXPECT_EQ(Liste(g.get()), c.Bases) << c.Section;
    }
    // Without a store nothing is read or written.
    Ref<IGestionDernieresBasesOuvertes> sans = Creer<TGestionDernieresBasesOuvertes>(nullptr, 20);
    sans->Memoriser(Chemin(1), true);
    EXPECT_EQ(sans->GetBase(0), Chemin(1));
}

TEST_F(DernieresBases, CheminParDefaut) {
    QDir().mkpath(FRacine + QStringLiteral("bases"));
    QFile(FRacine + QStringLiteral("bases/a.zv")).open(QIODevice::WriteOnly);
    QString chemin;
    // No list registered: the program's folder.
    CheminParDefautBase(QStringLiteral(".zv"), QString(), false, chemin);
    EXPECT_EQ(chemin, RepertoireModule(true) + QStringLiteral("*.zv"));
    CheminParDefautBase(QStringLiteral(".zv"), QStringLiteral("absent/"), false, chemin);
    EXPECT_EQ(chemin, QStringLiteral("*.zv"));

    Ref<IGestionDernieresBasesOuvertes> g = Gestion();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionDernieresBasesOuvertes::IID, g.get());
    struct Cas {
        QString Recente; // empty: the list stays empty
        QString Attendu;
        bool ParDefaut;
    };
    const Cas cas[] = {
        {QString(), QStringLiteral("*.zv"), true},
        {FRacine + QStringLiteral("bases/a.zv"), FRacine + QStringLiteral("bases/a.zv"), false},
        {FRacine + QStringLiteral("bases/absente.ZV"), FRacine + QStringLiteral("bases/absente.ZV"), false},
        {FRacine + QStringLiteral("bases/absente.txt"), FRacine + QStringLiteral("bases/*.zv"), true},
        {FRacine + QStringLiteral("ailleurs/absente.txt"), QStringLiteral("*.zv"), true},
    };
    for (const Cas& c : cas) {
        if (!c.Recente.isEmpty())
            g->Memoriser(c.Recente, true);
        CheminParDefautBase(QStringLiteral(".zv"), QStringLiteral("absent/"), false, chemin);
        EXPECT_EQ(chemin, c.Attendu);
        CheminParDefautBase(QStringLiteral(".zv"), QString(), true, chemin);
        EXPECT_EQ(chemin, c.ParDefaut ? QString() : c.Attendu);
    }
}

} // namespace
} // namespace gestiondernieresbasesouvertes_test
} // namespace zv
