#include "network/channel/threadcommunication.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "network/channel/reglagescanal.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zv {

struct TThreadCommunication::TEcriture {
    QByteArray Donnees;
    qsizetype Ecrits = 0;
    int32_t NumeroAppel = 0;
};

struct TThreadCommunication::TCanal {
    TypeCanal Canal = CanalInvalide;
    QByteArray Recus; // the bytes of the unfinished message
    std::deque<TEcriture> Ecritures;
};

TThreadCommunication::TThreadCommunication(IPointDAttacheCanauxCommunication* APointDAttache, std::function<void()> AReveil)
    : FPointDAttache(APointDAttache), FReveil(std::move(AReveil)), FEnModeMessage(APointDAttache->EnModeMessage()),
      FMultiplicateur(FEnModeMessage ? 1 : TReglagesCanal::MultiplicateurEntete()) {
    FEvenementService = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (FEvenementService < 0) {
        const uint32_t code = uint32_t(errno);
        throw Exception(Format(QStringLiteral("Échec de la création d'un événement de synchronisation (CreateEvent, 0x%0:.8x) : %1:s"),
                               {code, TexteErreurSysteme(code)}));
    }
    FThread = std::thread([this] { Executer(); });
}

TThreadCommunication::~TThreadCommunication() {
    Attendre();
    close(FEvenementService);
}

void TThreadCommunication::Attendre() {
    if (FThread.joinable())
        FThread.join();
}

void TThreadCommunication::Demander(std::unique_ptr<TypeParamServiceCommunication> AParam) {
    {
        std::lock_guard verrou(FSectionCritique);
        FListeParamDeService.push_back(std::move(AParam));
    }
    const uint64_t un = 1;
    [[maybe_unused]] const auto n = write(FEvenementService, &un, sizeof un);
}

void TThreadCommunication::DemanderEnvoiDonnees(TypeCanal ACanal, QByteArray& ADonnees, int32_t ANumeroAppel) {
    auto p = std::make_unique<TypeParamServiceCommunication>();
    p->Genre = TypeGenreParamServiceCommunication::gpEnvoiDonnees;
    p->Canal = ACanal;
    p->Donnees = std::move(ADonnees);
    ADonnees = QByteArray();
    p->NumeroAppel = ANumeroAppel;
    Demander(std::move(p));
}

void TThreadCommunication::DemanderFermetureCanal(TypeCanal ACanal, const QString& ARaison) {
    auto p = std::make_unique<TypeParamServiceCommunication>();
    p->Genre = TypeGenreParamServiceCommunication::gpFermetureCanal;
    p->Canal = ACanal;
    p->StrMessage = ARaison;
    Demander(std::move(p));
}

void TThreadCommunication::DemanderDiffusionParametre(TypeCanal ACanal, IInterface* AParametre) {
    auto p = std::make_unique<TypeParamServiceCommunication>();
    p->Genre = TypeGenreParamServiceCommunication::gpDiffusionParametre;
    p->Canal = ACanal;
    p->Parametre = AParametre;
    Demander(std::move(p));
}

void TThreadCommunication::DemanderArret(bool AAttendreFinEnvois) {
    auto p = std::make_unique<TypeParamServiceCommunication>();
    p->Genre = TypeGenreParamServiceCommunication::gpArret;
    p->AttendreFinEnvois = AAttendreFinEnvois;
    Demander(std::move(p));
}

void TThreadCommunication::RecupererParamPourService(TListeParamServiceCommunication& AListe) {
    std::lock_guard verrou(FSectionCritique);
    for (auto& p : FListeParamPourService)
        AListe.push_back(std::move(p));
    FListeParamPourService.clear();
}

void TThreadCommunication::Envoyer(TypeGenreParamServiceCommunication AGenre, TypeCanal ACanal, const QString& AMessage,
                                   int32_t ANumeroAppel, QByteArray ADonnees, Ref<IInterface> AParametre) {
    auto p = std::make_unique<TypeParamServiceCommunication>();
    p->Genre = AGenre;
    p->Canal = ACanal;
    p->StrMessage = AMessage;
    p->NumeroAppel = ANumeroAppel;
    p->Donnees = std::move(ADonnees);
    p->Parametre = std::move(AParametre);
    {
        std::lock_guard verrou(FSectionCritique);
        FListeParamPourService.push_back(std::move(p));
    }
    if (FReveil)
        FReveil();
}

void TThreadCommunication::Erreur(TypeCanal ACanal, const QString& AFormat, uint32_t ACode) {
    Envoyer(TypeGenreParamServiceCommunication::gpErreur, ACanal, Format(AFormat, {ACode, TexteErreurSysteme(ACode)}));
}

void TThreadCommunication::Executer() {
    Envoyer(TypeGenreParamServiceCommunication::gpTrace, CanalInvalide, QStringLiteral("Thread de communication démarré"));
    try {
        const uint32_t code = FPointDAttache->Ouvrir();
        if (code != 0) {
            Erreur(CanalInvalide, QStringLiteral("Communication impossible (0x%0:.8x) : %1:s"), code);
        } else {
            Envoyer(TypeGenreParamServiceCommunication::gpDemarrage);
            try {
                Boucle();
            } catch (...) {
                Terminer();
                throw;
            }
            Terminer();
        }
    } catch (const Exception& e) {
        Envoyer(TypeGenreParamServiceCommunication::gpErreur, CanalInvalide, e.Message());
    } catch (const std::exception& e) {
        Envoyer(TypeGenreParamServiceCommunication::gpErreur, CanalInvalide, QString::fromLocal8Bit(e.what()));
    }
    Envoyer(TypeGenreParamServiceCommunication::gpArret);
}

void TThreadCommunication::Terminer() {
    for (auto i = FPointsTerminaux.size(); i > 0; --i)
        Deconnecter(FPointsTerminaux[i - 1]->Canal, false);
    if (const uint32_t code = FPointDAttache->Fermer())
        Erreur(CanalInvalide, QStringLiteral("La communication ne s'est pas terminée correctement (0x%0:.8x) : %1:s"), code);
}

void TThreadCommunication::Boucle() {
    std::vector<pollfd> attentes;
    std::vector<TypeCanal> canaux;
    for (;;) {
        const int pret = FPointDAttache->GetEvenementConnexion();
        if (FPointsTerminaux.empty() && pret < 0)
            break;
        attentes.clear();
        canaux.clear();
        for (const auto& c : FPointsTerminaux) {
            attentes.push_back({int(c->Canal), short(POLLIN | (c->Ecritures.empty() ? 0 : POLLOUT)), 0});
            canaux.push_back(c->Canal);
        }
        attentes.push_back({FEvenementService, POLLIN, 0});
        if (pret >= 0)
            attentes.push_back({pret, POLLIN, 0});
        if (poll(attentes.data(), nfds_t(attentes.size()), -1) < 0) {
            if (errno == EINTR)
                continue;
            const uint32_t code = uint32_t(errno);
            throw Exception(Format(QStringLiteral("Erreur interne (poll, 0x%0:.8x) : %1:s"), {code, TexteErreurSysteme(code)}));
        }
        // The requests first: a parameter handed back comes before any byte read after it was asked.
        if (attentes[canaux.size()].revents & POLLIN) {
            uint64_t n = 0;
            [[maybe_unused]] const auto lus = read(FEvenementService, &n, sizeof n);
            TraiterDemandes();
        }
        for (size_t i = 0; i < canaux.size(); ++i) {
            const short evenements = attentes[i].revents;
            if (evenements & (POLLOUT | POLLERR))
                if (TCanal* c = Canal(canaux[i]))
                    Ecrire(*c);
            if (evenements & (POLLIN | POLLHUP | POLLERR))
                if (TCanal* c = Canal(canaux[i]))
                    Lire(*c);
        }
        if (pret >= 0 && (attentes.back().revents & POLLIN) && FPointDAttache->GetEvenementConnexion() == pret)
            AccepterCanal();
    }
}

void TThreadCommunication::TraiterDemandes() {
    TListeParamServiceCommunication demandes;
    {
        std::lock_guard verrou(FSectionCritique);
        demandes.swap(FListeParamDeService);
    }
    for (auto& d : demandes) {
        switch (d->Genre) {
        case TypeGenreParamServiceCommunication::gpFermetureCanal:
            Envoyer(TypeGenreParamServiceCommunication::gpErreur, d->Canal, d->StrMessage);
            Deconnecter(d->Canal, false);
            break;
        case TypeGenreParamServiceCommunication::gpEnvoiDonnees:
            DemarrerEcriture(d->Canal, std::move(d->Donnees), d->NumeroAppel);
            break;
        case TypeGenreParamServiceCommunication::gpDiffusionParametre:
            Envoyer(TypeGenreParamServiceCommunication::gpDiffusionParametre, d->Canal, QString(), 0, {},
                    std::move(d->Parametre));
            break;
        case TypeGenreParamServiceCommunication::gpArret:
            Arreter(d->AttendreFinEnvois);
            break;
        default:
            break;
        }
    }
}

void TThreadCommunication::AccepterCanal() {
    TypeCanal canal = CanalInvalide;
    if (const uint32_t code = FPointDAttache->AccepterCanal(canal)) {
        Erreur(CanalInvalide, QStringLiteral("Erreur de connexion (0x%0:.8x) : %1:s"), code);
        return;
    }
    auto c = std::make_unique<TCanal>();
    c->Canal = canal;
    FPointsTerminaux.push_back(std::move(c));
    Envoyer(TypeGenreParamServiceCommunication::gpOuvertureCanal, canal);
}

TThreadCommunication::TCanal* TThreadCommunication::Canal(TypeCanal ACanal) {
    for (auto& c : FPointsTerminaux)
        if (c->Canal == ACanal)
            return c.get();
    return nullptr;
}

void TThreadCommunication::Lire(TCanal& ACanal) {
    char tampon[TailleTampon];
    // A few reads per wake, so that a long message does not cost one wait per 4096 bytes.
    for (int i = 0; i < 64; ++i) {
        const ssize_t n = recv(int(ACanal.Canal), tampon, sizeof tampon, 0);
        if (n > 0) {
            ACanal.Recus.append(tampon, n);
            if (!Decouper(ACanal))
                return;
            if (n < TailleTampon)
                return;
            continue;
        }
        if (n == 0) {
            Deconnecter(ACanal.Canal, false);
            return;
        }
        const int code = errno;
        if (code == EAGAIN || code == EWOULDBLOCK || code == EINTR)
            return;
        if (code != ECONNRESET && code != EPIPE && code != ENOTCONN)
            Erreur(ACanal.Canal, QStringLiteral("Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s"), uint32_t(code));
        Deconnecter(ACanal.Canal, false);
        return;
    }
}

bool TThreadCommunication::Decouper(TCanal& ACanal) {
    if (FEnModeMessage) {
        Envoyer(TypeGenreParamServiceCommunication::gpReceptionDonnees, ACanal.Canal, QString(), 0, std::move(ACanal.Recus));
        ACanal.Recus = QByteArray();
        return true;
    }
    qsizetype debut = 0;
    while (ACanal.Recus.size() - debut >= 8) {
        const uint64_t entete = qFromLittleEndian<uint64_t>(ACanal.Recus.constData() + debut);
        if (entete % FMultiplicateur != 0 || entete / FMultiplicateur > TailleMaxMessage) {
            Envoyer(TypeGenreParamServiceCommunication::gpErreur, ACanal.Canal, QStringLiteral("Entête de message inccorect."));
            Deconnecter(ACanal.Canal, false);
            return false;
        }
        const auto longueur = qsizetype(entete / FMultiplicateur);
        if (ACanal.Recus.size() - debut - 8 < longueur)
            break;
        Envoyer(TypeGenreParamServiceCommunication::gpReceptionDonnees, ACanal.Canal, QString(), 0,
                ACanal.Recus.mid(debut + 8, longueur));
        debut += 8 + longueur;
    }
    if (debut > 0)
        ACanal.Recus.remove(0, debut);
    return true;
}

void TThreadCommunication::DemarrerEcriture(TypeCanal ACanal, QByteArray ADonnees, int32_t ANumeroAppel) {
    TCanal* c = Canal(ACanal);
    if (!c) {
        Erreur(ACanal, QStringLiteral("Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s"), EBADF);
        return;
    }
    TEcriture e;
    e.NumeroAppel = ANumeroAppel;
    if (FEnModeMessage) {
        e.Donnees = std::move(ADonnees);
    } else {
        e.Donnees.resize(8 + ADonnees.size());
        qToLittleEndian<uint64_t>(uint64_t(ADonnees.size()) * FMultiplicateur, e.Donnees.data());
        std::copy(ADonnees.cbegin(), ADonnees.cend(), e.Donnees.begin() + 8);
    }
    c->Ecritures.push_back(std::move(e));
    if (c->Ecritures.size() == 1)
        Ecrire(*c);
}

void TThreadCommunication::Ecrire(TCanal& ACanal) {
    while (!ACanal.Ecritures.empty()) {
        TEcriture& e = ACanal.Ecritures.front();
        const ssize_t n = send(int(ACanal.Canal), e.Donnees.constData() + e.Ecrits, size_t(e.Donnees.size() - e.Ecrits),
                               MSG_NOSIGNAL);
        if (n < 0) {
            const int code = errno;
            if (code == EAGAIN || code == EWOULDBLOCK || code == EINTR)
                return;
            Erreur(ACanal.Canal, QStringLiteral("Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s"), uint32_t(code));
            Deconnecter(ACanal.Canal, false);
            return;
        }
        e.Ecrits += n;
        if (e.Ecrits < e.Donnees.size())
            return;
        const int32_t numero = e.NumeroAppel;
        ACanal.Ecritures.pop_front();
        if (numero != 0)
            Envoyer(TypeGenreParamServiceCommunication::gpEnvoiDonnees, ACanal.Canal, QString(), numero);
    }
}

void TThreadCommunication::Deconnecter(TypeCanal ACanal, bool AAttendreFinEnvois) {
    const auto position = std::find_if(FPointsTerminaux.begin(), FPointsTerminaux.end(),
                                       [ACanal](const auto& c) { return c->Canal == ACanal; });
    if (position == FPointsTerminaux.end())
        return;
    if (AAttendreFinEnvois && !(*position)->Ecritures.empty())
        return;
    Envoyer(TypeGenreParamServiceCommunication::gpFermetureCanal, ACanal);
    shutdown(int(ACanal), SHUT_RDWR);
    FPointsTerminaux.erase(position);
    if (const uint32_t code = FPointDAttache->FermerCanal(ACanal))
        Erreur(ACanal, QStringLiteral("Erreur de déconnexion (0x%0:.8x) : %1:s"), code);
}

void TThreadCommunication::Arreter(bool AAttendreFinEnvois) {
    FPointDAttache->ArreterEcoute();
    for (auto i = FPointsTerminaux.size(); i > 0; --i)
        if (i <= FPointsTerminaux.size())
            Deconnecter(FPointsTerminaux[i - 1]->Canal, AAttendreFinEnvois);
}

} // namespace zv
