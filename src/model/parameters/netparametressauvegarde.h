#pragma once
// The stored backup and archiving blocks "PRMSAUV", "PRMSAUVMONO" and "PRMARCHV". Their body is the
// in-memory block's own; files below 11 hold an older layout without tag.

#include "model/parameters/netparametresbasezv.h"

namespace zv {

class TParametresArchivage;
class TParametresSauvegarde;

class TCustomNetParametresSauvegardeArchivage : public TNetParametresBaseZV {
    ZV_CLASSE(TCustomNetParametresSauvegardeArchivage, TNetParametresBaseZV)
public:
    using TNetParametresBaseZV::TNetParametresBaseZV;

    // With the copy kept (the backup settings may not be changed), the body read is written back
    // byte for byte whatever changed in memory.
    void SetConserverCopieBrute(bool AValeur) { FConserverCopieBrute = AValeur; }
    const QByteArray& CopieBrute() const noexcept { return FCopieBrute; }

    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

protected:
    // The layout of files below 11, without tag.
    virtual void LireAvant11(TBinaryFormatter& AFormateur) = 0;

private:
    // The option sauvegardeserveur.changementinterdit of the common options.
    static bool ConserverCopieBruteParDefaut();

    bool FConserverCopieBrute = ConserverCopieBruteParDefaut();
    QByteArray FCopieBrute;
};

class TNetParametresSauvegarde : public TCustomNetParametresSauvegardeArchivage {
    ZV_CLASSE(TNetParametresSauvegarde, TCustomNetParametresSauvegardeArchivage)
public:
    TNetParametresSauvegarde(TNetBaseTrans* ABase, TParametresSauvegarde* AParametres);

protected:
    // An interval in hours: 2, 4, 6, 12 and 24 hours give 12, 6, 4, 2 and 1; any other 24.
    void LireAvant11(TBinaryFormatter& AFormateur) override;
    TNetParametresSauvegarde(TNetBaseTrans* ABase, TParametresSauvegarde* AParametres, const QString& ANom);
    TParametresSauvegarde* FSauvegarde;
};

class TNetParametresSauvegardeMonoposte : public TNetParametresSauvegarde {
    ZV_CLASSE(TNetParametresSauvegardeMonoposte, TNetParametresSauvegarde)
public:
    TNetParametresSauvegardeMonoposte(TNetBaseTrans* ABase, TParametresSauvegarde* AParametres);

protected:
    // An index in the list of periods: 1 to 5 give 12, 6, 4, 2 and 1; any other 24.
    void LireAvant11(TBinaryFormatter& AFormateur) override;
};

class TNetParametresArchivage : public TCustomNetParametresSauvegardeArchivage {
    ZV_CLASSE(TNetParametresArchivage, TCustomNetParametresSauvegardeArchivage)
public:
    TNetParametresArchivage(TNetBaseTrans* ABase, TParametresArchivage* AParametres);

protected:
    void LireAvant11(TBinaryFormatter& AFormateur) override;

private:
    TParametresArchivage* FArchivage;
};

} // namespace zv
