#pragma once
// Test helper (header only; tests include it, the program never): the small base of the base-file
// tests, kept by a base with transactions, its file locked and saved by replacement.

#include "storage/basefile/testsupportnetbase.h"
#include "storage/sessions/netbasetrans.h"

namespace zv::test {

// "PARAMBASE", "SALLES", "COURS", "NOTIFICATIONS", both tables making commands.
class TNetBaseTransEssai : public TNetBaseTrans {
    ZV_CLASSE(TNetBaseTransEssai, TNetBaseTrans)
public:
    explicit TNetBaseTransEssai(TBaseXiNet* ABaseXi, uint32_t AEtats = 0, int32_t APosition = 0)
        : TNetBaseTrans(APosition, ABaseXi, CreerListeNetFormatterClassZV().get(), AEtats) {}

    void DeclarerNetDonnees() override {
        FParametres = static_cast<TNetDonneeParametresEssai*>(
            EnregistrerNetDonnee(std::make_unique<TNetDonneeParametresEssai>(this)));
        FSalles = InstancierNetXiTrans<TypeSalleNet>(&TXiSallesNet::Classe(), {1, 0, 0}, QStringLiteral("SALLES"));
        FCours = InstancierNetXiTrans<TypeCoursNet>(&TXiCoursNet::Classe(), {1, 0, 0}, QStringLiteral("COURS"));
        EnregistrerNetDonnee(std::make_unique<TNetDonneeNotification>(this));
    }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }

    TNetDonneeParametresEssai* FParametres = nullptr;
    TNetXi* FSalles = nullptr;
    TNetXi* FCours = nullptr;
};

// A database and its base with transactions, in a temporary folder; both command switches on
// once the base is created on disk (Creer).
struct TBaseTransEssai {
    explicit TBaseTransEssai(uint32_t AEtats = 0, int32_t APosition = 0) {
        InitialiserStockage();
        FBaseXi = CreerBaseXi<TBaseXiNet>(APosition);
        FBase = std::make_unique<TNetBaseTransEssai>(FBaseXi.get(), AEtats, APosition);
        FBase->InitialiserBaseVide();
    }
    ~TBaseTransEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseTransEssai& Base() const { return *FBase; }
    TBaseXiNet& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }
    // Saves the base to ANom and turns both switches on.
    void Creer(const QString& ANom) {
        FBase->Creer(Chemin(ANom));
        FBase->SetControle1(true);
        FBase->SetControle2(true);
    }
    uint32_t AjouterSalle(const char* ANom) {
        TypeSalleNet s;
        s.Nom = QString::fromUtf8(ANom);
        return FBaseXi->FSalles->Ajouter(s);
    }
    // The room names, in number order.
    QStringList Salles() const {
        QStringList noms;
        for (uint32_t n = 1; noms.size() < FBaseXi->FSalles->NbArticles(); ++n)
            if (const TypeSalleNet* s = FBaseXi->FSalles->Donnees(n))
                noms << s->Nom;
        return noms;
    }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiNet> FBaseXi;
    std::unique_ptr<TNetBaseTransEssai> FBase;
};

} // namespace zv::test
