#pragma once
// Test helper (header only; tests include it, the program never): a database of the reference
// lists, the user copies and the people tables.

#include "model/parameters/parametresconfiguration.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/references/listesreference.h"
#include "model/users/copiesutilisateurs.h"
#include "model/initialisation.h"
#include "model/people/netresponsables.h"
#include "model/references/netreferences.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/basexi.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"

#include <QtCore/QTemporaryDir>

namespace zv::test {

class TBaseXiPersonnes : public TBaseXi {
    ZV_CLASSE(TBaseXiPersonnes, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    uint32_t FConnecte = 0;
    TParametresConfiguration ParametresConfiguration;
    TXiCivilite* XiCivilite = nullptr;
    TXiPays* XiPays = nullptr;
    TXiProvince* XiProvince = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiProfession* XiProfession = nullptr;
    TXiSituation* XiSituation = nullptr;
    TXiLienParente* XiLienParente = nullptr;
    TXiModaliteAdmission* XiModaliteAdmission = nullptr;
    TXiAssurance* XiAssurance = nullptr;
    TXiMutuelle* XiMutuelle = nullptr;
    TXiMotifCotisation* XiMotifCotisation = nullptr;
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiEleve* XiEleve = nullptr;
    TXiPersonnel* XiPersonnel = nullptr;
    TXiResponsable* XiResponsable = nullptr;
    TXiRelationEleveResponsable* XiRelationEleveResponsable = nullptr;
    TXiAuthentifiant* XiAuthentifiant = nullptr;

protected:
    void DeclarerTables() override {
        XiCivilite = AjouterTable(CreerObjet<TXiCivilite>());
        XiPays = AjouterTable(CreerObjet<TXiPays>());
        XiProvince = AjouterTable(CreerObjet<TXiProvince>());
        XiLieu = AjouterTable(CreerObjet<TXiLieu>(XiPays));
        XiProfession = AjouterTable(CreerObjet<TXiProfession>());
        XiSituation = AjouterTable(CreerObjet<TXiSituation>());
        XiLienParente = AjouterTable(CreerObjet<TXiLienParente>());
        XiModaliteAdmission = AjouterTable(CreerObjet<TXiModaliteAdmission>());
        XiAssurance = AjouterTable(CreerObjet<TXiAssurance>());
        XiMutuelle = AjouterTable(CreerObjet<TXiMutuelle>());
        XiMotifCotisation = AjouterTable(CreerObjet<TXiMotifCotisation>());
        XiCopieGroupeUtilisateur = AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        XiCopieUtilisateur = AjouterTable(CreerObjet<TXiCopieUtilisateur>([this] { return FConnecte; }));
        XiEleve = AjouterTable(CreerObjet<TXiEleve>(&ParametresConfiguration, XiAssurance, XiCivilite,
                                                    XiCopieUtilisateur, nullptr, XiLieu, XiModaliteAdmission,
                                                    XiMotifCotisation, XiMutuelle, XiPays, XiProvince));
        XiPersonnel = AjouterTable(CreerObjet<TXiPersonnel>(XiCivilite, XiCopieUtilisateur));
        XiResponsable = AjouterTable(
            CreerObjet<TXiResponsable>(XiCivilite, XiLieu, XiPays, XiProfession, XiProvince, XiSituation));
        XiRelationEleveResponsable =
            AjouterTable(CreerObjet<TXiRelationEleveResponsable>(XiEleve, XiLienParente, XiResponsable));
        XiAuthentifiant = AjouterTable(CreerObjet<TXiAuthentifiant>());
    }
    void DeclarerGenres() override {
        AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Eleve, XiEleve);
        AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Personnel, XiPersonnel);
        AssocGenres()->Ajouter(TypeGenreConnexion::GConnex_Responsable, XiResponsable);
    }
};

// The stored tables of the guardians and of the lists they refer to.
class TNetBasePersonnes : public TNetBase {
    ZV_CLASSE(TNetBasePersonnes, TNetBase)
public:
    explicit TNetBasePersonnes(TBaseXiPersonnes* ABaseXi)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetCivilite(), &DeclarationNetProfession(), &DeclarationNetPays(), &DeclarationNetProvince(),
              &DeclarationNetLieu(), &DeclarationNetSituation()})
            InstancierNetXiZV(this, *declaration);
        InstancierNetResponsable(this, FLongueurMotDePasse);
    }
    // A version later than every layout of these tables.
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({13, 0, 0, 0}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }

    std::function<int32_t()> FLongueurMotDePasse;
};

// A new base of the program's version, in a temporary folder.
struct TBasePersonnesEssai {
    TBasePersonnesEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiPersonnes>(0);
        FBase = std::make_unique<TNetBasePersonnes>(FBaseXi.get());
        FBase->InitialiserBaseVide();
    }
    ~TBasePersonnesEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBasePersonnes& Base() const { return *FBase; }
    TBaseXiPersonnes& Xi() const { return *FBaseXi; }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiPersonnes> FBaseXi;
    std::unique_ptr<TNetBasePersonnes> FBase;
};

} // namespace zv::test
