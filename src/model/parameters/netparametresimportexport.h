#pragma once
// The stored blocks "PRMEXPSQL" (scheduled SQL export), "PRMEXPTIROSCO" (export towards the grades
// program), "PRMIMPSQL" (scheduled SQL imports), "PRMEXPICAL" (iCalendar exports), "PRMEXPTXT" (text
// exports) and "PRMIMPTXT" (text imports): the in-memory block writes its own body; all but the SQL
// imports have an older layout below 11, without tag.

#include "model/parameters/netparametresbasezv.h"

namespace zv {

class TParametresExportSQL;
class TParametresImportSQL;
class TParametresExportTirosco;
class TParametresExportICAL;
class TParametresExportTexte;
class TParametresImportTexte;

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

// Below 11 the kinds one after the other, without the later kinds below 10; from 11 to below 12
// the current layout over the first 17 kinds.
class TNetParametresExportICAL : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresExportICAL, TNetParametresBaseZV)
public:
    TNetParametresExportICAL(TNetBaseTrans* ABase, TParametresExportICAL* AParametres);

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresExportICAL* FExport;
};

// Below 11 the kinds one after the other, up to the parents below 10.
class TNetParametresExportTexte : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresExportTexte, TNetParametresBaseZV)
public:
    TNetParametresExportTexte(TNetBaseTrans* ABase, TParametresExportTexte* AParametres);

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresExportTexte* FExport;
};

// Below 11 the kinds one after the other, up to the parents below 10.
class TNetParametresImportTexte : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresImportTexte, TNetParametresBaseZV)
public:
    TNetParametresImportTexte(TNetBaseTrans* ABase, TParametresImportTexte* AParametres);

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresImportTexte* FImport;
};

} // namespace zv
