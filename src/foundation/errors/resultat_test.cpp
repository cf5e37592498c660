#include "foundation/errors/erreur.h"
#include "foundation/core/initialisation.h"
#include "foundation/errors/resultat.h"

#include <gtest/gtest.h>

using namespace zv;

namespace resultat_test {

namespace {

class TResultatTitre : public TResultatAvecTitre {
    ZV_CLASSE(TResultatTitre, TResultatAvecTitre)
public:
    explicit TResultatTitre(bool ALibererAZero = false) : TResultatAvecTitre(ALibererAZero) {}
    TResultatTitre(const QString& ATitre, const QString& AMessage) : FTitre(ATitre), FMessage(AMessage) {}
    QString GetTitre() override { return FTitre; }
    QString GetMessage() override { return FMessage; }

private:
    QString FTitre, FMessage;
};

Ref<IResultat> Erreur(const QString& AMessage) {
    return Creer<TErreur>(AMessage);
}

QStringList Messages(const TypeTableauResultats& AResultats) {
    QStringList messages;
    for (const Ref<IResultat>& r : AResultats)
        messages << r->GetMessage();
    return messages;
}

class Resultat : public testing::Test {
protected:
    void SetUp() override { InitialiserFondation(); }
};

} // namespace

TEST_F(Resultat, SousResultatsAplatisEnPreordre) {
    Ref<IResultat> racine = Creer<TResultat>();
    Ref<IResultat> premier = Erreur(QStringLiteral("premier"));
    premier->AjouterResultat(Erreur(QStringLiteral("enfant")).get());
    racine->AjouterResultat(premier.get());
    Erreur(QStringLiteral("second"))->AjouterA(racine.get());
    racine->AjouterResultat(nullptr);
    racine->AjouterA(nullptr);

    EXPECT_EQ(racine->NombreResultats(), 2);
    EXPECT_EQ(Messages(racine->GetResultats()), QStringList({"premier", "second"}));
    EXPECT_EQ(Messages(racine->GetTousLesResultats()), QStringList({"premier", "enfant", "second"}));
    EXPECT_TRUE(racine->GetResultats().first() == premier);
}

TEST_F(Resultat, GenresDeResultats) {
    struct Cas {
        Ref<IResultat> resultat;
        bool erreur, annulation;
        QString message;
    } cas[] = {
        {Creer<TResultat>(), false, false, ""},
        {Creer<TResultatAvecTitre>(), false, false, ""},
        {Creer<TErreur>("échec"), true, false, "échec"},
        {Creer<TErreurAnnulation>(QStringLiteral("abandon")), true, true, "abandon"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(c.resultat->EstErreur(), c.erreur);
        EXPECT_EQ(c.resultat->EstAnnulation(), c.annulation);
        EXPECT_EQ(c.resultat->GetMessage(), c.message);
        EXPECT_EQ(bool(c.resultat.As<IErreur>()), c.erreur);
    }
}

TEST_F(Resultat, FormaterResultatAvecDetails) {
    Ref<IResultat> a = Erreur(QStringLiteral("A"));
    EXPECT_EQ(FormaterResultatAvecDetails(a.get()), QStringLiteral("A"));

    Ref<IResultat> b = Erreur(QStringLiteral("B"));
    a->AjouterResultat(b.get());
    EXPECT_EQ(FormaterResultatAvecDetails(a.get()), QStringLiteral("A\r\n\r\nDétail :\r\n\r\nB"));

    b->AjouterResultat(Erreur(QStringLiteral("C")).get());
    EXPECT_EQ(FormaterResultatAvecDetails(a.get()), QStringLiteral("A\r\n\r\nDétail :\r\n\r\nB\r\nC"));
}

TEST_F(Resultat, FormaterEnLignesAvecEtSansTitres) {
    Ref<IResultat> r = Erreur(QStringLiteral("racine"));
    r->AjouterResultat(Ref<IResultat>(Creer<TResultatTitre>(QStringLiteral("Titre"), QStringLiteral("titré"))).get());
    r->AjouterResultat(Erreur(QStringLiteral("simple")).get());

    EXPECT_EQ(FormaterResultatEnLignes(r.get(), false, QStringLiteral(" | ")), QStringLiteral("racine | titré | simple"));
    EXPECT_EQ(FormaterResultatEnLignes(r.get(), true, QStringLiteral(" | ")),
              QStringLiteral("racine | Titre\r\ntitré | simple"));
    EXPECT_EQ(FormaterErreurEnLignes(r.get(), true, QStringLiteral("- ")),
              QStringLiteral("racine\r\n- Titre\r\ntitré\r\n- simple"));
}

TEST_F(Resultat, ChainerDans) {
    Ref<IErreur> parent;
    Ref<IErreur> premiere = Creer<TErreur>(QStringLiteral("première"));
    premiere->ChainerDans(parent, QStringLiteral("parent"));
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->GetMessage(), QStringLiteral("parent"));
    EXPECT_EQ(Messages(parent->GetResultats()), QStringList({"première"}));

    const Ref<IErreur> meme = parent;
    Creer<TErreurAnnulation>(QStringLiteral("seconde"))->ChainerDans(parent, QStringLiteral("ignoré"));
    EXPECT_TRUE(parent == meme);
    EXPECT_EQ(parent->GetMessage(), QStringLiteral("parent"));
    EXPECT_EQ(Messages(parent->GetResultats()), QStringList({"première", "seconde"}));
}

TEST_F(Resultat, CreerExceptionSelonLeGenre) {
    Ref<IResultat> annulation = Creer<TErreurAnnulation>(QStringLiteral("annulé"));
    std::unique_ptr<EResultat> e = annulation->CreerException();
    EXPECT_TRUE(e->InheritsFrom(EResultatAnnulation::Classe()));
    EXPECT_EQ(e->Message(), QStringLiteral("annulé"));
    EXPECT_TRUE(e->GetResultat() == annulation);
    EXPECT_THROW(e->Raise(), EResultatAnnulation);

    Ref<IResultat> erreur = Creer<TErreur>(QStringLiteral("échoué"));
    e = erreur->CreerException();
    EXPECT_EQ(&e->ClassType(), &EResultat::Classe());
    EXPECT_EQ(e->Message(), QStringLiteral("échoué"));
    try {
        e->Raise();
    } catch (const EResultatAnnulation&) {
        ADD_FAILURE() << "une erreur n'est pas une annulation";
    } catch (EResultat& leve) {
        EXPECT_TRUE(leve.GetResultat() == erreur);
        EXPECT_EQ(leve.Message(), QStringLiteral("échoué"));
    }

    e = Ref<IResultat>(Creer<TResultat>())->CreerException();
    EXPECT_EQ(&e->ClassType(), &EResultat::Classe());
    EXPECT_TRUE(e->Message().isEmpty());
}

TEST_F(Resultat, EResultatPrendUnResultatParent) {
    EResultat e(Creer<TErreur>(QStringLiteral("détail")).get());
    Ref<IResultat> parent = Creer<TErreur>(QStringLiteral("global"));
    e.AjouterResultatParent(parent.get());
    EXPECT_EQ(e.Message(), QStringLiteral("global"));
    EXPECT_TRUE(e.GetResultat() == parent);
    EXPECT_EQ(Messages(parent->GetResultats()), QStringList({"détail"}));

    EResultat vide;
    EXPECT_FALSE(vide.GetResultat());
    EXPECT_TRUE(vide.Message().isEmpty());
    Ref<IExceptionAvecResultat> avecResultat = Supports<IExceptionAvecResultat>(static_cast<IFSTout*>(&e));
    ASSERT_TRUE(avecResultat);
    EXPECT_TRUE(avecResultat->GetResultat() == parent);
}

TEST_F(Resultat, InstanciesLibereesAZeroQuelQueSoitLeDrapeau) {
    for (const TClasse* classe : {&TResultat::Classe(), &TResultatAvecTitre::Classe(), &TErreur::Classe(),
                                  &TErreurAnnulation::Classe()}) {
        SCOPED_TRACE(classe->FNom);
        Ref<IInstanciateur> instanciateur = DeclarerMetaInfoClasse(*classe).As<IInstanciateur>();
        ASSERT_TRUE(instanciateur);
        auto* objet = dynamic_cast<TObjetInterfacable*>(instanciateur->Instancier());
        ASSERT_TRUE(objet);
        EXPECT_EQ(&objet->ClassType(), classe);
        EXPECT_TRUE(objet->GetLibererAZero());
        EXPECT_TRUE(objet->EstConstruit());
        Ref<IInterface> reference(static_cast<IAvecConteneur*>(objet)); // frees it when dropped
    }
}
} // namespace resultat_test
