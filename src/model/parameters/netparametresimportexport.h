#pragma once
// The stored blocks "PRMEXPSQL" (scheduled SQL export), "PRMEXPTIROSCO" (export towards the grades
// program) and "PRMIMPSQL" (scheduled SQL imports): the in-memory block writes its own body; the
// exports have an older layout below 11, without tag.

#include "model/parameters/netparametresbasezv.h"

namespace zv {

class TParametresExportSQL;
class TParametresImportSQL;
class TParametresExportTirosco;

class TNetParametresExportSQL : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresExportSQL, TNetParametresBaseZV)
public:
    TNetParametresExportSQL(TNetBaseTrans* ABase, TParametresExportSQL* AParametres);

    // Below 10 the old layout has no encoding, read as UTF-8.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresExportSQL* FExport;
};

class TNetParametresExportTirosco : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresExportTirosco, TNetParametresBaseZV)
public:
    TNetParametresExportTirosco(TNetBaseTrans* ABase, TParametresExportTirosco* AParametres);

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresExportTirosco* FExport;
};

// Files below 11.0.1 have no such block: the imports keep their defaults.
class TNetParametresImportSQL : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresImportSQL, TNetParametresBaseZV)
public:
    TNetParametresImportSQL(TNetBaseTrans* ABase, TParametresImportSQL* AParametres);

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;
};

} // namespace zv
