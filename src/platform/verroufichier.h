#pragma once
// A lock shared by every process of the machine, in place of a named system mutex: a lock file
// taken with flock(2). The system releases it when its holder ends, even by a crash, so a dead
// process's lock blocks nobody. The file is kept (removing it would let two processes lock two
// different files of the same name).
//
//     TVerrouFichier verrou(dossier + u"/3F2A....lock"_s);
//     {
//         TPriseVerrouFichier prise(verrou);   // waits without time limit
//         ... read or write the shared file ...
//     }
//
// One object is taken by one thread at a time; two objects on the same file, in one process or
// in two, exclude each other.

#include <QtCore/QString>

namespace zv {

class TVerrouFichier {
public:
    // The lock file AFichier, created when missing (mode 0660, so that the program's group shares
    // it). Its folder must exist.
    explicit TVerrouFichier(QString AFichier);
    ~TVerrouFichier();
    TVerrouFichier(const TVerrouFichier&) = delete;
    TVerrouFichier& operator=(const TVerrouFichier&) = delete;

    const QString& Fichier() const noexcept { return FFichier; }
    // Waits until the lock is free and takes it. False when the file cannot be opened or locked
    // (the caller goes on unguarded); nothing is then to be released.
    bool Prendre();
    // Takes it only when free.
    bool Essayer();
    void Relacher();

private:
    bool Ouvrir();

    QString FFichier;
    int FDescripteur = -1;
};

// Takes a lock for the life of the object.
class TPriseVerrouFichier {
public:
    explicit TPriseVerrouFichier(TVerrouFichier& AVerrou) : FVerrou(AVerrou), FPris(AVerrou.Prendre()) {}
    ~TPriseVerrouFichier() {
        if (FPris)
            FVerrou.Relacher();
    }
    TPriseVerrouFichier(const TPriseVerrouFichier&) = delete;
    TPriseVerrouFichier& operator=(const TPriseVerrouFichier&) = delete;

    bool Pris() const noexcept { return FPris; }

private:
    TVerrouFichier& FVerrou;
    bool FPris;
};

} // namespace zv
