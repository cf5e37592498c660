#pragma once
// Test helper (header only; tests include it, the program never): a database of the message
// tables with the letterheads, the external files (and their service on the base's proxies) and
// stand-ins for the people a message goes to, and the stored base that keeps them in a file at a
// chosen program version.

#include "foundation/serialisation/flux.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexternenet.h"
#include "model/documents/fichierexterneservice.h"
#include "model/documents/netentetes.h"
#include "model/initialisation.h"
#include "model/messages/messagesenvoyes.h"
#include "model/messages/modelesmessages.h"
#include "model/messages/netmessagesenvoyes.h"
#include "model/messages/netmodelesmessages.h"
#include "model/messages/netsignatures.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/basexi.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"

#include <QtCore/QTemporaryDir>

namespace zv::test {

// Stands for the tables of people (teachers, students, parents, staff).
struct TypePersonneEssai {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypePersonneEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiPersonneEssai : public TXiClientServeur<TypePersonneEssai> {
    ZV_CLASSE(TXiPersonneEssai, TXiClientServeur<TypePersonneEssai>)
};
class TXiEnseignantEssai : public TXiPersonneEssai {
    ZV_CLASSE(TXiEnseignantEssai, TXiPersonneEssai)
};
class TXiEtudiantEssai : public TXiPersonneEssai {
    ZV_CLASSE(TXiEtudiantEssai, TXiPersonneEssai)
};
class TXiParentEssai : public TXiPersonneEssai {
    ZV_CLASSE(TXiParentEssai, TXiPersonneEssai)
};
class TXiPersonnelEssai : public TXiPersonneEssai {
    ZV_CLASSE(TXiPersonnelEssai, TXiPersonneEssai)
};

class TBaseXiMessages : public TBaseXi {
    ZV_CLASSE(TBaseXiMessages, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TXiEntete* XiEntete = nullptr;
    TXiFichierExterne* XiFichiers = nullptr;
    TXiSignature* XiSignature = nullptr;
    TXiEnseignantEssai* XiEnseignants = nullptr;
    TXiEtudiantEssai* XiEtudiants = nullptr;
    TXiParentEssai* XiParents = nullptr;
    TXiPersonnelEssai* XiPersonnels = nullptr;
    TXiLettreType* XiLettreType = nullptr;
    TXiSMSType* XiSMSType = nullptr;
    TXiMailType* XiMailType = nullptr;
    TXiLettreEnvoyee* XiLettreEnvoyee = nullptr;
    TXiSMSEnvoye* XiSMSEnvoye = nullptr;

protected:
    void DeclarerTables() override {
        XiEntete = AjouterTable(CreerObjet<TXiEntete>());
        XiFichiers = AjouterTable(CreerObjet<TXiFichierExterne>());
        XiSignature = AjouterTable(CreerObjet<TXiSignature>());
        XiEnseignants = AjouterTable(CreerObjet<TXiEnseignantEssai>());
        XiEtudiants = AjouterTable(CreerObjet<TXiEtudiantEssai>());
        XiParents = AjouterTable(CreerObjet<TXiParentEssai>());
        XiPersonnels = AjouterTable(CreerObjet<TXiPersonnelEssai>());
        XiLettreType = AjouterTable(CreerObjet<TXiLettreType>(XiEntete, XiFichiers));
        XiSMSType = AjouterTable(CreerObjet<TXiSMSType>());
        XiMailType = AjouterTable(CreerObjet<TXiMailType>());
        XiLettreEnvoyee = AjouterTable(CreerObjet<TXiLettreEnvoyee>(XiEntete, XiFichiers, XiLettreType));
        XiSMSEnvoye = AjouterTable(CreerObjet<TXiSMSEnvoye>(XiSMSType));
    }
    // Companies and internship supervisors have no table here.
    void DeclarerGenres() override {
        AssocGenres()->Ajouter(TypeGenreIndividu::GI_Enseignant, XiEnseignants);
        AssocGenres()->Ajouter(TypeGenreIndividu::GI_Etudiant, XiEtudiants);
        AssocGenres()->Ajouter(TypeGenreIndividu::GI_Parent, XiParents);
        AssocGenres()->Ajouter(TypeGenreIndividu::GI_Personnel, XiPersonnels);
    }
};

template <class TXi>
class TNetPersonneEssai : public TNetXiZVType<TypePersonneEssai, TypePersonneEssai> {
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypePersonneEssai& N, TypePersonneEssai& A, bool, Ref<IErreur>&) override { A = N; }
    void ArticleVersNet(const TypePersonneEssai& A, TypePersonneEssai& N, uint32_t, Ref<IErreur>&) override { N = A; }
};
class TNetEnseignantEssai : public TNetPersonneEssai<TXiEnseignantEssai> {
    ZV_CLASSE(TNetEnseignantEssai, TNetXiZV)
public:
    using TNetPersonneEssai::TNetPersonneEssai;
};
class TNetEtudiantEssai : public TNetPersonneEssai<TXiEtudiantEssai> {
    ZV_CLASSE(TNetEtudiantEssai, TNetXiZV)
public:
    using TNetPersonneEssai::TNetPersonneEssai;
};
class TNetParentEssai : public TNetPersonneEssai<TXiParentEssai> {
    ZV_CLASSE(TNetParentEssai, TNetXiZV)
public:
    using TNetPersonneEssai::TNetPersonneEssai;
};
class TNetPersonnelEssai : public TNetPersonneEssai<TXiPersonnelEssai> {
    ZV_CLASSE(TNetPersonnelEssai, TNetXiZV)
public:
    using TNetPersonneEssai::TNetPersonneEssai;
};

template <class TXi, class TNet>
const TDeclarationNetXi& DeclarationNetPersonneEssai(const char* ATag) {
    static const TDeclarationNetXi declaration{&TXi::Classe(), QString::fromLatin1(ATag), {}, FabriqueNetXi<TNet>, {}};
    return declaration;
}

class TNetBaseMessages : public TNetBase {
    ZV_CLASSE(TNetBaseMessages, TNetBase)
public:
    TNetBaseMessages(TBaseXiMessages* ABaseXi, const TypeVersion& AVersionApplication)
        : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0), FVersionApplication(AVersionApplication) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        InstancierNetEntete(this);
        InstancierNetXiZV(this, DeclarationNetFichierExterne());
        InstancierNetXiZV(this, DeclarationNetSignature());
        InstancierNetXiZV(this, DeclarationNetPersonneEssai<TXiEnseignantEssai, TNetEnseignantEssai>("ENSEIGNANT"));
        InstancierNetXiZV(this, DeclarationNetPersonneEssai<TXiEtudiantEssai, TNetEtudiantEssai>("ETUDIANT"));
        InstancierNetXiZV(this, DeclarationNetPersonneEssai<TXiParentEssai, TNetParentEssai>("PARENT"));
        InstancierNetXiZV(this, DeclarationNetPersonneEssai<TXiPersonnelEssai, TNetPersonnelEssai>("PERSONNEL"));
        InstancierNetXiZV(this, DeclarationNetLettreType());
        InstancierNetXiZV(this, DeclarationNetSMSType());
        InstancierNetXiZV(this, DeclarationNetMailType());
        InstancierNetXiZV(this, DeclarationNetLettreEnvoyee());
        InstancierNetXiZV(this, DeclarationNetSMSEnvoye());
    }
    TypeVersion GetVersionApplication() override { return FVersionApplication; }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }

private:
    TypeVersion FVersionApplication;
};

// A new base of a program version later than every layout, in a temporary folder, at position
// AIndexBase of the open bases, with the external-file service on its proxies.
struct TBaseMessagesEssai {
    explicit TBaseMessagesEssai(int32_t AIndexBase = 0) {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiMessages>(AIndexBase);
        FBaseXi->SetProxies(&FProxies);
        FBase = std::make_unique<TNetBaseMessages>(FBaseXi.get(), TypeVersion::Create({13, 0, 0, 0}));
        FBase->InitialiserBaseVide();
        const QString nom = FDossier.path() + QStringLiteral("/base.zvn");
        FBase->SetNomFichier(nom, true);
        Xi().XiFichiers->DefinirCheminBase(nom);
        RecenserServiceFichierExterne(&FProxies, Xi().XiFichiers, FBase.get(), FBaseXi.get());
    }
    ~TBaseMessagesEssai() {
        FProxies.Vider();
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseMessages& Base() const { return *FBase; }
    TBaseXiMessages& Xi() const { return *FBaseXi; }

    QTemporaryDir FDossier;
    TListeProxiesServicesInvocables FProxies;
    std::unique_ptr<TBaseXiMessages> FBaseXi;
    std::unique_ptr<TNetBaseMessages> FBase;
};

} // namespace zv::test
