// Client routines of the letter and SMS services, by shape, against services of the tests on an
// open base.

#include "preferences/clients/clientsmessages.h"

#include "application/chain/modeexclusif.h"
#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportservicesmessages.h"

#include <gtest/gtest.h>

namespace zv {
namespace clientsmessages_test {

class TResultatRefus : public TResultat {
public:
    TResultatRefus() : TResultat(true) {}
    QString GetMessage() override { return QStringLiteral("refusé"); }
    bool EstErreur() override { return true; }
};

class TEtatConsultation : public TImplemente<TObjetInterfacable, IConsultationEtatModeExclusif> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TEtatConsultation() : TImplemente(true) {}
    bool EstModeExclusif() override { return false; }
    bool EstConsultationTemporaire() override { return FConsultation; }
    bool FConsultation = true;
};

class TSMSType : public test::TServiceSMSTypeEssai {
public:
    using TServiceSMSTypeEssai::TServiceSMSTypeEssai;
    Ref<IResultat> Creer(TypeOrigineCreationSMSType, TypeGenreIndividu, TypeCategorieMessage, const QString&,
                         const QString&, const TypeOptionsVisibiliteMessage&, uint32_t& ANumeroCree) override {
        FAppels.append(QStringLiteral("Creer"));
        ANumeroCree = 12;
        return FResultat;
    }
};

struct ClientsMessages : ::testing::Test {
    test::TBaseOuverteEssai FBase;
};

TEST_F(ClientsMessages, TemplateFilesAreNotReplacedWhileTheBaseIsOnlyConsulted) {
    const Ref<test::TServiceLettreTypeEssai> service = CreerService<test::TServiceLettreTypeEssai>(FBase.Proxies());
    const Ref<TEtatConsultation> etat = zv::Creer<TEtatConsultation>();
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID,
                                                      static_cast<IConsultationEtatModeExclusif*>(etat.get()));
    TFluxSerialisable flux;
    EXPECT_FALSE(clientslettrestypes::ModifierStreamFichier(3, &flux, false));
    EXPECT_FALSE(clientslettrestypes::ModifierEnregistrementStreamFichier(3, &flux));
    EXPECT_TRUE(service->FAppels.isEmpty());
    // The other routines of the interface are not guarded.
    EXPECT_TRUE(clientslettrestypes::ModifierEntete(3, 1));
    etat->FConsultation = false;
    EXPECT_TRUE(clientslettrestypes::ModifierEnregistrementStreamFichier(3, &flux));
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
    EXPECT_EQ(service->FAppels, (QStringList{QStringLiteral("ModifierEntete"), QStringLiteral("ModifierEnregistrementStreamFichier")}));
}

TEST_F(ClientsMessages, JudgedRoutinesAnswerFalseOnARefusal) {
    const Ref<TSMSType> types = CreerService<TSMSType>(FBase.Proxies());
    const Ref<test::TServiceSMSEnvoyeEssai> envoyes = CreerService<test::TServiceSMSEnvoyeEssai>(FBase.Proxies());
    uint32_t cree = 0;
    EXPECT_TRUE(clientssmstypes::Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur, TypeGenreIndividu::GI_Etudiant,
                                       TypeCategorieMessage::CM_Divers, QStringLiteral("L"), QStringLiteral("T"), {}, cree));
    EXPECT_EQ(cree, 12u) << "the created number is the caller's";
    types->FResultat = zv::Creer<TResultatRefus>();
    EXPECT_FALSE(clientssmstypes::ModifierTexte(12, QStringLiteral("U")));
    EXPECT_FALSE(clientssmstypes::ModifierProposeParDefautTableau({12}, true));
    envoyes->FResultat = zv::Creer<TResultatRefus>();
    EXPECT_FALSE(clientssmsenvoyes::ModifierEtat(1, 0, QString(), 0.0));
    uint32_t sms = 0;
    EXPECT_FALSE(clientssmsenvoyes::Creer(QStringLiteral("id"), TDateTime(1), TypeGenreIndividu::GI_Etudiant, QString(), QString(), 1,
                                          TypeGenreIndividu::GI_Parent, QString(), QString(), 2, QString(), 0, QStringLiteral("T"), sms));
    // An empty array calls nothing.
    envoyes->FAppels.clear();
    EXPECT_TRUE(clientssmsenvoyes::SupprimerTableau({}));
    EXPECT_TRUE(envoyes->FAppels.isEmpty());
}

TEST_F(ClientsMessages, WithoutTheServiceEveryRoutineAnswersFalse) {
    TFluxSerialisable* flux = nullptr;
    EXPECT_FALSE(clientslettresenvoyees::Supprimer(1));
    EXPECT_FALSE(clientslettresenvoyees::RecupererStreamFichier(1, flux));
    EXPECT_FALSE(clientslettrestypes::RestaurerLettreOriginale(1));
    EXPECT_FALSE(clientssmstypes::Supprimer(1));
    EXPECT_FALSE(clientssmsenvoyes::SupprimerTableau({1}));
}

} // namespace clientsmessages_test
} // namespace zv
