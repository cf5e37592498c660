#pragma once
// The application's formatter classes and the order they are tried in:
//   TSupFormatterZvnMonoFichier    signature 0x0848, UTF-8: the current format, the writing class
//   TNetDataBaseFormatterZV7       signature 0x0D0E, ANSI: the previous generation, which also
//                                  renames two tables of files below 8.0.0
//   TSupFormatterKDWMultiFichier   no signature, ANSI: a legacy layout with a 24-byte header, of
//                                  which only the parameter blocks are read

#include "storage/basefile/netformatter.h"

namespace zv {

class TSupFormatterZvnMonoFichier : public TNetDatabaseFormatter {
    ZV_CLASSE(TSupFormatterZvnMonoFichier, TNetDatabaseFormatter)
public:
    using TNetDatabaseFormatter::TNetDatabaseFormatter;
    static const TClasseNetFormatter& ClasseFormateur();
};

class TNetDataBaseFormatterZV7 : public TNetDatabaseFormatter {
    ZV_CLASSE(TNetDataBaseFormatterZV7, TNetDatabaseFormatter)
public:
    using TNetDatabaseFormatter::TNetDatabaseFormatter;
    static const TClasseNetFormatter& ClasseFormateur();

    // Below 8.0.0, "COURRIERENVOYE" is "LETTREENVOYEE" and "SMS" is "SMSENVOYE" (any case).
    QString TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersion) override;
};

class TSupFormatterKDWMultiFichier : public TNetFormatter {
    ZV_CLASSE(TSupFormatterKDWMultiFichier, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;
    static const TClasseNetFormatter& ClasseFormateur();
    // At least 24 bytes whose Words give: at offset 0 at most 7, at 2 at most 1, at 4 below 100,
    // at 22 below 100.
    static bool SaitLire(const TClasseNetFormatter& AClasse, uint16_t ASignature, const QString& AExtension, TStream* AFlux);

    // The version is the low bytes of the Words at 0, 2 and 4, then 0 (the low byte of the Word at
    // 22 from 3.1.1 on).
    int32_t LireVersion(TypeVersion& AVersion, uint8_t& AGenre) override;
    // The parameter blocks only, from the start of the file.
    void LireEnteteEtParametres(Ref<IErreur>& AErreur) override;
};

// The application's list: writes with TSupFormatterZvnMonoFichier; reads with
// TSupFormatterKDWMultiFichier, TSupFormatterZvnMonoFichier, TNetDataBaseFormatterZV7, in this order.
Ref<TListeNetFormatterClass> CreerListeNetFormatterClassZV();

} // namespace zv
