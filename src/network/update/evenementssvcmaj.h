#pragma once
// The events of the update service's journals. The program fetches a journal as XML text and
// rebuilds each entry, an element "EVENT" whose attribute "metainfo" names the event's class, as
// an object of that class, which composes the entry's message from its own attributes.
//
//   <ROOT><EVENTS>
//     <EVENT metainfo="TEvenementFinTele" produit="ZVN"><DATE>...</DATE><STATUT>0</STATUT>
//       <CATEGORIE>...</CATEGORIE><MESSAGE>...</MESSAGE></EVENT>
//   </EVENTS><JOURNALSUIVANT>true</JOURNALSUIVANT></ROOT>
//
// Every class is a table of attributes (texts, integers written in decimal, Booleans written
// "True" or "False") and a message; an integer or Boolean that does not convert fails the read.

#include "foundation/serialisation/objetserialisable.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/text/format.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <vector>

namespace zv {

class TNoeudXml;

class IEvenementJournal : public virtual IFSSerialisableXml {
public:
    static constexpr TGUID IID = Guid("{3E7A9C52-81D4-4F6B-A0C9-5B2E17D84F63}");
    virtual QString GetMessage() = 0;
};

enum class TypeAttributEvenementSvcMaj : uint8_t { Texte, Entier, Booleen };

struct TAttributEvenementSvcMaj {
    const char* FNom;
    TypeAttributEvenementSvcMaj FGenre;
};

using TAttributsEvenementSvcMaj = std::vector<TAttributEvenementSvcMaj>;

class TEvenementSvcMaj : public TImplemente<TObjetSerialisable, IEvenementJournal> {
    ZV_CLASSE(TEvenementSvcMaj, TObjetSerialisable)
public:
    TEvenementSvcMaj(bool ALibererAZero, const TAttributsEvenementSvcMaj& AAttributs);

    // The attributes in their order; a missing text reads as empty.
    void SerialiserDansXml(TNoeudXml AElement) override;
    void DeserialiserDepuisXml(TNoeudXml AElement) override;

    const TAttributsEvenementSvcMaj& Attributs() const { return *FAttributs; }
    // The value of the attribute ANom, as written.
    QString Valeur(const char* ANom) const;
    // Sets it (an integer in decimal, a Boolean "True" or "False").
    void SetValeur(const char* ANom, const QString& AValeur);
    void SetValeur(const char* ANom, int32_t AValeur) { SetValeur(ANom, QString::number(AValeur)); }
    void SetValeurBooleen(const char* ANom, bool AValeur) {
        SetValeur(ANom, AValeur ? QStringLiteral("True") : QStringLiteral("False"));
    }

protected:
    // Also answers the interfaces IEvenementJournal derives from.
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<IFSSerialisableXml>(static_cast<IEvenementJournal*>(this), AIID, AObjet)
               || TImplemente::GetInterfaceInterne(AIID, AObjet);
    }
    QString t(const char* ANom) const { return Valeur(ANom); }
    int32_t e(const char* ANom) const;
    bool b(const char* ANom) const;
    static QString F(const QString& AFormat, std::initializer_list<TVarRec> AArguments);

    // The failure detail some events hold without writing it.
    QString FDetail;

private:
    int Indice(const char* ANom) const;

    const TAttributsEvenementSvcMaj* FAttributs;
    QList<QString> FValeurs;
};

class TEvenementNouvelleVersion : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementNouvelleVersion, TEvenementSvcMaj)
public:
    explicit TEvenementNouvelleVersion(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementServeurOccupe : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementServeurOccupe, TEvenementSvcMaj)
public:
    explicit TEvenementServeurOccupe(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementPlaceDisponibleInsuffisante : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementPlaceDisponibleInsuffisante, TEvenementSvcMaj)
public:
    explicit TEvenementPlaceDisponibleInsuffisante(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementFichierNonSigne : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementFichierNonSigne, TEvenementSvcMaj)
public:
    explicit TEvenementFichierNonSigne(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementFinInstallation : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementFinInstallation, TEvenementSvcMaj)
public:
    explicit TEvenementFinInstallation(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementDemInst : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementDemInst, TEvenementSvcMaj)
public:
    explicit TEvenementDemInst(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementRelServNT : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementRelServNT, TEvenementSvcMaj)
public:
    explicit TEvenementRelServNT(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementStopNT : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementStopNT, TEvenementSvcMaj)
public:
    explicit TEvenementStopNT(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementEchecServiceNT : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementEchecServiceNT, TEvenementSvcMaj)
public:
    explicit TEvenementEchecServiceNT(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementRelanProc : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementRelanProc, TEvenementSvcMaj)
public:
    explicit TEvenementRelanProc(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementEffacTele : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementEffacTele, TEvenementSvcMaj)
public:
    explicit TEvenementEffacTele(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementInstChang : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementInstChang, TEvenementSvcMaj)
public:
    explicit TEvenementInstChang(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementPathProcessus : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementPathProcessus, TEvenementSvcMaj)
public:
    explicit TEvenementPathProcessus(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementKillProc : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementKillProc, TEvenementSvcMaj)
public:
    explicit TEvenementKillProc(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementEchecKillProc : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementEchecKillProc, TEvenementSvcMaj)
public:
    explicit TEvenementEchecKillProc(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementDebutInst : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementDebutInst, TEvenementSvcMaj)
public:
    explicit TEvenementDebutInst(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementArretApp : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementArretApp, TEvenementSvcMaj)
public:
    explicit TEvenementArretApp(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrImp : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrImp, TEvenementSvcMaj)
public:
    explicit TEvenementErrImp(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrPre : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrPre, TEvenementSvcMaj)
public:
    explicit TEvenementErrPre(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrInstCreatProc : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrInstCreatProc, TEvenementSvcMaj)
public:
    explicit TEvenementErrInstCreatProc(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErreurTeleIna : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErreurTeleIna, TEvenementSvcMaj)
public:
    explicit TEvenementErreurTeleIna(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementTimeOut : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementTimeOut, TEvenementSvcMaj)
public:
    explicit TEvenementTimeOut(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementEnreProd : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementEnreProd, TEvenementSvcMaj)
public:
    explicit TEvenementEnreProd(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementEnreNouvInstProd : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementEnreNouvInstProd, TEvenementSvcMaj)
public:
    explicit TEvenementEnreNouvInstProd(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementEnreMajProd : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementEnreMajProd, TEvenementSvcMaj)
public:
    explicit TEvenementEnreMajProd(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrConnex : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrConnex, TEvenementSvcMaj)
public:
    explicit TEvenementErrConnex(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrNamedPipeMess : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrNamedPipeMess, TEvenementSvcMaj)
public:
    explicit TEvenementErrNamedPipeMess(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrNamedPipe : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrNamedPipe, TEvenementSvcMaj)
public:
    explicit TEvenementErrNamedPipe(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementChangOpt : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementChangOpt, TEvenementSvcMaj)
public:
    explicit TEvenementChangOpt(bool ALibererAZero = false);

private:
    QString MessageChangOpt() const;
    QString GetMessage() override;
};

class TEvenementMeillVers : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementMeillVers, TEvenementSvcMaj)
public:
    explicit TEvenementMeillVers(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementTraceInfo : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementTraceInfo, TEvenementSvcMaj)
public:
    explicit TEvenementTraceInfo(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementDossierInaccessible : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementDossierInaccessible, TEvenementSvcMaj)
public:
    explicit TEvenementDossierInaccessible(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementRefusArret : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementRefusArret, TEvenementSvcMaj)
public:
    explicit TEvenementRefusArret(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementVersionExacte : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementVersionExacte, TEvenementSvcMaj)
public:
    explicit TEvenementVersionExacte(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementFinTele : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementFinTele, TEvenementSvcMaj)
public:
    explicit TEvenementFinTele(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementDebTel : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementDebTel, TEvenementSvcMaj)
public:
    explicit TEvenementDebTel(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementClean : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementClean, TEvenementSvcMaj)
public:
    explicit TEvenementClean(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementPertInter : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementPertInter, TEvenementSvcMaj)
public:
    explicit TEvenementPertInter(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementFermeture : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementFermeture, TEvenementSvcMaj)
public:
    explicit TEvenementFermeture(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementInterOK : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementInterOK, TEvenementSvcMaj)
public:
    explicit TEvenementInterOK(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementDemarrage : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementDemarrage, TEvenementSvcMaj)
public:
    explicit TEvenementDemarrage(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementChangProx : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementChangProx, TEvenementSvcMaj)
public:
    explicit TEvenementChangProx(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrTele : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrTele, TEvenementSvcMaj)
public:
    explicit TEvenementErrTele(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementTypeMimeInvalid : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementTypeMimeInvalid, TEvenementSvcMaj)
public:
    explicit TEvenementTypeMimeInvalid(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrHttp : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrHttp, TEvenementSvcMaj)
public:
    explicit TEvenementErrHttp(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementErrConnecWinHttp : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrConnecWinHttp, TEvenementSvcMaj)
public:
    explicit TEvenementErrConnecWinHttp(bool ALibererAZero = false);
    // Words the error TSvcMajErreurConnecWinHttp.
    explicit TEvenementErrConnecWinHttp(int32_t ACodeErreur);
    QString GetMessage() override;
};

class TEvenementErrSoapServeur : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementErrSoapServeur, TEvenementSvcMaj)
public:
    explicit TEvenementErrSoapServeur(bool ALibererAZero = false);
    QString GetMessage() override;
};

class TEvenementTelechargementLangue : public TEvenementSvcMaj {
    ZV_CLASSE(TEvenementTelechargementLangue, TEvenementSvcMaj)
public:
    explicit TEvenementTelechargementLangue(bool ALibererAZero = false);

private:
    QString MessageTelechargementLangue() const;
    QString GetMessage() override;
};

// The message of a journal entry: the rebuilt event's, or the text of its child "MESSAGE" when its
// class cannot be rebuilt or its attributes do not read.
QString MessageEntreeJournalSvcMaj(TNoeudXml AEvenement);

// Registers the 48 classes; after the error classes of the protocol.
void RecenserEvenementsSvcMaj();

} // namespace zv
