// A small database as a base-file layer drives it: sites, rooms, teachers and lessons, with
// references by number, by identifier and by genre; changes made through the checked operations,
// each told to the publisher before and after; transactions opened on every table at once.

#include "records/database/basexi.h"

#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/publisherbasexi.h"
#include "records/database/testsupportbasexi.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace basexi_exemple_test {
namespace {

enum class TGenreRessourceEx : uint8_t { grSalle, grProf };
ZV_ENUMERATION(TGenreRessourceEx, grSalle, grProf)

struct TypeSiteEx {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSiteEx, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeSalleEx {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Site = 0; // number of a site
};
ZV_ARTICLE(TypeSalleEx, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Site))

struct TypeProfEx {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t SalleAttitree = 0; // identifier of a room, 0 allowed
};
ZV_ARTICLE(TypeProfEx, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(SalleAttitree))

struct TypeCoursEx {
    uint32_t Ident = 0;
    QString Nom;
    TGenreRessourceEx Genre = TGenreRessourceEx::grSalle;
    uint32_t Ressource = 0; // number of a room or a teacher, by genre
};
ZV_ARTICLE(TypeCoursEx, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Genre), ZV_CHAMP(Ressource))

class TBaseExemple;

class TXiSitesEx : public TXiClientServeur<TypeSiteEx> {
    ZV_CLASSE(TXiSitesEx, TXiClientServeur<TypeSiteEx>)
};

class TXiSallesEx : public TXiClientServeur<TypeSalleEx> {
    ZV_CLASSE(TXiSallesEx, TXiClientServeur<TypeSalleEx>)
public:
    explicit TXiSallesEx(TBaseExemple* ABase) : FBase(ABase) {}
    void DeclarerReferences() override;

private:
    TBaseExemple* FBase;
};

class TXiProfsEx : public TXiClientServeur<TypeProfEx> {
    ZV_CLASSE(TXiProfsEx, TXiClientServeur<TypeProfEx>)
public:
    explicit TXiProfsEx(TBaseExemple* ABase) : FBase(ABase) {}
    void DeclarerReferences() override;

private:
    TBaseExemple* FBase;
};

class TXiCoursEx : public TXiClientServeur<TypeCoursEx> {
    ZV_CLASSE(TXiCoursEx, TXiClientServeur<TypeCoursEx>)
public:
    void DeclarerReferences() override {
        DeclarerReferenceParGenre(TypeInfo<TGenreRessourceEx>(), false, false, QStringLiteral("Genre"),
                                  QStringLiteral("Ressource"));
    }
};

class TBaseExemple : public TBaseXi {
    ZV_CLASSE(TBaseExemple, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TXiSitesEx* FSites = nullptr;
    TXiSallesEx* FSalles = nullptr;
    TXiProfsEx* FProfs = nullptr;
    TXiCoursEx* FCours = nullptr;

protected:
    void DeclarerTables() override {
        FCours = AjouterTable(CreerObjet<TXiCoursEx>());
        FProfs = AjouterTable(CreerObjet<TXiProfsEx>(this));
        FSalles = AjouterTable(CreerObjet<TXiSallesEx>(this));
        FSites = AjouterTable(CreerObjet<TXiSitesEx>());
    }
    void DeclarerGenres() override {
        AssocGenres()->Ajouter(TGenreRessourceEx::grSalle, FSalles);
        AssocGenres()->Ajouter(TGenreRessourceEx::grProf, FProfs);
    }
};

void TXiSallesEx::DeclarerReferences() {
    DeclarerReference(QStringLiteral("Site"), FBase->FSites, false);
}

void TXiProfsEx::DeclarerReferences() {
    DeclarerReferenceParIdent(QStringLiteral("SalleAttitree"), FBase->FSalles, true);
}

// Changes a table the way the base-file layer does: the publisher is told before and after.
class TEcrivain {
public:
    explicit TEcrivain(TBaseExemple& ABase) : FPublisher(*ABase.Publisher()) {}

    template <class T>
    uint32_t Creer(TXiClientServeur<T>& ATable, const T& AArticle) {
        FPublisher.NotifierTable(&ATable, TypeOperation::cNotifAvantCreation, nullptr, 0);
        const uint32_t numero = ATable.Ajouter(AArticle);
        FPublisher.NotifierTable(&ATable, TypeOperation::cNotifApresCreation, nullptr, numero);
        return numero;
    }
    template <class T>
    void Modifier(TXiClientServeur<T>& ATable, uint32_t ANumero, const T& AArticle) {
        FPublisher.NotifierTable(&ATable, TypeOperation::cNotifAvantModification, nullptr, ANumero);
        ATable.ModifierArticle(ANumero, AArticle);
        FPublisher.NotifierTable(&ATable, TypeOperation::cNotifApresModification, nullptr, ANumero);
    }
    // After a deletion the path carries no number; the argument does.
    void Supprimer(TXiClientServeur_& ATable, uint32_t ANumero) {
        FPublisher.NotifierTable(&ATable, TypeOperation::cNotifAvantSuppression, nullptr, ANumero);
        ATable.Supprimer(ANumero);
        FPublisher.NotifierTable(&ATable, TypeOperation::cNotifApresSuppression, &ANumero, 0);
    }

private:
    TPublisherBaseXi& FPublisher;
};

// Writes down each event it receives: its name, the operation and record it decodes, the suffix.
struct TAbonne {
    QString FNom;
    QStringList* FJournal;
    void Sur(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
        QStringList suffixe(AEvenement.begin(), AEvenement.end());
        QString texte = FNom + QLatin1Char(':') + suffixe.join(QLatin1Char('/'));
        if (AArg)
            texte += QLatin1Char('=') + QString::number(*static_cast<uint32_t*>(AArg));
        FJournal->append(texte);
    }
    TypeCallbackNotification Callback() { return CallbackNotification<&TAbonne::Sur>(this); }
};

class BaseXiExemple : public ::testing::Test {
protected:
    BaseXiExemple() {
        FNord = FEcrivain.Creer(*FBase->FSites, TypeSiteEx{0, QStringLiteral("Nord")});
        FSud = FEcrivain.Creer(*FBase->FSites, TypeSiteEx{0, QStringLiteral("Sud")});
        FA101 = FEcrivain.Creer(*FBase->FSalles, TypeSalleEx{0, QStringLiteral("A101"), FNord});
    }

    std::unique_ptr<TBaseExemple> FBase = CreerBaseXi<TBaseExemple>(0);
    TEcrivain FEcrivain{*FBase};
    QStringList FJournal;
    uint32_t FNord = 0, FSud = 0, FA101 = 0;
};

TEST_F(BaseXiExemple, ReferencesRefuseesSansCascade) {
    // Pointing nowhere: by number, by identifier, by genre.
    EXPECT_THROW(FEcrivain.Creer(*FBase->FSalles, TypeSalleEx{0, QStringLiteral("B1"), 9}),
                 EExceptionReferencementInvalide);
    const uint32_t identA101 = FBase->FSalles->IdentDepuisNumero(FA101);
    EXPECT_THROW(FEcrivain.Creer(*FBase->FProfs, TypeProfEx{0, QStringLiteral("Martin"), identA101 + 1}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(FEcrivain.Creer(*FBase->FCours, TypeCoursEx{0, QStringLiteral("Maths"), TGenreRessourceEx::grProf, 1}),
                 EExceptionReferencementInvalide);
    EXPECT_EQ(FBase->FSalles->NbArticles(), 1);
    EXPECT_EQ(FBase->FProfs->NbArticles(), 0);
    EXPECT_EQ(FBase->FCours->NbArticles(), 0);

    const uint32_t martin = FEcrivain.Creer(*FBase->FProfs, TypeProfEx{0, QStringLiteral("Martin"), identA101});
    const uint32_t maths = FEcrivain.Creer(*FBase->FCours, TypeCoursEx{0, QStringLiteral("Maths"),
                                                                      TGenreRessourceEx::grProf, martin});
    // Deleting a referenced record is refused, and nothing else goes with it.
    EXPECT_THROW(FEcrivain.Supprimer(*FBase->FSites, FNord), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FEcrivain.Supprimer(*FBase->FSalles, FA101), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FEcrivain.Supprimer(*FBase->FProfs, martin), EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(FBase->FSites->NbArticles(), 2);
    EXPECT_EQ(FBase->FSalles->ArticleExistant(FA101).Site, FNord);
    EXPECT_EQ(FBase->FProfs->ArticleExistant(martin).SalleAttitree, identA101);

    // Moving the room to the other site frees the first; the lesson goes, then its teacher.
    FEcrivain.Modifier(*FBase->FSalles, FA101, TypeSalleEx{identA101, QStringLiteral("A101"), FSud});
    FEcrivain.Supprimer(*FBase->FSites, FNord);
    FEcrivain.Supprimer(*FBase->FCours, maths);
    FEcrivain.Supprimer(*FBase->FProfs, martin);
    EXPECT_EQ(FBase->FSites->NbArticles(), 1);
    EXPECT_EQ(FBase->FSalles->NbArticles(), 1);
    EXPECT_EQ(FBase->FProfs->NbArticles(), 0);
}

TEST_F(BaseXiExemple, EvenementsDuCheminLePlusPrecisALaRacine) {
    TAbonne article{QStringLiteral("article"), &FJournal}, table{QStringLiteral("table"), &FJournal},
        toutes{QStringLiteral("toutes"), &FJournal}, racine{QStringLiteral("racine"), &FJournal};
    TPublisherBaseXi& publisher = *FBase->Publisher();
    const uint32_t prochain = FBase->FSalles->ProchainNumero();
    publisher.AbonnerTable(FBase->FSalles, TypeOperation::cNotifApresCreation, prochain, article.Callback());
    publisher.AbonnerTable(FBase->FSalles, TypeOperation::cNotifGenerique, 0, table.Callback());
    publisher.AbonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, toutes.Callback());
    publisher.AbonnerATout(racine.Callback());

    EXPECT_EQ(FEcrivain.Creer(*FBase->FSalles, TypeSalleEx{0, QStringLiteral("B2"), FSud}), prochain);
    const QString n = QString::number(prochain);
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("table:AvantCreation"),
                                     QStringLiteral("toutes:TXiSallesEx/AvantCreation"),
                                     QStringLiteral("racine:XICS/TXiSallesEx/AvantCreation"),
                                     QStringLiteral("article:"),
                                     QStringLiteral("table:ApresCreation/") + n,
                                     QStringLiteral("toutes:TXiSallesEx/ApresCreation/") + n,
                                     QStringLiteral("racine:XICS/TXiSallesEx/ApresCreation/") + n}));

    FJournal.clear();
    FEcrivain.Supprimer(*FBase->FSalles, prochain);
    EXPECT_EQ(FJournal.at(3), QStringLiteral("table:ApresSuppression=") + n);
    uint32_t numero = 99;
    const QStringList suffixe{QStringLiteral("ApresSuppression")};
    EXPECT_EQ(TPublisherStd::OpEtArticle({suffixe.constData(), 1}, numero), TypeOperation::cNotifApresSuppression);
    EXPECT_EQ(numero, 0u);
}

TEST_F(BaseXiExemple, AucunEvenementConstruitSansAbonneNiEnSimulation) {
    TAbonne racine{QStringLiteral("racine"), &FJournal}, salles{QStringLiteral("salles"), &FJournal};
    TPublisherBaseXi& publisher = *FBase->Publisher();
    // A root subscriber would receive any event built: none is for a table nobody follows.
    publisher.AbonnerATout(racine.Callback());
    FEcrivain.Creer(*FBase->FSites, TypeSiteEx{0, QStringLiteral("Est")});
    EXPECT_TRUE(FJournal.isEmpty());

    publisher.AbonnerTable(FBase->FSalles, TypeOperation::cNotifGenerique, 0, salles.Callback());
    FEcrivain.Creer(*FBase->FSites, TypeSiteEx{0, QStringLiteral("Ouest")});
    EXPECT_TRUE(FJournal.isEmpty());

    Ref<test::TBaseTransMemoire> fournisseur = Creer<test::TBaseTransMemoire>(*FBase);
    TSetupBaseXi::SetTransactionBase(*FBase, fournisseur.get());
    {
        Ref<ITransactionBase> simulation = FBase->DebuterTransaction(true);
        const uint32_t b3 = FEcrivain.Creer(*FBase->FSalles, TypeSalleEx{0, QStringLiteral("B3"), FSud});
        EXPECT_TRUE(FJournal.isEmpty());
        EXPECT_EQ(FBase->FSalles->NbArticles(), 2);
        simulation->Annuler();
        EXPECT_FALSE(FBase->FSalles->Existe(b3));
    }
    FEcrivain.Creer(*FBase->FSalles, TypeSalleEx{0, QStringLiteral("B3"), FSud});
    EXPECT_EQ(FJournal.size(), 4);
    TSetupBaseXi::SetTransactionBase(*FBase, nullptr);
}

TEST_F(BaseXiExemple, TransactionAnnuleeRestaureArticlesEtIdentifiants) {
    const int32_t dernierIdentSalles = FBase->FSalles->DernierIdent();
    const int32_t dernierIdentSites = FBase->FSites->DernierIdent();
    TypeTransactionBaseXi transaction;
    TSetupBaseXi::DebuterTransactionXi(*FBase, transaction);
    const uint32_t est = FEcrivain.Creer(*FBase->FSites, TypeSiteEx{0, QStringLiteral("Est")});
    FEcrivain.Creer(*FBase->FSalles, TypeSalleEx{0, QStringLiteral("E1"), est});
    FEcrivain.Modifier(*FBase->FSalles, FA101, TypeSalleEx{FBase->FSalles->IdentDepuisNumero(FA101),
                                                           QStringLiteral("A101 bis"), FSud});
    FEcrivain.Supprimer(*FBase->FSites, FNord);
    transaction.Rollback();

    EXPECT_EQ(FBase->FSites->NbArticles(), 2);
    EXPECT_EQ(FBase->FSites->ArticleExistant(FNord).Nom, QStringLiteral("Nord"));
    EXPECT_EQ(FBase->FSalles->NbArticles(), 1);
    EXPECT_EQ(FBase->FSalles->ArticleExistant(FA101).Nom, QStringLiteral("A101"));
    EXPECT_EQ(FBase->FSalles->ArticleExistant(FA101).Site, FNord);
    EXPECT_EQ(FBase->FSalles->DernierIdent(), dernierIdentSalles);
    EXPECT_EQ(FBase->FSites->DernierIdent(), dernierIdentSites);
    // References still hold after the rollback.
    EXPECT_THROW(FEcrivain.Supprimer(*FBase->FSites, FNord), EExceptionReferencementArticleSurSuppression);
    // The identifiers the cancelled transaction handed out are handed out again.
    const uint32_t ouest = FEcrivain.Creer(*FBase->FSites, TypeSiteEx{0, QStringLiteral("Ouest")});
    EXPECT_EQ(FBase->FSites->IdentDepuisNumero(ouest), uint32_t(dernierIdentSites + 1));
}

} // namespace
} // namespace basexi_exemple_test
} // namespace zv
