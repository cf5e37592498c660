// Call descriptions built from an interface's declaration: frame layout, modes, look-ups.

#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/serialisation/serialisateurparametretableau.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {

struct TypeFicheTest {
    int32_t X;
    QString Nom;
};
ZV_ARTICLE(TypeFicheTest, ZV_CHAMP(X), ZV_CHAMP(Nom))

class IDescriptionTest : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5E0C3D0A-7A43-4C53-9B1E-6F2B8D1F0A01}");
    virtual QString Traiter(int32_t AValeur, const QString& ANom, QList<int32_t>& AListe) = 0;
    virtual void Rien() = 0;
    virtual int32_t Compter() = 0;
    virtual QString Nommer() = 0;
    virtual double Mesurer(double AValeur, const double& ARef, const TypeFicheTest& AFiche, TypeFicheTest& AModifiee) = 0;
    virtual void Fiches(QList<TypeFicheTest>& AFiches, std::span<const int32_t> AValeurs) = 0;
    virtual void Echanger(int32_t& AEntreeSortie) = 0;
};

ZV_SERVICE_INVOCABLE(IDescriptionTest,
    ZV_METHODE(Traiter, "AValeur", "ANom", Sortant("AListe")),
    ZV_METHODE(Rien),
    ZV_METHODE(Compter),
    ZV_METHODE(Nommer),
    ZV_METHODE(Mesurer, "AValeur", "ARef", "AFiche", "AModifiee"),
    ZV_METHODE(Fiches, Sortant("AFiches"), "AValeurs"),
    ZV_METHODE(Echanger, "AEntreeSortie"))

} // namespace zv

using namespace zv;

namespace {

using enum TypeModeParametre;
using M = TypeModesParametre;

struct TParametreAttendu {
    const char* Nom;
    int32_t Offset;
    M Modes;
};

struct TMethodeAttendue {
    const char* Nom;
    int32_t TaillePile;
    int32_t OffsetInterface;
    bool ResultatDansEax;
    std::vector<TParametreAttendu> Parametres;
};

TEST(InfoServiceInvocable, DescriptionFromDeclarationLaysOutEachFrame) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IDescriptionTest>();
    EXPECT_EQ(info->GetGuid(), IDescriptionTest::IID);
    EXPECT_EQ(info->GetNom(), QStringLiteral("IDescriptionTest"));
    const std::vector<TMethodeAttendue> attendues = {
        {"QueryInterface", 12, 8, false, {}},
        {"_AddRef", 4, 8, false, {}},
        {"_Release", 4, 8, false, {}},
        {"Traiter", 20, 12, false,
         {{"Result", 8, {mpSortant, mpParReference}}, {"AValeur", 16, {mpEntrant}}, {"ANom", 20, {mpEntrant}},
          {"AListe", 24, {mpSortant, mpParReference}}}},
        {"Rien", 4, 8, false, {}},
        {"Compter", 4, 8, true, {{"Result", 0, {mpSortant}}}},
        {"Nommer", 8, 12, false, {{"Result", 8, {mpSortant, mpParReference}}}},
        // A float passed const stays by value; a const record larger than 4 bytes goes by reference.
        {"Mesurer", 32, 12, false,
         {{"Result", 8, {mpSortant, mpParReference}}, {"AValeur", 16, {mpEntrant}}, {"ARef", 24, {mpEntrant}},
          {"AFiche", 32, {mpEntrant, mpParReference}}, {"AModifiee", 36, {mpEntrant, mpSortant, mpParReference}}}},
        // An open array takes 8 bytes.
        {"Fiches", 16, 8, false, {{"AFiches", 12, {mpSortant, mpParReference}}, {"AValeurs", 16, {mpEntrant}}}},
        {"Echanger", 8, 8, false, {{"AEntreeSortie", 12, {mpEntrant, mpSortant, mpParReference}}}},
    };
    ASSERT_EQ(info->GetNombreMethodes(), int32_t(attendues.size()));
    for (int32_t m = 0; m < info->GetNombreMethodes(); ++m) {
        const TMethodeAttendue& attendue = attendues[size_t(m)];
        const TInfoMethodeServiceInvocable* methode = info->GetInfoMethodeDIndice(m);
        SCOPED_TRACE(attendue.Nom);
        EXPECT_EQ(methode->FNom, QString::fromLatin1(attendue.Nom));
        EXPECT_EQ(methode->FTaillePile, attendue.TaillePile);
        EXPECT_EQ(methode->FOffsetInterface, attendue.OffsetInterface);
        EXPECT_EQ(methode->FResultatDansEax, attendue.ResultatDansEax);
        EXPECT_EQ(methode->FAutorisationsSpeciales, 0);
        ASSERT_EQ(methode->GetNombreParametres(), int32_t(attendue.Parametres.size()));
        for (int32_t p = 0; p < methode->GetNombreParametres(); ++p) {
            const TInfoParametreServiceInvocable* parametre = methode->GetIEmeInfoParametre(p);
            EXPECT_EQ(parametre->FNom, QString::fromLatin1(attendue.Parametres[size_t(p)].Nom));
            EXPECT_EQ(parametre->FOffset, attendue.Parametres[size_t(p)].Offset) << parametre->FNom.toStdString();
            EXPECT_TRUE(parametre->FModes == attendue.Parametres[size_t(p)].Modes) << parametre->FNom.toStdString();
            EXPECT_TRUE(parametre->FSerialisateur) << parametre->FNom.toStdString();
        }
    }
}

// The frame sizes computed by the templates are those of the serialisers.
TEST(InfoServiceInvocable, FrameSizesAgreeWithSerialisers) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IDescriptionTest>();
    for (int32_t m = 3; m < info->GetNombreMethodes(); ++m) {
        const TInfoMethodeServiceInvocable* methode = info->GetInfoMethodeDIndice(m);
        for (int32_t p = 0; p < methode->GetNombreParametres(); ++p) {
            const TInfoParametreServiceInvocable* parametre = methode->GetIEmeInfoParametre(p);
            if (parametre->FOffset == 0 || parametre->FModes.Contient(mpParReference))
                continue;
            const int32_t fin = p + 1 < methode->GetNombreParametres() ? methode->GetIEmeInfoParametre(p + 1)->FOffset
                                                                       : methode->FTaillePile + 8;
            EXPECT_EQ(fin - parametre->FOffset, parametre->TailleSurPile()) << parametre->FNom.toStdString();
        }
    }
}

TEST(InfoServiceInvocable, ModesFollowTheFlagsFirstRuleWinning) {
    using D = TypeDrapeauParametre;
    using F = TypeDrapeauxParametre;
    struct TCas {
        F Drapeaux;
        int32_t Taille;
        bool Reel;
        M Modes;
    };
    const TCas cas[] = {
        {{}, 4, false, {mpEntrant}},
        {{D::pfAddress}, 4, false, {mpEntrant, mpSortant}},
        {{D::pfVar}, 4, false, {mpEntrant, mpSortant, mpParReference}},
        {{D::pfVar, D::pfArray}, 8, false, {mpEntrant, mpSortant, mpParReference}},
        {{D::pfConst}, 8, false, {mpEntrant, mpParReference}},
        {{D::pfConst}, 4, false, {mpEntrant}},
        {{D::pfConst}, 8, true, {mpEntrant}},
        {{D::pfConst, D::pfArray}, 8, false, {mpEntrant}},
        {{D::pfOut}, 4, false, {mpSortant, mpParReference}},
        {{D::pfArray}, 8, false, {}},
        {{D::pfAddress, D::pfReference}, 4, false, {}},
    };
    for (const TCas& c : cas)
        EXPECT_TRUE(ModesDeDrapeaux(c.Drapeaux, c.Taille, c.Reel) == c.Modes);
}

TEST(InfoServiceInvocable, MethodFoundByNameIgnoringCase) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IDescriptionTest>();
    ASSERT_NE(info->GetInfoMethodeDeNom(QStringLiteral("traiter")), nullptr);
    EXPECT_EQ(info->GetInfoMethodeDeNom(QStringLiteral("traiter"))->FNom, QStringLiteral("Traiter"));
    EXPECT_EQ(info->GetInfoMethodeDeNom(QStringLiteral("TRAITER")), info->GetInfoMethodeDIndice(3));
    EXPECT_EQ(info->GetInfoMethodeDeNom(QStringLiteral("Absente")), nullptr);
}

TEST(InfoServiceInvocable, SansParametreSortant) {
    const Ref<IInfoServiceInvocable> complet = InfoServiceInvocable<IDescriptionTest>();
    EXPECT_FALSE(complet->SansParametreSortant(false)); // AListe only comes back
    EXPECT_FALSE(complet->SansParametreSortant(true));

    auto* info = CreerObjet<TInfoServiceInvocable>();
    const Ref<IInfoServiceInvocable> garde(info);
    auto methode = std::make_unique<TInfoMethodeServiceInvocable>();
    methode->CreerInfoParametres(1);
    methode->GetIEmeInfoParametre(0)->FModes = {mpEntrant, mpSortant, mpParReference};
    info->FMethodes.push_back(std::move(methode));
    EXPECT_TRUE(info->SansParametreSortant(false)); // what comes back also goes
    EXPECT_FALSE(info->SansParametreSortant(true));
    info->GetInfoMethodeDIndice(0)->GetIEmeInfoParametre(0)->FModes = {mpEntrant};
    EXPECT_TRUE(info->SansParametreSortant(true));
}

TEST(InfoServiceInvocable, DottedNamesReachRecordFieldsAndArrayElements) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IDescriptionTest>();
    TInfoMethodeServiceInvocable* mesurer = info->GetInfoMethodeDeNom(QStringLiteral("Mesurer"));
    TInfoMethodeServiceInvocable* fiches = info->GetInfoMethodeDeNom(QStringLiteral("Fiches"));

    TypeListeInfoParametresServiceInvocable chaine;
    ASSERT_TRUE(fiches->GetListeInfoParametreDeNom(QStringLiteral("afiches.elements.nom"), chaine));
    ASSERT_EQ(chaine.Nombre(), 3);
    EXPECT_EQ(chaine.Item(0)->FNom, QStringLiteral("Nom")); // deepest first
    EXPECT_EQ(chaine.Item(1)->FNom, QStringLiteral("Elements"));
    EXPECT_TRUE(chaine.Item(1)->FPlusieursParametres);
    EXPECT_EQ(chaine.Item(2)->FNom, QStringLiteral("AFiches"));

    const TInfoParametreServiceInvocable* nom = mesurer->GetInfoParametre(QStringLiteral("AFiche.Nom"));
    ASSERT_NE(nom, nullptr);
    EXPECT_EQ(nom->FOffset, int32_t(offsetof(TypeFicheTest, Nom)));
    EXPECT_EQ(mesurer->GetInfoParametre(QStringLiteral("AValeur")), mesurer->GetIEmeInfoParametre(1));
    // Names that designate nothing: an absent field, a sub-name of a value without any, an array
    // part other than "Elements".
    EXPECT_EQ(mesurer->GetInfoParametre(QStringLiteral("AFiche.Absent")), nullptr);
    EXPECT_EQ(mesurer->GetInfoParametre(QStringLiteral("AValeur.X")), nullptr);
    EXPECT_EQ(fiches->GetInfoParametre(QStringLiteral("AFiches.Nom")), nullptr);

    // A specialised serialiser replaces the designated one; an unknown name raises.
    const Ref<ISerialisateurParametre> special = CreerSerialisateurRaw(24);
    mesurer->SetSerialisateurParametre(QStringLiteral("AFiche.Nom"), special.get());
    EXPECT_EQ(nom->FSerialisateur, special);
    EXPECT_EQ(test::MessageDe([&] { mesurer->SetSerialisateurParametre(QStringLiteral("Absent"), special.get()); }),
              QStringLiteral("Paramètre Absent inconnu dans la méthode Mesurer"));
}

} // namespace
