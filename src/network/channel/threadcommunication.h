#pragma once
// The communication thread: all the traffic of one attach point's channels. It waits on its
// sockets, the attach point's readiness and a wake-up descriptor at once, cuts the incoming bytes
// into messages and hands every happening back to the user-interface side as a record, which it
// takes with RecupererParamPourService after the wake-up hook told it some are waiting.
//
// A stream socket has no message mode: every message is preceded by 8 bytes holding, as a
// little-endian 64-bit integer, its length times a multiplier both ends share; a header that is
// not a multiple of it is refused.

#include "network/channel/pointdattache.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace zv {

enum class TypeGenreParamServiceCommunication : uint8_t {
    gpDemarrage,
    gpOuvertureCanal,
    gpFermetureCanal,
    gpEnvoiDonnees,
    gpReceptionDonnees,
    gpDiffusionParametre,
    gpTrace,
    gpErreur,
    gpArret,
};

struct TypeParamServiceCommunication {
    TypeGenreParamServiceCommunication Genre = TypeGenreParamServiceCommunication::gpTrace;
    TypeCanal Canal = CanalInvalide;
    QByteArray Donnees;
    int32_t NumeroAppel = 0;
    QString StrMessage;
    Ref<IInterface> Parametre;
    bool AttendreFinEnvois = false;
};

using TListeParamServiceCommunication = std::deque<std::unique_ptr<TypeParamServiceCommunication>>;

class TThreadCommunication {
public:
    // Runs at once. AReveil is called on the thread after records were handed over.
    TThreadCommunication(IPointDAttacheCanauxCommunication* APointDAttache, std::function<void()> AReveil);
    // Waits for the thread, which must have been asked to stop.
    ~TThreadCommunication();
    TThreadCommunication(const TThreadCommunication&) = delete;
    TThreadCommunication& operator=(const TThreadCommunication&) = delete;

    // Requests, from any thread, processed in the order they were made.
    void DemanderEnvoiDonnees(TypeCanal ACanal, QByteArray& ADonnees, int32_t ANumeroAppel);
    void DemanderFermetureCanal(TypeCanal ACanal, const QString& ARaison);
    void DemanderDiffusionParametre(TypeCanal ACanal, IInterface* AParametre);
    void DemanderArret(bool AAttendreFinEnvois);

    // Appends the records waiting for the user-interface side to AListe, in order.
    void RecupererParamPourService(TListeParamServiceCommunication& AListe);

    // Waits for the thread to end (after its gpArret record).
    void Attendre();

    // The biggest message accepted from a peer.
    static constexpr uint64_t TailleMaxMessage = 0x7FFFFFF0;
    static constexpr int TailleTampon = 4096;

private:
    struct TEcriture;
    struct TCanal;

    void Executer();
    void Boucle();
    void Terminer();
    void Demander(std::unique_ptr<TypeParamServiceCommunication> AParam);
    void Envoyer(TypeGenreParamServiceCommunication AGenre, TypeCanal ACanal = CanalInvalide,
                 const QString& AMessage = QString(), int32_t ANumeroAppel = 0, QByteArray ADonnees = {},
                 Ref<IInterface> AParametre = {});
    void Erreur(TypeCanal ACanal, const QString& AFormat, uint32_t ACode);
    void TraiterDemandes();
    void AccepterCanal();
    TCanal* Canal(TypeCanal ACanal);
    void Lire(TCanal& ACanal);
    bool Decouper(TCanal& ACanal);
    void Ecrire(TCanal& ACanal);
    void DemarrerEcriture(TypeCanal ACanal, QByteArray ADonnees, int32_t ANumeroAppel);
    void Deconnecter(TypeCanal ACanal, bool AAttendreFinEnvois);
    void Arreter(bool AAttendreFinEnvois);

    Ref<IPointDAttacheCanauxCommunication> FPointDAttache;
    std::function<void()> FReveil;
    bool FEnModeMessage;
    uint64_t FMultiplicateur;
    int FEvenementService = -1;
    std::mutex FSectionCritique;
    TListeParamServiceCommunication FListeParamDeService;
    TListeParamServiceCommunication FListeParamPourService;
    std::deque<std::unique_ptr<TCanal>> FPointsTerminaux;
    std::thread FThread;
};

} // namespace zv
