#include "proxies/interlocuteur.h"

#include "foundation/errors/exception.h"
#include "foundation/errors/exceptionserialisable.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "proxies/arretserveurnecessaire.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace zv {

namespace interlocuteur {

constexpr int32_t TypeResultat = 0;
constexpr int32_t TypeException = 1;

[[noreturn]] void RefuserReponse() {
    throw Exception(QStringLiteral("La réponse du processus distant a un format incorrect"));
}

[[noreturn]] void RefuserRequete() {
    throw Exception(QStringLiteral("La requête provenant du processus distant a un format incorrect"));
}

void EcrireCardinal(char* ADestination, uint32_t AValeur) {
    qToLittleEndian(AValeur, ADestination);
}

uint32_t LireCardinal(const char* ASource) {
    return qFromLittleEndian<uint32_t>(ASource);
}

// The 16-byte memory form of a GUID.
void EcrireGuid(char* ADestination, const TGUID& AGuid) {
    qToLittleEndian(AGuid.D1, ADestination);
    qToLittleEndian(AGuid.D2, ADestination + 4);
    qToLittleEndian(AGuid.D3, ADestination + 6);
    std::memcpy(ADestination + 8, AGuid.D4, 8);
}

TGUID LireGuid(const char* ASource) {
    TGUID guid;
    guid.D1 = qFromLittleEndian<uint32_t>(ASource);
    guid.D2 = qFromLittleEndian<uint16_t>(ASource + 4);
    guid.D3 = qFromLittleEndian<uint16_t>(ASource + 6);
    std::memcpy(guid.D4, ASource + 8, 8);
    return guid;
}

QByteArray Reponse(int32_t AType, const QByteArray& ACharge) {
    QByteArray reponse(TInterlocuteurDistant::TailleEnteteReponse + ACharge.size(), '\0');
    EcrireCardinal(reponse.data(), uint32_t(ACharge.size()));
    reponse[4] = char(AType);
    std::memcpy(reponse.data() + TInterlocuteurDistant::TailleEnteteReponse, ACharge.constData(), size_t(ACharge.size()));
    return reponse;
}

// The exception as it crosses: itself when it is serialisable, else a serialisable one with its
// message (its class stays here).
QByteArray ChargeException(const Exception& AException, IContexteSerialisation* AContexte) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.SetContexte(AContexte);
    if (const auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&AException)) {
        formateur.EcrireInstance(const_cast<EExceptionSerialisable*>(serialisable), TFSTout::Filtre());
    } else {
        EExceptionSerialisable copie(AException.Message());
        formateur.EcrireInstance(&copie, TFSTout::Filtre());
    }
    return flux.Octets();
}

// Raises the exception an exception reply holds.
void LeverException(const QByteArray& ACharge, IContexteSerialisation* AContexte) {
    std::unique_ptr<TObject> lue;
    try {
        TMemoryStream flux(ACharge);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        formateur.SetContexte(AContexte);
        // Only the serialisable exceptions are made from the peer's bytes.
        lue = formateur.LireInstance(TFSTout::Filtre(), &EExceptionSerialisable::Classe());
    } catch (const Exception&) {
        RefuserReponse();
    }
    const auto* exception = dynamic_cast<const EExceptionSerialisable*>(lue.get());
    if (!exception)
        RefuserReponse();
    exception->Raise();
}

} // namespace interlocuteur

// ---- TInterlocuteur

TInterlocuteur::TInterlocuteur(int32_t ATypeDeClient, std::unique_ptr<TListeProxiesServicesInvocables> AListe,
                               std::unique_ptr<TGestionnaireInvocateursMultiplesCS> AGestionnaireCS)
    : TObjetInterfacable(true), FTypeDeClient(ATypeDeClient), FListeProxies(std::move(AListe)),
      FGestionnaireCS(std::move(AGestionnaireCS)) {}

TInterlocuteur::~TInterlocuteur() {
    FGestionnaireCS.reset();
    FListeProxies.reset();
}

Ref<IContexteSerialisation> TInterlocuteur::GetContexteSerialisation() {
    return FContexte;
}

void TInterlocuteur::SetContexteSerialisation(IContexteSerialisation* AContexte) {
    FContexte = Ref<IContexteSerialisation>(AContexte);
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* AListe) {
    if (!AListe)
        return;
    if (FListes.contains(AListe->GetIdentifiantReseau()))
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FListes.insert(AListe->GetIdentifiantReseau(), AListe);
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe) {
    if (AListe)
        FListes.remove(AListe->GetIdentifiantReseau());
}

void TInterlocuteur::RecevoirAppel(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                                   const QByteArray& AParametres, const QByteArray& ADonneesAnnexes,
                                   QByteArray& AReponse) {
    const Ref<IInterface> garde(static_cast<IInterlocuteur*>(this));
    if (AIdentifiantReseau == IdentifiantGestionnaireCS && FGestionnaireCS) {
        FGestionnaireCS->InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes, AParametres,
                                          FContexte.get());
        return;
    }
    TListeProxiesServicesInvocables* liste = nullptr;
    if (AIdentifiantReseau == IdentifiantListePropre)
        liste = FListeProxies.get();
    else
        liste = FListes.value(AIdentifiantReseau, nullptr);
    if (!liste)
        throw Exception(Format(QStringLiteral("Liste proxies non recensée %s"), {GUIDToString(AIdentifiantReseau)}));
    liste->InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes, AParametres, FContexte.get());
}

bool TInterlocuteur::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IInterlocuteur>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

// ---- TInterlocuteurDistant

void TInterlocuteurDistant::InvoquerService(const TGUID& AIdentifiantReseau, const TGUID& AGuidService,
                                            int32_t AIndiceMethode, QByteArray& ARequete, QByteArray& ADonneesAnnexes,
                                            uint32_t AAutorisations, bool AAsynchrone, QByteArray& AReponse) {
    using namespace interlocuteur;
    QByteArray requete(TailleEnteteRequete, '\0');
    char* entete = requete.data();
    EcrireGuid(entete, AIdentifiantReseau);
    EcrireGuid(entete + 16, AGuidService);
    EcrireCardinal(entete + 32, uint32_t(AIndiceMethode));
    EcrireCardinal(entete + 36, uint32_t(ARequete.size()));
    EcrireCardinal(entete + 40, uint32_t(ADonneesAnnexes.size()));
    requete.append(std::exchange(ARequete, {}));
    requete.append(std::exchange(ADonneesAnnexes, {}));

    QByteArray brute;
    EnvoyerRequete(requete, AAutorisations, AAsynchrone, brute);
    AReponse.clear();
    if (AAsynchrone)
        return;
    // The lengths are checked before anything is taken from the reply.
    if (brute.size() < TailleEnteteReponse)
        RefuserReponse();
    const int32_t type = uint8_t(brute.at(4));
    if ((type != TypeResultat && type != TypeException) ||
        qint64(LireCardinal(brute.constData())) + TailleEnteteReponse != brute.size())
        RefuserReponse();
    AReponse = brute.mid(TailleEnteteReponse);
    if (type == TypeException) {
        const QByteArray charge = std::exchange(AReponse, {});
        LeverException(charge, FContexte.get());
    }
}

void TInterlocuteurDistant::TraiterRequete(QByteArray& ARequete, QByteArray& AReponse) {
    using namespace interlocuteur;
    AReponse.clear();
    if (ARequete.size() < TailleEnteteRequete)
        RefuserRequete();
    const char* entete = ARequete.constData();
    const qint64 tailleParametres = LireCardinal(entete + 36);
    const qint64 tailleAnnexes = LireCardinal(entete + 40);
    if (tailleParametres + tailleAnnexes + TailleEnteteRequete != ARequete.size())
        RefuserRequete();
    const TGUID identifiant = LireGuid(entete);
    const TGUID service = LireGuid(entete + 16);
    const int32_t indice = int32_t(LireCardinal(entete + 32));
    const QByteArray parametres = ARequete.mid(TailleEnteteRequete, tailleParametres);
    const QByteArray annexes = ARequete.mid(TailleEnteteRequete + tailleParametres);
    ARequete.clear();

    QByteArray charge;
    try {
        RecevoirAppel(identifiant, service, indice, parametres, annexes, charge);
    } catch (const Exception& e) {
        const QByteArray exception = ChargeException(e, FContexte.get());
        if (dynamic_cast<const IArretServeurNecessaire*>(&e))
            throw;
        AReponse = Reponse(TypeException, exception);
        return;
    }
    AReponse = Reponse(TypeResultat, charge);
}

bool TInterlocuteurDistant::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IInterlocuteurDistant>(this, AIID, AObjet) || TInterlocuteur::GetInterfaceInterne(AIID, AObjet);
}

} // namespace zv
