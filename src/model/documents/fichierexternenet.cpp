#include "model/documents/fichierexternenet.h"

#include "foundation/types/version.h"
#include "model/documents/fichierexterneservice.h"
#include "records/database/basexi.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"

namespace zv {

namespace fichierexternenet {

// A 64-bit integer column.
class TStructureChampTaille : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override {
        return FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_Oracle ? QStringLiteral("NUMBER(19)")
                                                                      : QStringLiteral("BIGINT");
    }
    QString GetValeur() const override { return QString::number(FValeur); }
    int64_t FValeur = 0;
};

// The service of the base's proxies, none when they do not hold it.
Ref<IServiceFichierExterne> ServiceDe(TBaseXi* ABaseXi) {
    TListeProxiesServicesInvocables* proxies = ABaseXi ? ABaseXi->Proxies() : nullptr;
    if (!proxies || !proxies->ProxyRecense(IServiceFichierExterne::IID))
        return {};
    return proxies->GetService<IServiceFichierExterne>();
}

} // namespace fichierexternenet

TNetFichierExterne::TNetFichierExterne(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                                       TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiZVType(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi) {
    if (!ABase || ABase->EtatActif(etats_net_base::SansPersonnalisation))
        return;
    TransmettreCheminBase();
    FAbonnement = ABase->Abonner([this](TNetBase*, TypeEvenementNetBase AEvenement) {
        if (AEvenement == TypeEvenementNetBase::evt_NomBaseChange)
            TransmettreCheminBase();
    });
}

TNetFichierExterne::~TNetFichierExterne() {
    if (FAbonnement && Base())
        Base()->Desabonner(FAbonnement);
}

void TNetFichierExterne::TransmettreCheminBase() {
    if (auto* table = static_cast<TXiFichierExterne*>(Table()))
        table->DefinirCheminBase(Base()->NomFichier());
}

void TNetFichierExterne::NetVersArticle(const TypeNetFichierExterneCP& AArticleNet, TypeFichierExterne& AArticle, bool,
                                        Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Genre = AArticleNet.Genre;
    AArticle.CheminRelatif = AArticleNet.CheminRelatif;
    AArticle.Taille = AArticleNet.Taille;
    AArticle.Checksum = AArticleNet.Checksum;
}

void TNetFichierExterne::ArticleVersNet(const TypeFichierExterne& AArticle, TypeNetFichierExterneCP& AArticleNet,
                                        uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Genre = AArticle.Genre;
    AArticleNet.CheminRelatif = AArticle.CheminRelatif;
    AArticleNet.Taille = AArticle.Taille;
    AArticleNet.Checksum = AArticle.Checksum;
}

bool TNetFichierExterne::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    AStructure.FNomTable = QStringLiteral("ZVN_FICHIEREXTERNE");
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_FICHIEREXTERNE"), {ident}});
    auto* genre = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("GENRE")));
    genre->FNullInterdit = true;
    auto* chemin = AStructure.AjouterChamp(std::make_unique<TStructureChampChaine>(QStringLiteral("CHEMINRELATIF"), 255));
    chemin->FNullInterdit = true;
    AStructure.AjouterChamp(std::make_unique<fichierexternenet::TStructureChampTaille>(QStringLiteral("TAILLE")));
    AStructure.AjouterChamp(std::make_unique<TStructureChampChaine>(QStringLiteral("CHECKSUM"), 65));
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_FICHIEREXTERNE"), {genre, chemin}, true});
    return true;
}

void TNetFichierExterne::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    const auto& fichier = *static_cast<const TypeNetFichierExterneCP*>(AArticleNet);
    AChamps.GetItem(QStringLiteral("IDENT"))->SetValeur(fichier.Ident);
    AChamps.GetItem(QStringLiteral("GENRE"))->SetValeur(fichier.Genre);
    AChamps.GetItem(QStringLiteral("CHEMINRELATIF"))->SetValeur(fichier.CheminRelatif);
    static_cast<fichierexternenet::TStructureChampTaille*>(AChamps.GetItem(QStringLiteral("TAILLE")))->FValeur =
        fichier.Taille;
    AChamps.GetItem(QStringLiteral("CHECKSUM"))->SetValeur(fichier.Checksum);
}

void TNetFichierExterne::ApresLecture(Ref<IErreur>& AErreur) {
    TNetXiZVType::ApresLecture(AErreur);
    TNetBase* base = Base();
    if (!base || base->EtatActif(etats_net_base::ModeFlux) ||
        TypeVersion::Create(base->GetVersionApplication(), 3) != TypeVersion::Create(base->VersionStockee(), 3))
        return;
    if (Ref<IServiceFichierExterne> service = fichierexternenet::ServiceDe(BaseXi())) {
        try {
            service->RollBack();
        } catch (const Exception&) {
            // the roll-back reports nothing: the files stay as they are
        }
    }
}

void TNetFichierExterne::ApresEcriture(Ref<IErreur>& AErreur) {
    TNetXiZVType::ApresEcriture(AErreur);
    if (!Base() || Base()->EtatActif(etats_net_base::SansPersonnalisation))
        return;
    if (Ref<IServiceFichierExterne> service = fichierexternenet::ServiceDe(BaseXi())) {
        try {
            service->SupprimerRollBackInformations();
        } catch (const Exception&) {
            // copies left behind are cleared by the next save
        }
    }
}

const TDeclarationNetXi& DeclarationNetFichierExterne() {
    static const TDeclarationNetXi declaration{&TXiFichierExterne::Classe(), QStringLiteral("FICHIEREXTERNE"),
                                               {7, 0, 0, 0}, FabriqueNetXi<TNetFichierExterne>};
    return declaration;
}

} // namespace zv
