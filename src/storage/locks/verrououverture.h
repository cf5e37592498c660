#pragma once
// The lock that keeps other processes to what the open mode of a base file lets them do.
//
// A mode is a pair of byte-range locks taken with open-file-description locks (F_OFD_SETLK) on two
// bytes far past the end of the file, so they never touch data and follow no file size. Such a
// lock belongs to the descriptor that took it: closing another descriptor of the same file in this
// process does not drop it, and this process's own second opening is held to the modes like any
// other. The bytes, shared (S) or exclusive (X):
//
//   mode                          byte 0   byte 1
//   GOF_LectureSeule              S        -
//   GOF_LectureEcriture           S        X
//   GOF_LectureEcritureExclusive  X        -
//   GOF_LectureSeuleExclusive     S        S
//   GOF_Aucun                     S        S      (as GOF_LectureSeuleExclusive)
//
// Two modes go together exactly when each lets the other do what it does (read only lets others
// read and write; read and write lets others read; exclusive lets nobody; read-only exclusive lets
// others read): read-only goes with every mode but the exclusive one, read-only exclusive with
// itself and read-only, and that is all. Detecting a file's format opens it like read-only.
// Bytes are always taken in the same order, so two openings at the same moment never both lose.

#include "storage/locks/modeouverture.h"

#include <QtCore/QString>

namespace zv {

class TVerrouOuverture {
public:
    // Offset of byte 0; far beyond any file this program writes.
    static constexpr int64_t PositionVerrous = INT64_C(0x7FFFFFFFFFFF0000);

    TVerrouOuverture() = default;
    TVerrouOuverture(const TVerrouOuverture&) = delete;
    TVerrouOuverture& operator=(const TVerrouOuverture&) = delete;
    TVerrouOuverture(TVerrouOuverture&& AAutre) noexcept;
    TVerrouOuverture& operator=(TVerrouOuverture&& AAutre) noexcept;
    ~TVerrouOuverture();

    // Opens a descriptor of its own on AChemin (read, or read and write for the modes that write)
    // and takes the locks of AMode. False when the file cannot be opened or another opening's mode
    // forbids this one; Erreur() then tells why (errno: EAGAIN when another opening holds it). A
    // mode that writes is refused a file nobody may write (EACCES), as a read-only file.
    bool Prendre(const QString& AChemin, TypeModeOuvertureFichier AMode);
    // The same on a descriptor already open (opened for writing when AMode writes), which the
    // lock takes over and closes on release, also when it fails.
    bool PrendreSurDescripteur(int ADescripteur, TypeModeOuvertureFichier AMode);
    // Drops the locks and closes the descriptor.
    void Liberer() noexcept;

    bool EstPris() const noexcept { return FDescripteur >= 0; }
    TypeModeOuvertureFichier Mode() const noexcept { return FMode; }
    // The descriptor holding the locks (-1 when none); the file may be read and written through it.
    int Descripteur() const noexcept { return FDescripteur; }
    int Erreur() const noexcept { return FErreur; }
    // The failure refused the mode because another opening holds the file.
    bool EstRefusParAutreOuverture() const noexcept { return FRefusVerrou; }

    // Whether AMode opens for writing.
    static bool ModeEcriture(TypeModeOuvertureFichier AMode) noexcept;
    // The mode another opening holds AChemin in, read from its locks: the strongest one when
    // several hold it; GOF_Aucun when none does (or the file cannot be opened).
    static TypeModeOuvertureFichier ModeTenu(const QString& AChemin);
    // "lecture seule", "lecture et écriture", "lecture et écriture exclusive", "lecture seule
    // exclusive", "aucun".
    static QString NomMode(TypeModeOuvertureFichier AMode);

private:
    int FDescripteur = -1;
    int FErreur = 0;
    bool FRefusVerrou = false;
    TypeModeOuvertureFichier FMode = TypeModeOuvertureFichier::GOF_Aucun;
};

} // namespace zv
