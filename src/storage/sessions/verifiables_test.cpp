#include "storage/sessions/verifiables.h"

#include <gtest/gtest.h>

namespace zv {
namespace verifiables_test {

class TVerifiableTest : public TImplemente<TObjetInterfacable, IVerifiable> {
    ZV_CLASSE(TVerifiableTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TVerifiableTest(QStringList& AJournal, QString ANom, bool AEchec)
        : TImplemente(true), FJournal(AJournal), FNom(std::move(ANom)), FEchec(AEchec) {}
    void Verifier(int32_t, Ref<IErreur>& AErreur) override {
        FJournal << FNom;
        if (FEchec)
            AErreur = Ref<IErreur>(Creer<TErreur>(FNom + QStringLiteral(" en défaut")).get());
    }

private:
    QStringList& FJournal;
    QString FNom;
    bool FEchec;
};

TEST(ServiceVerifiables, VerifieDansLOrdreEtRassembleLesErreurs) {
    TSingletonVerifiables::Initialiser();
    QStringList journal;
    const auto a = Creer<TVerifiableTest>(journal, QStringLiteral("a"), false);
    const auto b = Creer<TVerifiableTest>(journal, QStringLiteral("b"), true);
    const auto c = Creer<TVerifiableTest>(journal, QStringLiteral("c"), true);
    EXPECT_FALSE(TSingletonVerifiables::Ajouter(Creer<TErreur>("pas vérifiable").get()));
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(a.get())));
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(b.get())));
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(c.get())));

    QStringList erreurs;
    struct TRecepteur {
        QStringList* FErreurs;
        void Recevoir(IErreur* AErreur) {
            *FErreurs << AErreur->GetMessage();
            for (const Ref<IResultat>& r : AErreur->GetResultats())
                *FErreurs << r->GetMessage();
        }
    } recepteur{&erreurs};
    TSingletonVerifiables::GetSurErreurService()->Ajouter(Lier<&TRecepteur::Recevoir>(&recepteur));
    // The main loop runs the service with the others.
    TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiBouclePrincApp);
    EXPECT_EQ(journal, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(erreurs, (QStringList{"TServiceVerifiables.Verifier", "b en défaut", "c en défaut"}));

    EXPECT_TRUE(TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(b.get())));
    journal.clear();
    Ref<IErreur> erreur;
    dynamic_cast<TServiceVerifiables*>(TSingletonVerifiables::GetService(false).get())->Verifier(erreur);
    EXPECT_EQ(journal, (QStringList{"a", "c"}));
    TSingletonVerifiables::Finaliser();
    EXPECT_FALSE(TSingletonVerifiables::GetService(false));
}

} // namespace verifiables_test
} // namespace zv
