#pragma once
// Compaction: a base file of an older version that still holds commands after its tables cannot
// be replayed here; a conversion library that knows that version rewrites the file with the
// commands folded into the tables, and the read starts again.
//
// The conversion libraries are the shared libraries "ConvBase*" of the program's folder, and the
// one whose absolute path follows the switch "-DllConvBase" (a relative path is refused: it would
// load whatever the working folder holds). Each exports, with the C calling convention:
//
//     int32_t VersionEstGeree(uint32_t AGenre, uint32_t AV1, uint32_t AV2, uint32_t AV3, uint32_t AV4);
//         non-zero in the low byte: the library converts files of that kind and version
//     int32_t Convertir(const void* AContenu, int64_t ATaille, void** AConverti, int32_t* ATailleConvertie);
//         non-zero: success, the converted bytes are in *AConverti
//     void LibererMemoire(void* AConverti);
//         called once after each Convertir, with what it gave (null when nothing)
//
// The file as it was is kept beside it, readable by its owner and group only, as "<name>_CMD.bak"
// (then "_CMD1.bak", "_CMD2.bak"...), and the converted file replaces it in one rename.

#include "foundation/core/objetinterfacable.h"
#include "foundation/types/version.h"

#include <QtCore/QStringList>

namespace zv {

class IProgression;

class ICompactageNetBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A6008EB0-EE06-45D2-81F9-82B29ADEDB32}");
    // True when the file was converted and rewritten; every failure raises EExceptionAbandonLecture
    // (cause CausePreRenseignee "Ouverture impossible" when no library handles the file,
    // ErreurInconnue when the one that does fails).
    virtual bool Compacter(const QString& ANomFichier, uint8_t AGenreApplication, IProgression* AProgression,
                           const TypeVersion& AVersionLue) = 0;
};

class TCompactageNetBase : public TImplemente<TObjetInterfacable, ICompactageNetBase> {
    ZV_CLASSE(TCompactageNetBase, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    // ARepertoire: where the libraries are looked for; the program's folder when empty.
    explicit TCompactageNetBase(const QString& ARepertoire = QString());

    bool Compacter(const QString& ANomFichier, uint8_t AGenreApplication, IProgression* AProgression,
                   const TypeVersion& AVersionLue) override;

    // The libraries tried, in order: "ConvBase*" of the folder sorted by name, then the value of
    // "-DllConvBase" when it is an absolute path.
    QStringList Candidats() const;
    // The first free name of the copy of ANomFichier: "<stem>_CMD.bak", then "<stem>_CMD1.bak"...
    static QString NomCopieAvantConversion(const QString& ANomFichier);

private:
    QString FRepertoire;
};

} // namespace zv
