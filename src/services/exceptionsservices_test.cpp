// The results and exceptions of the services as another process receives them: rebuilt as their
// class by name, with their own fields.

#include "services/exceptionsservices.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "services/testsupportservices.h"
#include "storage/sessions/contexteserialisation.h"

#include <gtest/gtest.h>

#include <memory>

namespace zv {
namespace exceptionsservices_test {
namespace {

class ExceptionsServices : public ::testing::Test {
protected:
    ExceptionsServices() : FContexte(Creer<TContexteSerialisation>()) {
        FContexte->SetObjetNomme(QStringLiteral("BaseXi"), &FBase.Xi());
    }
    // AObjet written, then read back by its class name.
    std::unique_ptr<TObject> Relire(TObject* AObjet) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        formateur.SetContexte(FContexte.get());
        formateur.EcrireInstance(AObjet, TFSTout::Filtre());
        flux.SetPosition(0);
        return formateur.LireInstance(TFSTout::Filtre(), &TObject::Classe());
    }

    test::TBaseServicesEssai FBase;
    Ref<TContexteSerialisation> FContexte;
};

TEST_F(ExceptionsServices, ReferenceInvalideRelueAvecSaTableEtSonNumero) {
    EReferenceInvalide exception(QStringLiteral("Référence invalide"));
    EXPECT_EQ(exception.Numero, 0u);
    const std::unique_ptr<TObject> sansNumero = Relire(&exception);
    auto* relue = dynamic_cast<EReferenceInvalide*>(sansNumero.get());
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Numero, 0u);
    EXPECT_EQ(relue->ClasseXi, nullptr);

    exception.ClasseXi = FBase.Xi().XiRessource->ClasseTable();
    exception.Numero = 12;
    const std::unique_ptr<TObject> avecNumero = Relire(&exception);
    relue = dynamic_cast<EReferenceInvalide*>(avecNumero.get());
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Message(), QStringLiteral("Référence invalide"));
    EXPECT_EQ(relue->ClasseXi, FBase.Xi().XiRessource->ClasseTable());
    EXPECT_EQ(relue->NomClasseXi, QStringLiteral("TXiRessource"));
    EXPECT_EQ(relue->Numero, 12u);
}

TEST_F(ExceptionsServices, AmenagementDomaineFerieGardeSesSemaines) {
    EAmenagementDomaineFerie exception(QStringLiteral("Semaines fériées"));
    exception.FSemainesConflit.Inclure(3);
    exception.FSemainesConflit.Inclure(52);
    const std::unique_ptr<TObject> objet = Relire(&exception);
    auto* relue = dynamic_cast<EAmenagementDomaineFerie*>(objet.get());
    ASSERT_TRUE(relue);
    EXPECT_TRUE(dynamic_cast<EOperationNonApplicable*>(objet.get()));
    EXPECT_TRUE(relue->FSemainesConflit == exception.FSemainesConflit);
    EXPECT_FALSE(relue->FSemainesConflit.Contient(4));
}

// The results that are cancellations raise EResultatAnnulation, and stay errors.
TEST_F(ExceptionsServices, ResultatsQuiSontDesAnnulations) {
    const Ref<IResultat> cas[] = {
        Ref<IResultat>(Creer<TResultatBaseAnnulationElementAffecteAAutreElement>(true).get()),
        Ref<IResultat>(Creer<TResultatBaseDepassementNbMaxProfesseurs>(true).get()),
    };
    for (const Ref<IResultat>& resultat : cas) {
        EXPECT_TRUE(resultat->EstErreur());
        EXPECT_TRUE(resultat->EstAnnulation());
        EXPECT_TRUE(dynamic_cast<EResultatAnnulation*>(resultat->CreerException().get())) << resultat->GetMessage().toStdString();
    }
    const Ref<IResultat> simple = Creer<TResultatBaseElementAffecteAAutreElement>(true);
    EXPECT_FALSE(simple->EstAnnulation());
    EXPECT_EQ(simple->GetMessage(), cas[0]->GetMessage());
    EXPECT_EQ(Creer<TResultatBaseModifArticleParDefautFamilles>(true)->GetMessage(),
              QString::fromUtf8("Pour la famille CFA, \x22Mati\xC3\xA8re\x22 est obligatoire"));
}

} // namespace
} // namespace exceptionsservices_test
} // namespace zv
