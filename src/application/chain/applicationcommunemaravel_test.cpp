#include "application/chain/applicationcommunemaravel.h"

#include "application/chain/modeexclusif.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/text/formatsettings.h"
#include "foundation/xml/documentxml.h"

#include <gtest/gtest.h>

using namespace zv;

namespace applicationcommunemaravel_test {

namespace {

class TModeExclusifEssai : public TImplemente<TObjetInterfacable, IConsultationEtatModeExclusif> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TModeExclusifEssai(bool AExclusif, bool AConsultation)
        : TImplemente(true), FExclusif(AExclusif), FConsultation(AConsultation) {}
    bool EstModeExclusif() override { return FExclusif; }
    bool EstConsultationTemporaire() override { return FConsultation; }

private:
    bool FExclusif, FConsultation;
};

} // namespace

// The XML layer passes its self-test; a writer without declaration fails it with the message.
TEST(VerificationsDemarrage, AutoTestXml) {
    EXPECT_NO_THROW(AutoTestXml({}));
    TOptionsEcritureXml sansDeclaration;
    sansDeclaration.Declaration = false;
    EXPECT_EQ(test::MessageDe([&] { AutoTestXml(sansDeclaration); }),
              QStringLiteral("Microsoft XML Core Services (MSXML) est introuvable ou trop ancien.\n"
                             "Veuillez effectuer les mises à jour Windows, y compris les mises à jour facultatives, "
                             "ou téléchargez une version plus récente de MSXML depuis ") +
                  AdresseTelechargementParseurXml() + QLatin1Char('.'));
}

// A short date format that does not read back (a month in letters) becomes "dd/MM/yyyy"; a
// readable one stays.
TEST(VerificationsDemarrage, FormatDateCourte) {
    struct TCas {
        const char* FFormat;
        QChar FSeparateur;
        bool FRelisible;
    };
    const TCas cas[] = {
        {"dd/mm/yyyy", '/', true}, {"d/m/yy", '/', true},         {"mm/dd/yyyy", '/', true},
        {"yyyy-mm-dd", '-', true}, {"dd mmmm yyyy", '/', false},  {"dddd", '/', false},
        {"dd/mmm/yyyy", '/', false}, {"ddmmyyyy", '/', false},
    };
    const TFormatSettings sauves = FormatSettings();
    TApplicationCommuneMaravel application(nullptr, nullptr);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FFormat);
        FormatSettings().ShortDateFormat = QString::fromUtf8(c.FFormat);
        FormatSettings().DateSeparator = c.FSeparateur;
        EXPECT_EQ(FormatDateCourteRelisible(FormatSettings()), c.FRelisible);
        application.VerifierFormatDate();
        EXPECT_EQ(FormatSettings().ShortDateFormat, c.FRelisible ? QString::fromUtf8(c.FFormat) : "dd/MM/yyyy");
        EXPECT_TRUE(FormatDateCourteRelisible(FormatSettings()));
    }
    FormatSettings() = sauves;
}

TEST(VerificationsDemarrage, QuestionsSurLeModeExclusif) {
    TApplicationCommuneMaravel application(nullptr, nullptr);
    using I = TypeInfoModeExclusif;
    EXPECT_FALSE(application.IsModeExclusifInfo(I::IME_PassageModeExclusifSupporte));
    EXPECT_FALSE(application.IsModeExclusifInfo(I::IME_ExclusifOn));
    struct TCas {
        bool FExclusif, FConsultation;
        bool FOn, FTemporaire;
    };
    for (const TCas c : {TCas{true, true, true, false}, TCas{false, true, false, true}, TCas{false, false, false, false}}) {
        const Ref<IConsultationEtatModeExclusif> etat = Creer<TModeExclusifEssai>(c.FExclusif, c.FConsultation);
        TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, etat.get());
        EXPECT_TRUE(application.IsModeExclusifInfo(I::IME_PassageModeExclusifSupporte));
        EXPECT_EQ(application.IsModeExclusifInfo(I::IME_ExclusifOn), c.FOn);
        EXPECT_EQ(application.IsModeExclusifInfo(I::IME_ConsultationTemporaire), c.FTemporaire);
        EXPECT_FALSE(application.IsModeExclusifInfo(I::IME_ChangementAutorise));
        TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
    }
    EXPECT_TRUE(application.ChangeModeExclusif(true, QStringLiteral("commande"), false));
}

} // namespace applicationcommunemaravel_test
