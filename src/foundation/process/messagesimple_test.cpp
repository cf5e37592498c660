#include "foundation/process/messagesimple.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace zv;

namespace messagesimple_test {

namespace {

// Records the arguments of the last message.
class TGestionEnregistreuse : public TImplemente<TObjetInterfacable, IGestionMessageSimple> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionEnregistreuse() : TImplemente(true) {}

    int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                            uint16_t ABoutons, QWidget* AControle, bool AAjusterLargeur, bool ALibererApresUsage,
                            uint8_t AModeEmpilage) override {
        ++FAppels;
        FAfficher = AAfficher;
        FMessage = AMessage;
        FTitre = ATitre;
        FGenre = AGenre;
        FBoutons = ABoutons;
        FControle = AControle;
        FAjusterLargeur = AAjusterLargeur;
        FLibererApresUsage = ALibererApresUsage;
        FModeEmpilage = AModeEmpilage;
        return 2;
    }
    int32_t AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai, uint8_t AGenre,
                                     uint16_t ABoutons, uint8_t AOption1, uint8_t AOption2) override {
        ++FAppels;
        FMessage = AMessage;
        FTitre = ATitre;
        FDelai = ADelai;
        FGenre = AGenre;
        FBoutons = ABoutons;
        FOptions = {AOption1, AOption2};
        return 7;
    }
    bool GetIndicateur() override { return true; }

    int FAppels = 0;
    bool FAfficher = false, FAjusterLargeur = true, FLibererApresUsage = false;
    QString FMessage, FTitre;
    uint8_t FGenre = 99, FModeEmpilage = 99;
    uint16_t FBoutons = 0;
    QWidget* FControle = reinterpret_cast<QWidget*>(1);
    uint32_t FDelai = 0;
    std::pair<uint8_t, uint8_t> FOptions;
};

// Registers a stack over a recording handler in the dictionary of extensions for one test.
class MessageSimple : public ::testing::Test {
protected:
    void SetUp() override {
        FGestion = Creer<TGestionEnregistreuse>();
        FPile = Creer<TPileGestionMessageSimple>(FGestion.get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

    Ref<TGestionEnregistreuse> FGestion;
    Ref<IPileGestionMessageSimple> FPile;
};

} // namespace

TEST_F(MessageSimple, LesRoutinesCourtesPassentLeursArguments) {
    struct Cas {
        const char* nom;
        std::function<void()> routine;
        const char* titre;
        uint8_t genre;
        uint16_t boutons;
    };
    const QString m = QStringLiteral("Le message");
    const QString t = QStringLiteral("Le titre");
    const Cas cas[] = {
        {"QuestionOuiNonSimple", [&] { EXPECT_EQ(QuestionOuiNonSimple(m, t), 2); }, "Le titre", 1, 3},
        {"MessageSimpleAvecTitre", [&] { MessageSimpleAvecTitre(m, t); }, "Le titre", 0, 8},
        {"MessageSimpleInformation", [&] { MessageSimpleInformation(m); }, "", 3, 8},
        {"MessageSimpleInformationAvecTitre", [&] { MessageSimpleInformationAvecTitre(m, t); }, "Le titre", 3, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FGestion->FAppels = 0;
        c.routine();
        EXPECT_EQ(FGestion->FAppels, 1);
        EXPECT_TRUE(FGestion->FAfficher);
        EXPECT_EQ(FGestion->FMessage, m);
        EXPECT_EQ(FGestion->FTitre, QString::fromUtf8(c.titre));
        EXPECT_EQ(FGestion->FGenre, c.genre);
        EXPECT_EQ(FGestion->FBoutons, c.boutons);
        EXPECT_EQ(FGestion->FControle, nullptr);
        EXPECT_FALSE(FGestion->FAjusterLargeur);
        EXPECT_TRUE(FGestion->FLibererApresUsage);
        EXPECT_EQ(FGestion->FModeEmpilage, 0);
    }
}

TEST_F(MessageSimple, MessageAvecDelaiVaAuSommet) {
    EXPECT_EQ(AfficherMessageSimpleAvecDelai(QStringLiteral("m"), QStringLiteral("t"), 10000, 3, 8, 1, 2), 7);
    EXPECT_EQ(FGestion->FDelai, 10000u);
    EXPECT_EQ(FGestion->FGenre, 3);
    EXPECT_EQ(FGestion->FBoutons, 8);
    EXPECT_EQ(FGestion->FOptions, std::make_pair(uint8_t(1), uint8_t(2)));
}

TEST_F(MessageSimple, UnCallbackEmpileRecoitLesMessagesJusquADepiler) {
    QStringList journal;
    FPile->Empiler(Creer<TGestionMessageSimpleCallback>(
                       [&](const QString& AMessage, const QString& ATitre, uint8_t AGenre) {
                           journal << QStringLiteral("%1|%2|%3").arg(AMessage, ATitre).arg(AGenre);
                           return 7;
                       },
                       [&](const QString& AMessage, const QString&, uint8_t) { journal << QStringLiteral("délai ") + AMessage; },
                       true)
                       .get());
    EXPECT_EQ(QuestionOuiNonSimple(QStringLiteral("Continuer ?"), QStringLiteral("Question")), 7);
    EXPECT_EQ(AfficherMessageSimpleAvecDelai(QStringLiteral("attente"), QString(), 10, 3, 8, 0, 0), 0);
    EXPECT_EQ(journal, QStringList({QStringLiteral("Continuer ?|Question|1"), QStringLiteral("délai attente")}));
    EXPECT_EQ(FGestion->FAppels, 0);

    FPile->Depiler();
    EXPECT_EQ(QuestionOuiNonSimple(QStringLiteral("Continuer ?"), QStringLiteral("Question")), 2);
    EXPECT_EQ(FGestion->FAppels, 1);
    EXPECT_EQ(journal.size(), 2);
}

TEST_F(MessageSimple, SansInterlocuteurUneQuestionNeRepondJamaisOui) {
    int32_t reponse = 0;
    std::thread([&] { reponse = QuestionOuiNonSimple(QStringLiteral("?"), QString()); }).join();
    EXPECT_EQ(reponse, 7);
    std::thread([&] { reponse = AfficherMessageSimpleAvecDelai(QStringLiteral("?"), QString(), 10, 3, 8, 0, 0); }).join();
    EXPECT_EQ(reponse, 6);
    EXPECT_EQ(FGestion->FAppels, 0);

    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    EXPECT_FALSE(PileGestionMessageSimple());
    // A question: No when offered, else Cancel; a notice answers 6.
    EXPECT_EQ(QuestionOuiNonSimple(QStringLiteral("?"), QString()), 7);
    EXPECT_EQ(AfficherMessageSimple(true, QStringLiteral("?"), QString(), 1, 0b1001, nullptr, false, true, 0), 2);
    EXPECT_EQ(AfficherMessageSimple(true, QStringLiteral("?"), QString(), 2, 0b0001, nullptr, false, true, 0), 2);
    EXPECT_EQ(AfficherMessageSimple(true, QStringLiteral("!"), QString(), 3, 0b1000, nullptr, false, true, 0), 6);
    EXPECT_EQ(AfficherMessageSimpleAvecDelai(QStringLiteral("?"), QString(), 10, 3, 8, 0, 0), 6);
    EXPECT_EQ(AfficherMessageSimpleAvecDelai(QStringLiteral("?"), QString(), 10, 1, 3, 0, 0), 7);
    EXPECT_EQ(FGestion->FAppels, 0);
}

TEST(PileGestionMessageSimple, PileDesequilibree) {
    const QString attendu = QStringLiteral("Opération en file d'attente ou pile déséquilibrée");
    Ref<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(nullptr);
    const std::function<void()> operations[] = {
        [&] { pile->Depiler(); },
        [&] { pile->AfficherMessage(true, QStringLiteral("m"), QString(), 0, 8, nullptr, false, true, 0); },
        [&] { pile->AfficherMessageAvecDelai(QStringLiteral("m"), QString(), 10, 0, 8, 0, 0); },
    };
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "pas d'exception";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), attendu);
        }
    }
    EXPECT_FALSE(pile->GetIndicateur());
}

TEST(PileGestionMessageSimple, GestionnaireNulEtCallbacksAbsents) {
    // A handler pushed as none answers a question No, a notice 6, and 0 for the delayed message.
    Ref<IPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>(nullptr);
    pile->Empiler(nullptr);
    EXPECT_EQ(pile->AfficherMessage(true, QStringLiteral("m"), QString(), 1, 3, nullptr, false, true, 0), 7);
    EXPECT_EQ(pile->AfficherMessage(true, QStringLiteral("m"), QString(), 3, 8, nullptr, false, true, 0), 6);
    EXPECT_EQ(pile->AfficherMessageAvecDelai(QStringLiteral("m"), QString(), 10, 3, 8, 0, 0), 0);

    // A callback handler without callbacks answers 6 and 0.
    Ref<IGestionMessageSimple> gestion = Creer<TGestionMessageSimpleCallback>(nullptr, nullptr, true);
    pile->Empiler(gestion.get());
    EXPECT_EQ(pile->AfficherMessage(true, QStringLiteral("m"), QString(), 1, 3, nullptr, false, true, 0), 6);
    EXPECT_EQ(pile->AfficherMessageAvecDelai(QStringLiteral("m"), QString(), 10, 3, 8, 0, 0), 0);
    EXPECT_TRUE(gestion->GetIndicateur());
}
} // namespace messagesimple_test
