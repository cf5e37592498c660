#pragma once
// Test helper (header only; tests include it, the program never): a database of the reference
// lists and establishments, with a guardian table that points to civilities, and the stored base
// that keeps them in a file.

#include "model/references/etablissements.h"
#include "model/references/listesreference.h"
#include "model/references/netreferences.h"
#include "records/database/basexi.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"
#include "model/initialisation.h"

#include <QtCore/QTemporaryDir>

namespace zv::test {

struct TypeResponsableEssai {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t NumeroCivilite = 0;
};
ZV_ARTICLE(TypeResponsableEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NumeroCivilite))

class TXiResponsableEssai : public TXiClientServeur<TypeResponsableEssai> {
    ZV_CLASSE(TXiResponsableEssai, TXiClientServeur<TypeResponsableEssai>)
public:
    explicit TXiResponsableEssai(TXiCivilite* AXiCivilite) : FXiCivilite(AXiCivilite) {}
    void DeclarerReferences() override { DeclarerReference(QStringLiteral("NumeroCivilite"), FXiCivilite, true); }

private:
    TXiCivilite* FXiCivilite;
};

class TBaseXiReferences : public TBaseXi {
    ZV_CLASSE(TBaseXiReferences, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TXiCivilite* XiCivilite = nullptr;
    TXiProfession* XiProfession = nullptr;
    TXiPays* XiPays = nullptr;
    TXiProvince* XiProvince = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiGenreEtablissement* XiGenreEtablissement = nullptr;
    TXiEtablissement* XiEtablissement = nullptr;
    TXiModaliteAdmission* XiModaliteAdmission = nullptr;
    TXiAssurance* XiAssurance = nullptr;
    TXiMutuelle* XiMutuelle = nullptr;
    TXiMotifCotisation* XiMotifCotisation = nullptr;
    TXiResponsableEssai* XiResponsable = nullptr;

protected:
    void DeclarerTables() override {
        XiCivilite = AjouterTable(CreerObjet<TXiCivilite>());
        XiProfession = AjouterTable(CreerObjet<TXiProfession>());
        XiPays = AjouterTable(CreerObjet<TXiPays>());
        XiProvince = AjouterTable(CreerObjet<TXiProvince>());
        XiLieu = AjouterTable(CreerObjet<TXiLieu>(XiPays));
        XiGenreEtablissement = AjouterTable(CreerObjet<TXiGenreEtablissement>());
        XiEtablissement = AjouterTable(CreerObjet<TXiEtablissement>(XiGenreEtablissement));
        XiModaliteAdmission = AjouterTable(CreerObjet<TXiModaliteAdmission>());
        XiAssurance = AjouterTable(CreerObjet<TXiAssurance>());
        XiMutuelle = AjouterTable(CreerObjet<TXiMutuelle>());
        XiMotifCotisation = AjouterTable(CreerObjet<TXiMotifCotisation>());
        XiResponsable = AjouterTable(CreerObjet<TXiResponsableEssai>(XiCivilite));
    }
};

class TNetBaseReferences : public TNetBase {
    ZV_CLASSE(TNetBaseReferences, TNetBase)
public:
    explicit TNetBaseReferences(TBaseXiReferences* ABaseXi)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetCivilite(), &DeclarationNetProfession(), &DeclarationNetPays(), &DeclarationNetProvince(),
              &DeclarationNetLieu(), &DeclarationNetGenreEtablissement(), &DeclarationNetEtablissement(),
              &DeclarationNetModaliteAdmission(), &DeclarationNetAssurance(), &DeclarationNetMutuelle(),
              &DeclarationNetMotifCotisation()})
            InstancierNetXiZV(this, *declaration);
    }
    // A version later than every layout of these tables.
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({13, 0, 0, 0}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }
};

// A new base of the program's version, in a temporary folder.
struct TBaseReferencesEssai {
    TBaseReferencesEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiReferences>(0);
        FBase = std::make_unique<TNetBaseReferences>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBaseReferencesEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseReferences& Base() const { return *FBase; }
    TBaseXiReferences& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiReferences> FBaseXi;
    std::unique_ptr<TNetBaseReferences> FBase;
};

} // namespace zv::test
